#pragma once
// The rules behind the main window's small handlers: the fault-code list's
// wiki address and jump, the model-year line, copying a vehicle field, the
// power and mileage unit toggles, the print-scan page text and the help texts.
// Texts are Windows-1252 unless said otherwise.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/app_state.h"

namespace ostrevik {

// Percent-encodes a UTF-8 text for use in an address: everything but the
// unreserved characters A-Z a-z 0-9 - . _ ~ becomes %XX.
std::string PercentEncode(std::string_view utf8);

// The fault-code wiki address of a code: the German fault-code wiki when the
// DTC-Wiki setting is exactly "PCI", else the diagnostic software maker's wiki.
std::string DtcWikiAddress(const std::string& dtcWikiSetting, const std::string& code);

// What a click on the fault-code list does: the address to open ("" for none)
// and the 0-based report-view line to bring to the top (none: the view stays).
struct DtcChoice {
    std::string address;
    std::optional<int> jumpLine;
};
// chosenRow: the text of the chosen row (nullopt when none is chosen);
// editText: the list's edit text.
DtcChoice FaultCodeChoice(const std::string& dtcWikiSetting, const std::optional<std::string>& chosenRow,
                          const std::string& editText, const std::vector<TDTCarr>& dtcList, int dtcCount);

// The report view's one line for a chosen model-year row ("" for no row).
std::string ModelYearLine(int row);

// Copying a vehicle field: the text to copy and whether to offer the parts
// catalogue (the VIN field with a VIN).
struct FieldCopy {
    std::string text;
    bool askPartsCatalogue = false;
};
// dropLeadingBlank: the decoded fields carry one blank in front of the value.
FieldCopy CopyFieldText(const std::string& fieldText, bool dropLeadingBlank, bool isVin);

// A unit toggle's outcome: the field's new text and unit flag, or an error
// (the conversion's message) with the field and the flag left as they were.
struct UnitToggle {
    bool changed = false;
    std::string text;
    bool flag = false;
    std::string error;
};
// hp <-> kW. The direction follows the unit the text carries ("kw" / "hp"); a
// bare number is horsepower, as the engine decoding writes it.
UnitToggle TogglePower(const std::string& text, bool inHp);
// km <-> mi; a bare number is kilometres, as the report reader writes them.
UnitToggle ToggleMileage(const std::string& text, bool inKm);

// The engine code looked up after the engine field was edited.
std::string EngineCodeFromField(const std::string& fieldText);

// The lines printed for a report: three empty lines, then every view line
// behind a left margin of 16 blanks.
std::vector<std::string> PrintScanLines(const std::vector<std::string>& viewLines);

// The two help texts (UTF-8), line by line.
std::string FaultStatusText();
std::string FaultPriorityText();

}  // namespace ostrevik
