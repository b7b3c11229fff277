#include "lamp_hex.h"

#include <algorithm>
#include <system_error>

#include "hvbattery/channel_map.h"
#include "lampconv/lamp_tables.h"
#include "platform/ansi_text_file.h"
#include "platform/cp1252.h"
#include "platform/pascal_text.h"
#include "resources/strings.h"
#include "resources/strings_lampconv.h"

namespace ostrevik {

namespace {

// Output 17 repeats the short name of output 5 and output 35 the identifier
// of output 15: that is how the module numbers them.
constexpr const char* kLampRecordHeaders[kLampOutputs] = {
    "Leuchte 0 BLK VL,0550,16,",        // 0
    "Leuchte 1 BLK VR,0551,16,",        // 1
    "Leuchte 2 SL VL,0552,16,",         // 2
    "Leuchte 3 SL VR,0553,16,",         // 3
    "Leuchte 4 TFL L,0554,16,",         // 4
    "Leuchte 5 TFL R,0555,16,",         // 5
    "Leuchte 6 ABL L,0556,16,",         // 6
    "Leuchte 7 ABL R,0557,16,",         // 7
    "Leuchte 8 FL L,0558,16,",          // 8
    "Leuchte 9 FL R,0559,16,",          // 9
    "Leuchte 10 SHUTTER L,055A,16,",    // 10
    "Leuchte 11 SHUTTER R,055B,16,",    // 11
    "Leuchte 12 NL L,055C,16,",         // 12
    "Leuchte 13 NL R,055D,16,",         // 13
    "Leuchte 14 AL L,055E,16,",         // 14
    "Leuchte 15 AL R,055F,16,",         // 15
    "Leuchte 16 BLK SL,0560,16,",       // 16
    "Leuchte 17 TFL R,0561,16,",        // 17
    "Leuchte 18 BLK HL,0562,16,",       // 18
    "Leuchte 19 BLK HR,0563,16,",       // 19
    "Leuchte 20 BR L,0564,16,",         // 20
    "Leuchte 21 BR R,0565,16,",         // 21
    "Leuchte 22 BR M,0566,16,",         // 22
    "Leuchte 23 SL HL,0567,16,",        // 23
    "Leuchte 24 SL HR,0568,16,",        // 24
    "Leuchte 25 KZL H,0569,16,",        // 25
    "Leuchte 26 NSL L,056A,16,",        // 26
    "Leuchte 27 NSL R,056B,16,",        // 27
    "Leuchte 28 RFL L,056C,16,",        // 28
    "Leuchte 29 RFL R,056D,16,",        // 29
    "Leuchte 30 FR L,056E,16,",         // 30
    "Leuchte 31 AMBL 1,056F,16,",       // 31
    "Leuchte 32 AMBL 2,0570,16,",       // 32
    "Leuchte 33 AMBL 3,0571,16,",       // 33
    "Leuchte 34 AMBL 4,0572,16,",       // 34
    "Leuchte 35 LED Hazard,055F,16,",   // 35
};

// The configuration keywords of a lamp line, one group per action, tested in
// this order. Each group lists its German, Danish and identifier forms.
enum class Action {
    DirectionCD, DirectionEF, DirectionGH, LoadType, DefectBit, HdAB, DtcDfcc, FunctionA, FunctionB,
    DimmingAB, FunctionC, FunctionD, DimmingCD, FunctionE, FunctionF, DimmingEF, FunctionG, FunctionH,
    DimmingGH,
};

struct KeywordGroup {
    Action action;
    std::vector<const char*> keywords;  // UTF-8
};

const std::vector<KeywordGroup>& KeywordGroupsUtf8() {
    static const std::vector<KeywordGroup> groups = {
        {Action::DirectionCD, {"Dimming Direction CD", "Dæmpningsretning CD", "Dimming_Direction_CD"}},
        {Action::DirectionEF, {"Dimming Direction EF", "Dæmpningsretning EF", "Dimming_Direction_EF"}},
        {Action::DirectionGH, {"Dimming Direction GH", "Dæmpningsretning GH", "Dimming_Direction_GH"}},
        {Action::LoadType, {"Lasttyp", "Belastningstype", "Type_Of_Load"}},
        {Action::DefectBit, {"Lampendefektbit", "Lampe defekt bit position"}},
        {Action::HdAB, {"Lichtansteuerung HD AB", "Lysstyring HD AB", "Light_Control_HD_AB"}},
        {Action::DtcDfcc, {"DTC-DFCC", "DTC DFCC"}},
        {Action::FunctionA, {"Lichtfunktion A", "Lys funktion A", "Light_Function_A"}},
        {Action::FunctionB, {"Lichtfunktion B", "Lys funktion B", "Lysfunktion B", "Light_Function_B"}},
        {Action::DimmingAB, {"Dimmwert AB", "Dæmpningsværdi AB", "Dimming_AB"}},
        {Action::FunctionC, {"Lichtfunktion C", "Lys funktion C", "Lysfunktion C", "Light_Function_C"}},
        {Action::FunctionD, {"Lichtfunktion D", "Lys funktion D", "Light_Function_D"}},
        {Action::DimmingCD, {"Dimmwert CD", "Dæmpningsværdi CD", "Dimming_CD"}},
        {Action::FunctionE, {"Lichtfunktion E", "Lys funktion E", "Light_Function_E"}},
        {Action::FunctionF, {"Lichtfunktion F", "Lys funktion F", "Lysfunktion F"}},
        {Action::DimmingEF, {"Dimmwert EF", "Dæmpningsværdi EF", "Dimming_EF"}},
        {Action::FunctionG, {"Lichtfunktion G", "Lys funktion G", "Light_Function_G"}},
        {Action::FunctionH, {"Lichtfunktion H", "Lys funktion H", "Lysfunktion H", "Light_Function_H"}},
        {Action::DimmingGH, {"Dimmwert GH", "Dæmpningsværdi GH", "Dimming_GH"}},
    };
    return groups;
}

struct AnsiKeywordGroup {
    Action action;
    std::vector<std::string> keywords;  // Windows-1252, as the lines are
};

const std::vector<AnsiKeywordGroup>& KeywordGroups() {
    static const std::vector<AnsiKeywordGroup> groups = [] {
        std::vector<AnsiKeywordGroup> g;
        for (const auto& group : KeywordGroupsUtf8()) {
            AnsiKeywordGroup a{group.action, {}};
            for (const char* k : group.keywords) a.keywords.push_back(Ansi(k));
            g.push_back(std::move(a));
        }
        return g;
    }();
    return groups;
}

bool Holds(std::string_view line, std::string_view keyword) { return Pos(keyword, line) > 0; }

bool HoldsAny(std::string_view line, const std::vector<std::string>& keywords) {
    for (const auto& k : keywords)
        if (Holds(line, k)) return true;
    return false;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Byte positions of the record.
enum Byte { LoadTypeByte = 0, DefectBitByte = 1, HdByte = 2, DtcByte = 3, FunctionAByte = 4, FunctionBByte = 5,
            DimmingABByte = 6, FunctionCByte = 7, FunctionDByte = 8, DimmingCDByte = 9, FunctionEByte = 10,
            FunctionFByte = 11, DimmingEFByte = 12, FunctionGByte = 13, FunctionHByte = 14, DimmingGHByte = 15 };

// The text cut from after the first comma up to the first `marker`, less the
// one character just before the marker (a blank in the module's maps).
std::string CutBefore(std::string_view line, std::string_view marker) {
    std::string part = Copy(line, Pos(",", line) + 1, Pos(marker, line));
    return Copy(part, 1, Pos(marker, part) - 2);
}

}  // namespace

const std::array<std::string, kLampOutputs>& LampRecordHeaders() {
    static const std::array<std::string, kLampOutputs> headers = [] {
        std::array<std::string, kLampOutputs> h;
        for (int i = 0; i < kLampOutputs; ++i) h[i] = kLampRecordHeaders[i];
        return h;
    }();
    return headers;
}

const std::array<std::string, 4>& ModuleVariantNames() {
    static const std::array<std::string, 4> names = {"EV_BCMMQB", "EV_BCMCONTI", "EV_BodyContrModul1UDSBosc",
                                                     "EV_BCMA0"};
    return names;
}

std::string LampValueField(std::string_view line) { return Copy(line, Pos(",", line) + 1, Pos(",16", line)); }

std::string LampValueText(std::string_view line) { return CutBefore(line, ",16"); }

std::string ExtractDimmingValue(std::string_view line) {
    if (Holds(line, ",16")) return LampValueText(line);
    return CutBefore(line, ",20");
}

std::string FirstWord(std::string_view text) { return Copy(text, 1, Pos(" ", text) - 1); }

int LampOutputNumber(std::string_view line) {
    int found = -1;
    bool above = false;
    // A whole number of digits starting at `at`; numbers above 35 name outputs
    // this module does not have.
    auto take = [&](size_t at, bool onlyFourteen) {
        size_t end = at;
        while (end < line.size() && IsDigit(line[end])) ++end;
        std::string_view digits = line.substr(at, end - at);
        if (onlyFourteen) {
            if (digits == "14") found = std::max(found, 14);
            return;
        }
        while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
        int n = digits.size() > 2 ? 1000 : std::stoi(std::string(digits));
        if (n < kLampOutputs)
            found = std::max(found, n);
        else
            above = true;
    };
    auto digitAt = [&](size_t i) { return i < line.size() && IsDigit(line[i]); };

    for (size_t p = line.find("Leuchte"); p != std::string_view::npos; p = line.find("Leuchte", p + 1)) {
        size_t after = p + 7;
        if (digitAt(after))
            take(after, false);
        else if (after < line.size() && line[after] == ' ' && digitAt(after + 1))
            take(after + 1, false);
        else if (after < line.size() && line[after] == 'n' && digitAt(after + 1))
            take(after + 1, true);
    }
    for (size_t p = line.find("Lampe "); p != std::string_view::npos; p = line.find("Lampe ", p + 1))
        if (digitAt(p + 6)) take(p + 6, false);

    if (found >= 0) return found;
    return above ? kNoLamp : -1;
}

void LampConversion::ReadLine(std::string_view line) {
    bool lampLine = Holds(line, "-Leuchte") || (Holds(line, "-Lampe ") && !Holds(line, "-Lys konfiguration"));
    if (lampLine) {
        ++lampLines_;
        int number = LampOutputNumber(line);
        if (number >= 0) CurrentLamp_ = number;
        // The lines of output 0 tell the map's language.
        if (CurrentLamp_ == 0) UseGermanTables_ = Holds(line, "Leuchte");
        if (CurrentLamp_ >= 0 && CurrentLamp_ < kLampOutputs) ApplyKeywords(line);
    }
    if (Holds(line, ";EV_")) MapVariantName_ = Copy(line, 2, Pos(",", line) - 2);
    if (Holds(line, "QDR 22")) AltLightTableSelected_ = true;
}

int64_t LampConversion::DimmingInt(std::string_view line) { return StrToInt(ExtractDimmingValue(line)); }

void LampConversion::LightFunction(std::string_view line, std::string& byte) const {
    FindLightFunctionCode(LampValueText(line), UseGermanTables_, AltLightTableSelected_, byte);
}

void LampConversion::LoadType(std::string_view line, std::string& byte) {
    const auto& names = ModuleVariantNames();
    int variant = CaseIndexOf(MapVariantName_, std::vector<std::string>(names.begin(), names.end()));
    if (variant < 0) return;
    std::string field = LampValueField(line);
    if (Holds(field, "not active") || Holds(field, "not_active") || Holds(field, "Ikke aktiv"))
        byte = "00";
    else if (variant <= 2)
        byte = ByteToHex(StrToInt(FirstWord(field)));
    else
        FindLoadTypeCode(field, UseGermanTables_, byte);
}

void LampConversion::ApplyKeywords(std::string_view line) {
    LampConfigRecord& rec = LampBytes_[CurrentLamp_];
    auto maximize = [&] { return Holds(line, "maximize") || Holds(line, "maksimere"); };
    auto directed = [&](bool maximizeDirection) {
        int64_t value = DimmingInt(line);
        return ByteToHex(maximizeDirection ? value : value + 128);
    };
    for (const auto& group : KeywordGroups()) {
        if (!HoldsAny(line, group.keywords)) continue;
        switch (group.action) {
            case Action::DirectionCD: MaximizeCD_ = maximize(); break;
            case Action::DirectionEF: MaximizeEF_ = maximize(); break;
            case Action::DirectionGH: MaximizeGH_ = maximize(); break;
            case Action::LoadType: LoadType(line, rec[LoadTypeByte]); break;
            case Action::DefectBit: rec[DefectBitByte] = FirstWord(LampValueField(line)); break;
            case Action::HdAB: {
                rec[HdByte] = "00";
                std::string field = LampValueField(line);
                if (Holds(field, "only_if_closed") || Holds(field, "kun hvis lukket")) DimmingValueAB_ += 128;
                rec[DimmingABByte] = ByteToHex(DimmingValueAB_);
                break;
            }
            case Action::DtcDfcc: rec[DtcByte] = FirstWord(LampValueField(line)); break;
            case Action::FunctionA: LightFunction(line, rec[FunctionAByte]); break;
            case Action::FunctionB: LightFunction(line, rec[FunctionBByte]); break;
            case Action::DimmingAB: DimmingValueAB_ = DimmingInt(line); break;
            case Action::FunctionC: LightFunction(line, rec[FunctionCByte]); break;
            case Action::FunctionD: LightFunction(line, rec[FunctionDByte]); break;
            case Action::DimmingCD: rec[DimmingCDByte] = directed(MaximizeCD_); break;
            case Action::FunctionE: LightFunction(line, rec[FunctionEByte]); break;
            case Action::FunctionF: LightFunction(line, rec[FunctionFByte]); break;
            case Action::DimmingEF: rec[DimmingEFByte] = directed(MaximizeEF_); break;
            case Action::FunctionG: LightFunction(line, rec[FunctionGByte]); break;
            case Action::FunctionH: LightFunction(line, rec[FunctionHByte]); break;
            case Action::DimmingGH: rec[DimmingGHByte] = directed(MaximizeGH_); break;
        }
    }
}

std::string LampConversion::OutputLine(int lamp) const {
    std::string line = LampRecordHeaders()[lamp];
    for (const auto& byte : LampBytes_[lamp]) {
        line += byte;
        line += ' ';
    }
    return line;
}

std::vector<std::string> LampConversion::OutputLines() const {
    std::vector<std::string> lines;
    for (int lamp = 0; lamp < kLampOutputs; ++lamp) {
        std::string line = OutputLine(lamp);
        if (line.size() > kMinLampLineLength) lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<std::string> LampMapLines(std::string bytes) {
    bool nonAscii = false;
    for (unsigned char c : bytes)
        if (c >= 0x80) {
            nonAscii = true;
            break;
        }
    if (nonAscii && IsValidUtf8(bytes)) {
        if (StartsWith(bytes, "\xEF\xBB\xBF")) bytes.erase(0, 3);
        bytes = Utf8ToCp1252(bytes);
    }
    return SplitAnsiLines(bytes);
}

std::filesystem::path LampHexFilePath(const std::filesystem::path& mapPath) {
    return mapPath.parent_path() / ("adphex" + CopyFrom(mapPath.filename().string(), 7));
}

LampHexOutcome ConvertLampHexFile(const std::string& mapPath) {
    LampHexOutcome out;
    // "adpmap-09*.csv" is the open dialog's pattern, not a file.
    if (mapPath.empty() || mapPath == "adpmap-09*.csv") return out;

    auto fail = [&](LampHexStatus status, std::string message) {
        out.status = status;
        out.message = std::move(message);
        out.isError = true;
        out.lines.clear();
        return out;
    };

    const std::filesystem::path map(mapPath);
    out.mapFileName = MapFileName(mapPath);
    // Messages are display text: a name copied from an old share may not be UTF-8.
    const std::string shownName = RepairUtf8(out.mapFileName);
    std::string bytes;
    if (!ReadFileBytes(map, bytes)) return fail(LampHexStatus::MapNotOpened, txt::NoFullsweepFound);
    out.mapOpened = true;

    out.outputPath = LampHexFilePath(map);
    std::error_code ec;
    if (out.outputPath.filename() == map.filename() ||
        (std::filesystem::exists(out.outputPath, ec) && std::filesystem::equivalent(map, out.outputPath, ec)))
        return fail(LampHexStatus::OutputIsMap, txt::LampOutputIsMap + shownName);

    // The lamp file replaces an earlier one only once the whole map converted.
    AtomicTextWriter writer(out.outputPath);
    if (!writer.Open()) return fail(LampHexStatus::OutputNotCreated, txt::NoFullsweepFound);

    LampConversion conversion;
    try {
        for (const auto& line : LampMapLines(std::move(bytes))) conversion.ReadLine(line);
    } catch (const EConvertError& e) {
        return fail(LampHexStatus::ConversionFailed, Cp1252ToUtf8(e.what()));
    }
    if (conversion.LampLineCount() == 0)
        return fail(LampHexStatus::NoLampLines, shownName + txt::LampNoLampLines);
    out.lines = conversion.OutputLines();
    if (out.lines.empty()) return fail(LampHexStatus::NothingToWrite, shownName + txt::LampNothingToWrite);

    for (const auto& line : out.lines) writer.WriteLine(line);
    if (!writer.Commit()) return fail(LampHexStatus::OutputNotCreated, txt::NoFullsweepFound);

    out.status = LampHexStatus::Saved;
    out.message = shownName + txt::LampFileSaved;
    return out;
}

}  // namespace ostrevik
