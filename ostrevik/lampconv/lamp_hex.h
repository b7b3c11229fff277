#pragma once
// The lamp configuration converter: a lighting module's adaptation map
// ("adpmap-09-...") becomes a lamp hex file ("adphex-09-..." beside it) with one
// line per lamp output 0 to 35: the output's fixed header and its 16
// configuration bytes.
//
// Two levels:
// - LampConversion reads map lines (Windows-1252) one by one and builds the
//   output lines; it throws EConvertError when a number in a line does not
//   convert. It is the whole rule set and holds no file.
// - ConvertLampHexFile does one conversion of a map file: reads it, converts it
//   and writes the result atomically (a failed conversion leaves an earlier
//   file untouched). It never shows anything: the outcome carries the message
//   the window shows.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ostrevik {

inline constexpr int kLampOutputs = 36;
inline constexpr int kNoLamp = 100;
// A lamp line is written only when it is longer than this.
inline constexpr size_t kMinLampLineLength = 60;

// The 16 byte texts of one lamp output; empty until a line sets them.
using LampConfigRecord = std::array<std::string, 16>;

// The fixed header of each output's line ("Leuchte 0 BLK VL,0550,16,").
const std::array<std::string, kLampOutputs>& LampRecordHeaders();
// The module variants whose load type can be coded, in code order.
const std::array<std::string, 4>& ModuleVariantNames();

// Text pieces of a map line (see LampConversion): the value field runs from
// after the first comma for as many characters as the position of the first
// ",16"; the value text is what stands between the first comma and ",16", less
// the character just before ",16"; the dimming text is the value text, or the
// same cut before ",20" when the line has no ",16".
std::string LampValueField(std::string_view line);
std::string LampValueText(std::string_view line);
std::string ExtractDimmingValue(std::string_view line);
// Characters before the first blank; empty when there is no blank.
std::string FirstWord(std::string_view text);

// The output number a lamp line names: kNoLamp when it names only numbers above
// 35, -1 when it names none. Numbers are read whole ("Leuchte36" is 36).
int LampOutputNumber(std::string_view line);

class LampConversion {
public:
    // One map line; throws EConvertError when a number does not convert.
    void ReadLine(std::string_view line);
    // The line of every output longer than kMinLampLineLength, in output order.
    std::vector<std::string> OutputLines() const;
    // The line of one output whether long enough or not.
    std::string OutputLine(int lamp) const;

    int LampLineCount() const { return lampLines_; }
    const std::array<LampConfigRecord, kLampOutputs>& LampBytes() const { return LampBytes_; }
    int CurrentLamp() const { return CurrentLamp_; }
    bool UseGermanTables() const { return UseGermanTables_; }
    const std::string& MapVariantName() const { return MapVariantName_; }
    int64_t DimmingValueAB() const { return DimmingValueAB_; }
    bool AltLightTableSelected() const { return AltLightTableSelected_; }

private:
    void ApplyKeywords(std::string_view line);
    void LoadType(std::string_view line, std::string& byte);
    void LightFunction(std::string_view line, std::string& byte) const;
    static int64_t DimmingInt(std::string_view line);

    std::array<LampConfigRecord, kLampOutputs> LampBytes_;
    int CurrentLamp_ = kNoLamp;
    bool UseGermanTables_ = true;
    std::string MapVariantName_;
    bool MaximizeCD_ = false;
    bool MaximizeEF_ = false;
    bool MaximizeGH_ = false;
    // Both belong to this one conversion: a map never inherits them from a
    // map converted before it.
    int64_t DimmingValueAB_ = 0;
    bool AltLightTableSelected_ = false;
    int lampLines_ = 0;
};

// A map's lines for the converter: a map saved as UTF-8 is read as such (its
// Danish letters must match the tables), anything else byte for byte; LF ends
// a line, CR is dropped, 0x1A ends the file.
std::vector<std::string> LampMapLines(std::string bytes);

// The lamp file's path: the map's folder, "adphex" and the map's name from its
// seventh character on.
std::filesystem::path LampHexFilePath(const std::filesystem::path& mapPath);

enum class LampHexStatus {
    Ignored,           // no map named: nothing happens, no message
    MapNotOpened,      // "No Fullsweep file is found!"
    OutputIsMap,       // the lamp file would overwrite the map
    OutputNotCreated,  // "No Fullsweep file is found!"
    ConversionFailed,  // a number did not convert: the conversion error's text
    NoLampLines,       // the map holds no lamp line
    NothingToWrite,    // lamp lines, but no output with enough bytes
    Saved,             // "<map name> file saved successfully"
};

struct LampHexOutcome {
    LampHexStatus status = LampHexStatus::Ignored;
    // UTF-8 display text; empty for Ignored.
    std::string message;
    // Shown with the error icon (else a plain message).
    bool isError = false;
    // The map could be read (the reader's "file opened" state).
    bool mapOpened = false;
    std::string mapFileName;  // without its folder, as given (native)
    std::filesystem::path outputPath;
    std::vector<std::string> lines;  // what was written (Saved only)
};

// One conversion of the map at mapPath (native path text).
LampHexOutcome ConvertLampHexFile(const std::string& mapPath);

}  // namespace ostrevik
