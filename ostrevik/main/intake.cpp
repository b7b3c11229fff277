#include "main/intake.h"

#include "hvbattery/channel_map.h"

#include <algorithm>
#include <cctype>

#include "platform/cp1252.h"
#include "platform/pascal_text.h"
#include "resources/strings_intake.h"

namespace ostrevik {

namespace fs = std::filesystem;

std::string FileNameOf(const std::string& path) {
    size_t cut = path.find_last_of("/\\");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

std::string LowerExtension(const std::string& path) {
    std::string name = FileNameOf(path);
    size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : LowerCaseAscii(name.substr(dot));
}

namespace {

bool Has(std::string_view needle, const std::string& text) { return Pos(needle, text) > 0; }

// The value of the hexadecimal digit at index i, -1 when there is none.
int HexDigit(const std::string& s, size_t i) {
    if (i >= s.size()) return -1;
    char c = s[i];
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool AnyToolPending(const OstrevikState& st) {
    return st.BatHistPending || st.ComparePending || st.ServHistPending || st.HVBatPending || st.LampHexPending;
}

// Which battery slots the drop being classified has filled itself.
struct BatterySlotsOfDrop {
    bool module = false;
    bool gateway = false;
};

// A map kept from an earlier drop belongs with a new one only when both names
// carry the same VIN, or both carry none: otherwise one car's battery would be
// read with another car's gateway and the mix saved as one record. Maps
// dropped together were chosen together: only two different VINs part them.
void ForgetOtherCarsMap(std::string& kept, bool keptFromThisDrop, const std::string& newName) {
    if (kept.empty()) return;
    const std::string keptVin = MapVin(kept), newVin = MapVin(newName);
    const bool otherCar = keptFromThisDrop ? !keptVin.empty() && !newVin.empty() && keptVin != newVin
                                           : !SameCarMaps(kept, newName);
    if (otherCar) kept.clear();
}

// The channel-file tests of one dropped file; i is its index in the drop.
void ClassifyChannelFile(OstrevikState& st, const std::string& path, size_t i, BatterySlotsOfDrop& filled) {
    const std::string name = FileNameOf(path);
    const std::string lower = LowerCaseAscii(name);
    const std::string upper = UpperCaseAscii(name);
    if (Has("blockmap-17", lower) && !Has("10A-920-320", upper)) {
        st.ServHistFileName = path;
        st.ServHistPending = true;
    }
    if (Has("adpmap-09", lower) && !Has("1EA-937", upper)) {
        st.LampHexFileName = path;
        st.LampHexPending = true;
    }
    if (Has("blockmap-8c", lower) || Has("adpmap-8c", lower)) {
        ForgetOtherCarsMap(st.GatewayFileName, filled.gateway, name);
        st.HVBatFileName = path;
        st.HVBatPending = true;
        filled.module = true;
    }
    if (Has("blockmap-19", lower)) {
        ForgetOtherCarsMap(st.HVBatFileName, filled.module, name);
        st.GatewayFileName = path;
        st.HVBatPending = true;
        filled.gateway = true;
    } else if (i == 0) {
        // The first two channel files of a drop are also a comparison pair,
        // whatever tool they matched (gateway logs excepted).
        st.CompareFileName1 = path;
    } else if (i == 1) {
        st.CompareFileName2 = path;
        st.ComparePending = true;
        st.ScanFileName.clear();
    }
}

// A path that names something other than a regular file is refused; a name
// that cannot be looked up is left to the opener, which says it is missing.
bool OpenableAsFile(const std::string& path) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (ec || status.type() == fs::file_type::not_found) return true;
    return status.type() == fs::file_type::regular;
}

}  // namespace

IntakeMessages ClassifyDrop(OstrevikState& st, const std::vector<std::string>& paths) {
    IntakeMessages messages;
    st.ScanDispatched = false;
    st.BatHistPending = false;
    st.ComparePending = false;
    st.ServHistPending = false;
    st.LampHexPending = false;
    // HVBatPending survives a drop: the module log and the gateway log may come
    // in two drops.
    BatterySlotsOfDrop filled;
    for (size_t i = 0; i < paths.size(); ++i) {
        const std::string& path = paths[i];
        if (!OpenableAsFile(path)) {
            // A named pipe, a device or a folder, whatever its name: nothing
            // opens it (a pipe would hold the window until a writer came).
            st.ScanFileName.clear();
            messages.push_back({txt::NotSupportedFile, true});
            continue;
        }
        st.ScanFileName = path;
        const std::string name = FileNameOf(path);
        if (Has("Hist", name) && !Has("blockmap-17", LowerCaseAscii(name))) {
            st.BatHistFileName = path;
            st.BatHistPending = true;
            st.ScanFileName.clear();
        }
        if (!st.ScanFileName.empty() && Has(".csv", LowerCaseAscii(name))) ClassifyChannelFile(st, path, i, filled);
        if (LowerExtension(st.ScanFileName) != ".txt" && !AnyToolPending(st))
            messages.push_back({txt::NotSupportedFile, true});
    }
    if (st.ComparePending) {
        // A comparison pair cancels a service-history view of the same drop.
        st.ServHistPending = false;
    } else if (LowerExtension(st.ScanFileName) == ".txt") {
        st.ServHistPending = false;
    } else {
        st.ScanFileName.clear();
    }
    return messages;
}

std::vector<std::string> PathsFromClipboardText(const std::string& text) {
    std::vector<std::string> paths;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = Trim(text.substr(start, end - start));
        start = end + 1;
        if (line.size() >= 2 && line.front() == '"' && line.back() == '"') line = line.substr(1, line.size() - 2);
        const bool hostForm = StartsWith(LowerCaseAscii(line), "file://");
        if (hostForm || (StartsWith(LowerCaseAscii(line), "file:/"))) {
            // "file://host/path": the path starts at the first slash after
            // the host; "file:/path" names the path at once.
            std::string rest = line.substr(hostForm ? 7 : 5);
            size_t slash = rest.find('/');
            if (slash == std::string::npos) continue;
            rest = rest.substr(slash);
            std::string decoded;
            for (size_t i = 0; i < rest.size(); ++i) {
                int hi = HexDigit(rest, i + 1);
                int lo = hi >= 0 ? HexDigit(rest, i + 2) : -1;
                if (rest[i] == '%' && hi >= 0 && lo >= 0) {
                    decoded += static_cast<char>(hi * 16 + lo);
                    i += 2;
                } else {
                    decoded += rest[i];
                }
            }
            // "file:///C:/x" names a Windows drive.
            if (decoded.size() >= 3 && decoded[0] == '/' && decoded[2] == ':') decoded.erase(0, 1);
            paths.push_back(decoded);
        } else if (!line.empty() && (line[0] == '/' || StartsWith(line, "\\\\") ||
                                     (line.size() >= 3 && line[1] == ':' && (line[2] == '\\' || line[2] == '/')))) {
            paths.push_back(line);
        }
        if (end == text.size()) break;
    }
    return paths;
}

IntakeMessages PasteComparePair(OstrevikState& st, const std::optional<std::vector<std::string>>& files) {
    IntakeMessages messages;
    if (files) {
        // Names are taken whole, however long.
        st.CompareFileName1 = files->size() > 0 ? (*files)[0] : std::string();
        st.CompareFileName2 = files->size() > 1 ? (*files)[1] : std::string();
        st.ComparePending = true;
    }
    if (st.CompareFileName2.empty()) messages.push_back({txt::OnlyOneAdaptationFile, false});
    return messages;
}

std::string CommandLineBatHistPath(const std::string& argument, const fs::path& programFolder) {
    if (!StartsWith(UpperCaseAscii(argument), "/B:")) return {};
    std::string name = argument.substr(3);
    if (name.size() >= 2 && name.front() == '"' && name.back() == '"') name = name.substr(1, name.size() - 2);
    if (name.empty()) return {};
    fs::path p(name);
    if (p.is_absolute()) return name;
    return (programFolder / "Logs" / p).string();
}

void StartBatHist(OstrevikState& st, IntakeTools& tools) {
    if (!st.BatHistPending) {
        // The command-line argument: resolved here to a full path, and handed
        // on as pending so the battery window takes it as it is.
        st.BatHistFileName = CommandLineBatHistPath(st.BatHistFileName, st.ProgramFolder);
        st.BatHistPending = !st.BatHistFileName.empty();
    }
    const std::string path = st.BatHistFileName;
    tools.OpenBatFile(path);
}

void StartCompare(OstrevikState& st, IntakeTools& tools) {
    const std::string a = st.CompareFileName1, b = st.CompareFileName2;
    tools.OpenCompareFile(a, b);
}

void StartServHist(OstrevikState& st, IntakeTools& tools) {
    const std::string path = st.ServHistFileName;
    tools.OpenSHFile(path);
}

void StartLampHex(OstrevikState& st, IntakeTools& tools) {
    const std::string path = st.LampHexFileName;
    tools.OpenLampHexFile(path);
}

BatteryGenerations BatteryGenerationsOf(const std::string& moduleLog, const std::string& gatewayLog) {
    // Markers are looked for in the file names only, in their exact case.
    const std::string m = FileNameOf(moduleLog), g = FileNameOf(gatewayLog);
    BatteryGenerations gen;
    gen.older = Has("0Z1", m) || Has("5WA", m) || Has("5WB", m) || Has("4K0", m) || Has("3WA", m) || Has("1EE", g);
    gen.newer = Has("0Z3", m) || Has("85F", g);
    return gen;
}

IntakeMessages StartBatCalc(OstrevikState& st, IntakeTools& tools) {
    const std::string module = st.HVBatFileName, gateway = st.GatewayFileName;
    BatteryGenerations gen = BatteryGenerationsOf(module, gateway);
    if (!gen.older && !gen.newer) {
        // Said once; the flag goes, so the next tick does not try again and a
        // later drop is not hidden behind it. The refused maps go too: a map
        // dropped next is read alone, never with one of them.
        st.HVBatPending = false;
        st.HVBatFileName.clear();
        st.GatewayFileName.clear();
        std::string text = txt::UnknownBatteryGeneration;
        for (const std::string* f : {&module, &gateway})
            if (!f->empty()) text += "\n" + RepairUtf8(FileNameOf(*f));
        return {{text, true}};
    }
    if (gen.older) tools.OpenBCFile(module, gateway);
    if (gen.newer) tools.OpenNewBCFile(module, gateway);
    return {};
}

IntakeMessages DispatchTick(OstrevikState& st, IntakeTools& tools) {
    IntakeMessages messages;
    // 1. Report (the one-shot flag before the call, which may show a dialog).
    if (!st.ScanFileName.empty() && st.ScanFileName != st.ShownScanFileName && !st.ScanDispatched &&
        LowerExtension(st.ScanFileName) == ".txt") {
        st.ScanDispatched = true;
        const std::string report = st.ScanFileName;
        tools.OpenCar(report);
    }
    // 2. Upload.
    if (tools.UploadRequested()) tools.Startupload();
    // 3. Battery history: a drop, or the command line on the first tick.
    if (!st.BatHistFileName.empty() &&
        ((StartsWith(UpperCaseAscii(st.BatHistFileName), "/B:") && st.CommandLinePending) || st.BatHistPending)) {
        st.CommandLinePending = false;
        StartBatHist(st, tools);
    }
    // 4. Comparison pair.
    if (!st.CompareFileName1.empty() && !st.CompareFileName2.empty() && st.ComparePending) {
        st.CommandLinePending = false;
        StartCompare(st, tools);
    }
    // 5. Service history.
    if (!st.ServHistFileName.empty() && st.ServHistPending) {
        st.CommandLinePending = false;
        StartServHist(st, tools);
    }
    // 6. High-voltage battery.
    if ((!st.HVBatFileName.empty() || !st.GatewayFileName.empty()) && st.HVBatPending) {
        st.CommandLinePending = false;
        for (auto& m : StartBatCalc(st, tools)) messages.push_back(std::move(m));
    }
    // 7. Lamp configuration.
    if (!st.LampHexFileName.empty() && st.LampHexPending) {
        st.CommandLinePending = false;
        StartLampHex(st, tools);
    }
    return messages;
}

std::string DownloadPage(int siteSelector) {
    if (siteSelector == 1) return factory::kDownloadPageDanish;
    if (siteSelector >= 2 && siteSelector <= 6) return factory::kDownloadPageEnglish;
    return {};
}

}  // namespace ostrevik
