// The high-voltage battery window's road: maps dropped on the main window,
// classified by their names, handed by the dispatcher's tick to the battery
// readers of the generation(s) the names give, into one window that stays
// open from drop to drop. The input is up to four drops separated by
// "\n#####\n"; a drop is up to three files separated by "\n=====\n", each a
// file name line followed by the file.
//
// Besides display text it checks the pairing: the window never
// shows (and "Save data" never saves) one car's battery map with another
// car's gateway map. Maps kept from earlier drops pair only when both names
// carry the same VIN or both carry none; maps dropped together pair unless
// both carry a VIN and the two differ. Values copied from a map's lines
// stand in the bytes of the map the window names for them, and the caption
// names those maps and no other.
#include "ostrevik_fuzz.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "app/app_state.h"
#include "hvbattery/hv_battery.h"
#include "main/intake.h"

using namespace ostrevik;

namespace {

// The VIN a map's name carries: a part of 17 letters and digits between
// "-", "." or "_" (upper case), "" when none.
std::string VinOfName(const std::string& path) {
    const std::string name = path.substr(path.find_last_of('/') + 1);
    std::string part;
    for (size_t i = 0; i <= name.size(); ++i) {
        const char c = i < name.size() ? name[i] : '-';
        if (c == '-' || c == '.' || c == '_') {
            if (part.size() == 17 &&
                std::all_of(part.begin(), part.end(), [](unsigned char ch) { return std::isalnum(ch); })) {
                for (char& ch : part) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
                return part;
            }
            part.clear();
        } else {
            part += c;
        }
    }
    return {};
}

// The drop a path came with: its folder "drop<n>".
std::string DropOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// The dispatcher's tools with the battery window behind them; the other tools
// take nothing here.
class BatteryWindowTools : public IntakeTools {
public:
    BatteryWindowTools(HVBatView& view, OstrevikState& state) : view_(view), state_(state) {}
    void OpenCar(const std::string&) override {}
    bool UploadRequested() override { return false; }
    void Startupload() override {}
    void OpenBatFile(const std::string&) override {}
    void OpenCompareFile(const std::string&, const std::string&) override {}
    void OpenSHFile(const std::string&) override {}
    void OpenLampHexFile(const std::string&) override {}
    void OpenBCFile(const std::string& m, const std::string& g) override { Read(BatteryGeneration::Older, m, g); }
    void OpenNewBCFile(const std::string& m, const std::string& g) override { Read(BatteryGeneration::Newer, m, g); }

private:
    void Read(BatteryGeneration generation, const std::string& m, const std::string& g) {
        if (!shown_) view_.ClearOnActivate();  // the window becomes visible
        shown_ = true;
        for (const HVMessage& msg : ReadBatteryMaps(generation, m, g, view_, state_))
            fuzz::CheckUtf8(msg.text, "messages are display text");
    }
    HVBatView& view_;
    OstrevikState& state_;
    bool shown_ = false;
};

bool Shows(const HVBatView& view, HVField f) { return view.Text(f) != HVFieldDesignText(f); }

// A map's bytes as its values come out of it: blanks and CRs gone.
std::string ValueBytes(std::string text) {
    text.erase(std::remove_if(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\r'; }), text.end());
    return text;
}

// Rows that show a value of one line as it stands (blanks removed), by the
// map that writes them.
constexpr HVField kCopiedModuleRows[] = {
    HVField::E_BatType,  HVField::E_IDE06346,           HVField::E_MAS06761,           HVField::E_IDE11799,
    HVField::E_IDE11801, HVField::E_IDE08217MAS01234No, HVField::E_IDE08218MAS01234No, HVField::E_MAS07804,
    HVField::E_IDE06948,
};
constexpr HVField kCopiedGatewayRows[] = {HVField::E_12V_Level, HVField::E_12V_Voltage, HVField::E_IDE15558};

void CheckValuesStandInTheirMaps(const HVBatView& view, const std::map<std::string, std::string>& files) {
    auto bytesOf = [&files](const std::string& path) {
        const auto it = files.find(path);
        return it == files.end() ? std::string() : ValueBytes(it->second);
    };
    const std::string module = bytesOf(view.ModuleMap), gateway = bytesOf(view.GatewayMap);
    auto standsIn = [&view](HVField f, const std::string& bytes) {
        return !bytes.empty() && bytes.find(ValueBytes(view.Text(f))) != std::string::npos;
    };
    for (HVField f : kCopiedModuleRows)
        if (Shows(view, f)) FUZZ_CHECK(standsIn(f, module), "a battery row's value stands in the battery map shown");
    for (HVField f : kCopiedGatewayRows)
        if (Shows(view, f)) FUZZ_CHECK(standsIn(f, gateway), "a gateway row's value stands in the gateway map shown");
    // The serial comes from the battery map, or from an older gateway map.
    if (Shows(view, HVField::E_BatSerial)) {
        std::string serial = ValueBytes(view.Text(HVField::E_BatSerial));
        if (serial.rfind("CM1sn:", 0) == 0) serial.erase(0, 6);
        FUZZ_CHECK(module.find(serial) != std::string::npos || gateway.find(serial) != std::string::npos,
                   "the serial stands in a map shown");
    }
}

// The caption names the maps shown, and none when none is shown.
void CheckCaption(const HVBatView& view) {
    if (view.ModuleMap.empty() && view.GatewayMap.empty()) {
        FUZZ_CHECK(view.Caption() == "HV Battery information", "a window showing no map names none");
        return;
    }
    for (const std::string* map : {&view.ModuleMap, &view.GatewayMap}) {
        if (map->empty()) continue;
        // A map's name as its path gives it; a backslash in it counts as a
        // folder separator too, as in the Windows paths the maps come from.
        const std::string name = map->substr(map->find_last_of("/\\") + 1).substr(0, 36);
        if (std::all_of(name.begin(), name.end(), [](char c) { return c >= ' ' && c <= '~'; }))
            FUZZ_CHECK(view.Caption().find(" | " + name + " | ") != std::string::npos, "the caption names the maps shown");
    }
}

void CheckWindow(const HVBatView& view) {
    fuzz::CheckUtf8(view.Caption(), "the caption is display text");
    for (const std::string& note : view.Notes()) fuzz::CheckUtf8(note, "the status notes are display text");
    // Values stand only beside the map they came from.
    for (HVField f : {HVField::E_HV_Content, HVField::E_IDE09080MAS08265, HVField::E_12V_Level,
                      HVField::E_12V_Voltage, HVField::E_IDE15558, HVField::E_IDE15522})
        if (Shows(view, f)) FUZZ_CHECK(!view.GatewayMap.empty(), "gateway values come with their gateway map");
    if (Shows(view, HVField::L_Date)) FUZZ_CHECK(!view.ModuleMap.empty(), "battery values come with their map");
    if (view.ModuleMap.empty() || view.GatewayMap.empty()) return;
    const std::string moduleVin = VinOfName(view.ModuleMap), gatewayVin = VinOfName(view.GatewayMap);
    if (DropOf(view.ModuleMap) == DropOf(view.GatewayMap))
        FUZZ_CHECK(moduleVin.empty() || gatewayVin.empty() || moduleVin == gatewayVin,
                   "maps dropped together name one car");
    else
        FUZZ_CHECK(moduleVin == gatewayVin, "a kept map pairs only with a map of its own car");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::ClearWorkFolder();
    OstrevikState state;
    state.ProgramFolder = fuzz::WorkFolder();
    HVBatView view;
    BatteryWindowTools tools(view, state);
    std::vector<std::pair<std::filesystem::path, std::string>> written;
    std::map<std::string, std::string> mapBytes;  // by path

    const std::vector<std::string> drops = fuzz::SplitAll(fuzz::Bytes(data, size), "\n#####\n");
    for (size_t d = 0; d < drops.size() && d < 4; ++d) {
        const auto folder = fuzz::WorkFolder() / ("drop" + std::to_string(d + 1));
        std::filesystem::create_directories(folder);
        std::vector<std::string> paths;
        const std::vector<std::string> files = fuzz::SplitAll(drops[d]);
        for (size_t f = 0; f < files.size() && f < 3; ++f) {
            const fuzz::NamedFile file =
                fuzz::SplitName(files[f], "blockmap-8c-0Z1915910M-WVWZZZE1ZKP01234" + std::to_string(f) + ".csv");
            const auto path = folder / file.name;
            if (std::filesystem::exists(path)) continue;  // one file of a name per folder
            std::ofstream(path, std::ios::binary) << file.content;
            written.emplace_back(path, file.content);
            mapBytes[path.string()] = file.content;
            paths.push_back(path.string());
        }
        for (const IntakeMessage& m : ClassifyDrop(state, paths)) fuzz::CheckUtf8(m.text, "drop messages are display text");
        for (const IntakeMessage& m : DispatchTick(state, tools)) fuzz::CheckUtf8(m.text, "tick messages are display text");
        CheckWindow(view);
        CheckValuesStandInTheirMaps(view, mapBytes);
        CheckCaption(view);
    }
    for (const auto& [path, content] : written) FUZZ_CHECK(fuzz::ReadBack(path) == content, "no map is ever changed");
    return 0;
}
