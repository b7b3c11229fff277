#pragma once
// Texts of the engine data.
namespace ostrevik::txt {
inline constexpr const char* PowerPerLitre = " Engine power for 1 litre: ";
inline constexpr const char* Hp = " hp";
}  // namespace ostrevik::txt
