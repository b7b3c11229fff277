#pragma once
// Texts of the lamp configuration converter (English text set, UTF-8). The
// converter also uses the shared "No Fullsweep file is found!" of strings.h.

namespace ostrevik::txt {

// After the map's file name.
inline constexpr const char* LampFileSaved = " file saved successfully";
// After the map's file name; nothing is written.
inline constexpr const char* LampNoLampLines = " holds no lamp lines. No lamp file was saved.";
inline constexpr const char* LampNothingToWrite =
    " holds no lamp output with enough configuration data. No lamp file was saved.";
// After the map's file name: its lamp file would get the map's own name.
inline constexpr const char* LampOutputIsMap =
    "The lamp file would replace the map itself, so nothing was saved: ";

}  // namespace ostrevik::txt
