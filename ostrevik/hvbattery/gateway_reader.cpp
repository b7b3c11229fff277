#include "hvbattery/gateway_reader.h"

#include <algorithm>
#include <cstdint>

#include "hvbattery/channel_map.h"
#include "hvbattery/hv_battery.h"
#include "platform/cp1252.h"
#include "platform/pascal_text.h"
#include "resources/strings.h"
#include "resources/strings_hvbattery.h"

namespace ostrevik {

namespace {

using F = HVField;
namespace hv = txt::hv;

constexpr const char* kGatewayMark = "blockmap-19";

bool Has(std::string_view line, std::string_view id) { return LineHasChannel(line, id); }

// The whole number before the first "." of an energy text sets the bar.
void ApplyEnergyContent(const std::string& line, BatteryGeneration generation, HVBatView& view) {
    const std::string text = GatewayEnergyText(MapValue(line), generation);
    view.Set(F::E_HV_Content, text);
    const std::string whole = Copy(text, 1, Pos(".", text) - 1);
    if (whole.empty()) {
        view.SetBar(HVBar::PB_Charge, 0);
        view.AddNote(hv::NoteEnergyNoWholePart1 + Cp1252ToUtf8(text) + hv::NoteEnergyNoWholePart2);
        return;
    }
    view.SetBar(HVBar::PB_Charge, StrToInt(whole));
}

// The 12 V level's newer form: "IDE01839" as the line's own identifier, which
// starts before the tenth character ("MAS16744-IDE01839" has it at the tenth).
bool IsOwn12VLevelLine(const std::string& line) {
    const int p = Pos("IDE01839", line);
    return p >= 1 && p <= 9;
}

void Apply12VLevel(const std::string& line, HVBatView& view) {
    const std::string v = MapValue(line);
    view.Set(F::E_12V_Level, v);
    const int point = Pos(".", v);
    if (point == 0) {
        view.SetBar(HVBar::PB_12V, StrToInt(v));
        return;
    }
    // A level with decimals: the bar takes its whole number.
    const std::string wholeText = Copy(v, 1, point - 1);
    const int32_t whole = wholeText.empty() ? 0 : StrToInt(wholeText);
    view.SetBar(HVBar::PB_12V, whole);
    view.AddNote(hv::Note12VDecimals1 + Cp1252ToUtf8(v) + hv::Note12VDecimals2 + IntToStr(view.Bar(HVBar::PB_12V)) +
                 ".");
}

void ApplyConnector(const std::string& line, HVBatView& view) {
    static const char* const kStateWords[] = {hv::ChargerNotActive, hv::ChargerActiveNotCharging,
                                              hv::ChargerActiveCharging};
    static const char* const kConnectorWords[] = {hv::ConnectorChina, hv::ConnectorType1, hv::ConnectorType2,
                                                  hv::ConnectorDc};
    const std::string v = MapValue(line);
    const int state = CaseIndexOf(Copy(v, 1, 2), {"01", "02", "03"});
    const int connector = CaseIndexOf(Copy(v, 3, 2), {"01", "02", "03", "04"});
    // An unknown charger state adds no words; an unknown connector leaves the label.
    if (connector >= 0)
        view.Set(F::L_19_chargeconnector,
                 std::string(kConnectorWords[connector]) + (state >= 0 ? kStateWords[state] : ""));
}

// The socket block, in the order its channels stand on consecutive lines:
// each step adds its value to socket A's working text or to socket B's (the
// label), then reads on; after "MAS21345" two lines carry nothing for us.
struct SocketStep {
    const char* id;
    bool socketB;
    const char* before;  // what stands before the value
    int linesAfter;
};
constexpr SocketStep kSocketSteps[] = {
    {"MAS21344", false, hv::SocketA, 1}, {"MAS21345", true, hv::SocketB, 3}, {"MAS21348", false, " ", 1},
    {"MAS21349", true, " ", 1},          {"MAS21350", false, " ", 1},
};
constexpr const char* kLastSocketId = "MAS21351";

// The block builds its own text, so a second block never appends to the
// first one's. Returns the last line it read.
std::string ApplySocketBlock(std::string line, AnsiTextReader& reader, HVBatView& view) {
    std::string socketA;
    std::string socketB;
    for (const SocketStep& step : kSocketSteps) {
        if (!Has(line, step.id)) continue;
        (step.socketB ? socketB : socketA) += step.before + MapValue(line);
        if (step.socketB) view.Set(F::L_19_chargeconnector, socketB);
        for (int i = 0; i < step.linesAfter; ++i) line = reader.ReadLine();
    }
    if (Has(line, kLastSocketId))
        view.Set(F::L_19_chargeconnector, socketA + hv::SocketSeparator + socketB + " " + MapValue(line));
    return line;
}

// The DC charge per minute: the value rounded to a whole number by its first
// decimal, divided by the value of the line that follows it.
std::string ApplyDcChargePerMinute(const std::string& line, AnsiTextReader& reader, HVBatView& view) {
    const std::string v = MapValue(line);
    const int point = Pos(".", v);
    int64_t n = 0;
    if (point == 0 || point == Length(v)) {
        n = StrToInt(point == 0 ? v : Copy(v, 1, point - 1));
        view.AddNote(hv::NoteDcNoPoint1 + Cp1252ToUtf8(v) + hv::NoteDcNoPoint2);
    } else {
        const int32_t firstDecimal = StrToInt(Copy(v, point + 1, 1));
        n = StrToInt(Copy(v, 1, point - 1));
        if (firstDecimal >= 5) ++n;
    }
    const bool hasNextLine = !reader.Eof();
    const std::string next = reader.ReadLine();
    double ratio = 0;
    if (n != 0) {
        if (!hasNextLine) {
            view.Set(F::E_IDE15522, "");
            view.AddNote(hv::NoteDcNoNextLine);
            return next;
        }
        const int32_t w = StrToInt(MapValue(next));
        if (w != 0) ratio = static_cast<double>(n) / w;
    }
    view.Set(F::E_IDE15522, StripChar(" ", FixedTextWithPoint(ratio, 5, 3)));
    return next;
}

}  // namespace

std::string GatewayEnergyText(std::string value, BatteryGeneration generation) {
    if (generation == BatteryGeneration::Older) {
        if (value.size() >= 2) value.erase(value.size() - 2, 1);
    } else if (!value.empty()) {
        value.pop_back();
    }
    value.insert(std::min<size_t>(2, value.size()), ".");
    return value;
}

std::string ApplyGatewayLine(std::string line, AnsiTextReader& reader, BatteryGeneration generation,
                             HVBatView& view) {
    const bool older = generation == BatteryGeneration::Older;
    if (Has(line, "IDE09074-MAS08256")) ApplyEnergyContent(line, generation, view);
    if (Has(line, "IDE09080-MAS08265"))
        view.Set(F::E_IDE09080MAS08265, GatewayEnergyText(MapValue(line), generation));
    if (Has(line, "MAS16744-IDE01839") || (!older && IsOwn12VLevelLine(line))) Apply12VLevel(line, view);
    if (Has(line, "MAS16744-MAS00362")) view.Set(F::E_12V_Voltage, MapValue(line));
    if (Has(line, "IDE15558") && !Has(line, ", A")) view.Set(F::E_IDE15558, MapValue(line));
    if (older && Has(line, "IDE00010")) view.Set(F::E_BatSerial, MapValue(line));
    if (Has(line, "IDE15513")) {
        if (older)
            ApplyConnector(line, view);
        else
            line = ApplySocketBlock(line, reader, view);
    }
    if (Has(line, "IDE15522")) line = ApplyDcChargePerMinute(line, reader, view);
    return line;
}

GatewayPass ReadGatewayLog(const std::string& moduleName, const std::string& gatewayName,
                           BatteryGeneration generation, HVBatView& view, OstrevikState& state,
                           std::vector<HVMessage>& messages) {
    if (moduleName.empty() && gatewayName.empty()) return GatewayPass::NoGatewayMap;
    if (!MapNameHas(moduleName, kGatewayMark) && !MapNameHas(gatewayName, kGatewayMark))
        return GatewayPass::NoGatewayMap;
    const std::string& path = gatewayName.empty() ? moduleName : gatewayName;
    state.ShortFileName = MapFileName(path);
    const std::string name = MapDisplayName(path);
    AnsiTextReader reader;
    if (!reader.Open(path)) {
        messages.push_back({txt::NoFullsweepFound, MsgKind::Error});
        return GatewayPass::Failed;
    }
    state.FileOpened = true;
    view.ClearGatewayValues();
    view.GatewayMap = path;
    const size_t readNote = view.Notes().size();
    view.AddNote(hv::NoteGatewayRead + name);
    try {
        while (!reader.Eof()) ApplyGatewayLine(reader.ReadLine(), reader, generation, view);
    } catch (const EConvertError& e) {
        messages.push_back({Cp1252ToUtf8(e.what()), MsgKind::Error});
        view.SetNote(readNote, hv::NoteGatewayStopped + name);
        return GatewayPass::Failed;
    }
    return GatewayPass::Read;
}

}  // namespace ostrevik
