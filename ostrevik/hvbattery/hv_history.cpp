#include "hvbattery/hv_history.h"

#include <fstream>
#include <system_error>

#include "platform/ansi_text_file.h"
#include "platform/cp1252.h"
#include "platform/ini_file.h"
#include "resources/strings_hvbattery.h"

namespace ostrevik {

namespace {

// The file's last byte is a line feed (or the file cannot be read: nothing to join).
bool EndsWithLineEnd(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in || !in.seekg(-1, std::ios::end)) return true;
    char last = '\n';
    in.get(last);
    return !in || last == '\n';
}

constexpr const char* kColumnNames[kHVBatColumnCount] = {
    "Date", "Time", "Battery type", "Serial#1", "Part no", "HV bat netto kwh", "HV bat max content",
    "HV bat energy information", "HV bat SOC", "12V bat SOC %", "12V bat SOC V", "No. bat cells",
    "HV bat voltage", "Sum of HV cells", "Cell# min V", "Min mV", "Cell# max V", "Max mV",
    "Cell# min charge level", "Min %", "Cell# max charge level", "Max %", "Mean calc cell mV",
    "Max cell diff mV", "Max cell diff %", "Max charge diff %", "HV bat intake air°C", "HV bat exhaust air°C",
    "HV bat temp°C", "HV min temp #", "HV min temp°C", "HV max temp #", "HV max temp°C", "HV temp diff°C",
    "HV coolpump speed %", "HV PTC heater A", "HV bat use A", "HV hist charge Ah", "HV hist discharge Ah",
    "HV hist charge kWh", "Charger output: max charging capacity W", "DC charge/min kWh", "Total charged kWh",
    "Stored DC energy kWh", "Share of DC energy %", "Total charge/discharge loss %", "HV battery mode",
    "Serial#2", "Serial#3", "Serial#4", "Serial#5", "Serial#6", "Serial#7", "Serial#8", "Serial#9",
    "Serial#10", "Serial#11", "Serial#12",
};

}  // namespace

const std::array<std::string, kHVBatColumnCount>& HVBatColumnNames() {
    static const std::array<std::string, kHVBatColumnCount> names = [] {
        std::array<std::string, kHVBatColumnCount> a;
        for (int i = 0; i < kHVBatColumnCount; ++i) a[i] = Ansi(kColumnNames[i]);
        return a;
    }();
    return names;
}

std::string HVBatHeaderLine() {
    std::string line;
    for (const std::string& name : HVBatColumnNames()) line += name + ",";
    return line;
}

std::string HVBatRecord(const HVBatView& view, const std::array<std::string, 12>& moduleSerials) {
    std::string line;
    for (size_t i = 0; i < kHVExportedFieldCount; ++i) line += view.Text(static_cast<HVField>(i)) + ",";
    for (size_t i = 1; i < moduleSerials.size(); ++i) line += moduleSerials[i] + ",";
    return line + " ";
}

bool SaveHVBat(const std::filesystem::path& programFolder, const HVBatView& view,
               const std::array<std::string, 12>& moduleSerials, std::string& error) {
    const std::filesystem::path path = programFolder / kHVBatFileName;
    std::error_code ec;
    const bool isNew = !std::filesystem::exists(path, ec) || std::filesystem::file_size(path, ec) == 0 || ec;
    // Header and record go in one append, so a file never holds a header
    // without its record or half a line.
    std::string text;
    if (isNew) text = HVBatHeaderLine() + "\r\n";
    else if (!EndsWithLineEnd(path)) text = "\r\n";  // the record must not join a last line left open
    text += HVBatRecord(view, moduleSerials) + "\r\n";
    if (AppendToFile(path, text)) return true;
    error = std::string(txt::hv::SaveFailed) + path.string();
    return false;
}

std::string ReadSecurityAccessCode(const std::filesystem::path& programFolder) {
    IniFile ini(programFolder / "ostrevik.ini");
    return ini.ReadString("Software", kSecurityCodeKey, "");
}

std::string StoredDcEnergyHint(const std::string& securityCode) {
    if (securityCode.empty()) return txt::hv::HintStoredDcNoCode;
    return txt::hv::HintStoredDcWithCode1 + Cp1252ToUtf8(securityCode) + txt::hv::HintStoredDcWithCode2;
}

std::string HVFieldHint(HVField field) {
    switch (field) {
        case HVField::E_efficiency: return txt::hv::HintEfficiency;
        case HVField::E_IDE01036MAS01378: return txt::hv::HintDischargeHistory;
        case HVField::L_19_chargeconnector: return txt::hv::HintChargeConnector;
        case HVField::E_IDE15522: return txt::hv::HintDcChargeMin;
        default: return {};
    }
}

}  // namespace ostrevik
