#pragma once
// String-table texts the model-type tables compare with: the country names
// (the same entries the make and plant tables store in CountryName) and the
// result shown when no model type was found.
namespace ostrevik::txt {

inline constexpr const char* CountryBrazil = "Brazil";
inline constexpr const char* CountryChina = "China";
inline constexpr const char* CountryHungary = "Hungary";
inline constexpr const char* CountryMexico = "Mexico";

}  // namespace ostrevik::txt
