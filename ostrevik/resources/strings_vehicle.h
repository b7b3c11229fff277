#pragma once
// String-table texts of the vehicle decoding and of the report opening: the 26
// country names (the decoders store them, the main window picks the flag by
// them), the repair-portal link hints, the flag hints and the opener's
// messages. UTF-8 literals; the logic converts them with Ansi() where it
// stores or compares 8-bit text.
#include <array>

namespace ostrevik::txt {

// Countries of manufacture, in the order of the flag pictures.
inline constexpr const char* Germany = "Germany";
inline constexpr const char* Spain = "Spain";
inline constexpr const char* Italy = "Italy";
inline constexpr const char* England = "England";
inline constexpr const char* USA = "USA";
inline constexpr const char* Belgium = "Belgium";
inline constexpr const char* India = "India";
inline constexpr const char* Slovakia = "Slovakia";
inline constexpr const char* Hungary = "Hungary";
inline constexpr const char* CzechRep = "Czech Rep";
inline constexpr const char* Mexico = "Mexico";
inline constexpr const char* China = "China";
inline constexpr const char* Portugal = "Portugal";
inline constexpr const char* Ukraine = "Ukraine";
inline constexpr const char* Polen = "Polen";
inline constexpr const char* Brazil = "Brazil";
inline constexpr const char* Russia = "Russia";
inline constexpr const char* Holland = "Holland";
inline constexpr const char* Sweden = "Sweden";
inline constexpr const char* SouthAfrica = "South Africa";
inline constexpr const char* Bosnia = "Bosnia";
inline constexpr const char* Argentina = "Argentina";
inline constexpr const char* France = "France";
inline constexpr const char* Denmark = "Denmark";
inline constexpr const char* Austria = "Austria";
inline constexpr const char* Malaysia = "Malaysia";

// The file-name decoding.
inline constexpr const char* Wrong = "Wrong";
inline constexpr const char* VinNotOkay = "VIN is not okay!";

// Hints of the repair-portal links.
inline constexpr const char* HintErwinVW = "Click to open VW erWin homepage";
inline constexpr const char* HintErwinAudi = "Click to open Audi erWin homepage";
inline constexpr const char* HintErwinSeat = "Click to open Seat erWin homepage";
inline constexpr const char* HintErwinSkoda = "Click to open Skoda erWin homepage";
inline constexpr const char* HintErwinBentley = "Click to open Bentley erWin homepage";
inline constexpr const char* HintServicePorsche = "Click to open Porsche service homepage";
inline constexpr const char* HintServiceLamborghini = "Click to open Lamborghini service homepage";
inline constexpr const char* HintBugatti = "Click to open Bugatti homepage";

// Hints of the flag that differ from the country's name, and the flag of a
// country outside the table.
inline constexpr const char* HintCzechRepublic = "Czech Republic";
inline constexpr const char* HintBosnia = "Bosnia and Herzegovina";
inline constexpr const char* HintPelornUSA = "Pelorn USA";

// Report opening.
inline constexpr const char* FindFullsweepFile = "Find your Fullsweep file";
inline constexpr const char* Lort = "Lort";
inline constexpr const char* UploadMax500kB = "You can upload maximum 500 kB";

}  // namespace ostrevik::txt
