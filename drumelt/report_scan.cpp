#include "report_scan.h"

#include "collector.h"

namespace drumelt {

namespace {

const char* const kVinKeywords[] = {"VIN:", "Fahrzeug-Ident.-Nr.:", "Stelnummer:"};

// The address words of the report languages, compared as whole tokens.
const wxString& AddressWord(size_t i) {
    static const wxString words[] = {
        "Address", "Adresse", wxString::FromUTF8("Dirección"), "Adress",
        "Adres",   "Styreenhed", "Indirizzo", wxString::FromUTF8("Endereço"),
    };
    return words[i];
}
constexpr size_t kAddressWordCount = 8;

}  // namespace

wxString FindVin(const Lines& lines) {
    for (const wxString& line : lines) {
        const std::vector<wxString> tokens = WhiteSpaceSplit(line);
        if (tokens.empty()) continue;
        for (const char* keyword : kVinKeywords) {
            if (tokens[0].Contains(keyword)) return FieldAt(tokens, 2);
        }
    }
    return wxString();
}

std::vector<wxString> FindModuleAddresses(const Lines& lines) {
    std::vector<wxString> addresses;
    for (const wxString& line : lines) {
        const std::vector<wxString> tokens = WhiteSpaceSplit(line);
        if (tokens.empty()) continue;
        for (size_t i = 0; i < kAddressWordCount; ++i) {
            if (tokens[0] == AddressWord(i)) {
                wxString address = FieldAt(tokens, 2);
                address.Replace(":", "");
                addresses.push_back(address);
                break;
            }
        }
    }
    return addresses;
}

void FileDrumelt::ReadVin(const wxString& reportPath) {
    vin = FindVin(ReadTextLines(reportPath));
}

bool FileDrumelt::IsVinValid() const { return vin.length() == 17; }

std::vector<wxString> FileDrumelt::ReadScanAddresses(const wxString& reportPath) const {
    return FindModuleAddresses(ReadTextLines(reportPath));
}

}  // namespace drumelt
