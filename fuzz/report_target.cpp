// The report opening as the main window runs it on a dropped report: the
// reader on the file, then the decoding road on the report's name less its
// extension. The input's first line is the report's file name, the rest the
// report. The checks are on what the window shows: the view and its red fault
// lines, the fault-code list, the caption, the fields, and the five texts of
// the summary (the SFD label, the fault count and its hint, the SFD and MIL
// module lists).
#include "ostrevik_fuzz.h"

#include <cmath>

#include "app/app_state.h"
#include "platform/locale_info.h"
#include "platform/pascal_text.h"
#include "report/report_opening.h"
#include "report/report_reader.h"
#include "vehicle/vehicle_decoding.h"

using namespace ostrevik;

namespace {

void CheckFieldText(const std::string& text, const char* what) {
    FUZZ_CHECK(fuzz::IsUtf8(text) && text.find_first_of("\r\n") == std::string::npos, what);
}

bool AllDigits(const std::string& s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
}

void CheckSummary(const ReportResult& r, const OstrevikState& st) {
    // The SFD label: "SFD", or a blank and the count in bold.
    if (r.sfdLabelBold) {
        FUZZ_CHECK(r.sfdLabel.size() >= 2 && r.sfdLabel[0] == ' ' && AllDigits(r.sfdLabel.substr(1)) &&
                       r.sfdLabel[1] != '0' && std::stoi(r.sfdLabel.substr(1)) <= 255,
                   "the bold SFD label is a blank and a count of 1 to 255");
    } else {
        FUZZ_CHECK(r.sfdLabel == "SFD", "the plain SFD label says SFD");
    }
    // The fault count and its hint: both or neither, the count as recorded,
    // the hint's average that of the count over the modules.
    static const std::string kAverage = " Average DTC for 1 ECU: ";
    // Only a read to the end of the report shows them.
    const bool counted = r.completed && st.DtcCount != 0 && st.ModuleCount != 0;
    FUZZ_CHECK(r.dtcCountText.has_value() == counted, "the fault count shows when faults and modules were read");
    FUZZ_CHECK(!r.dtcCountHint.empty() == counted, "the hint shows with the fault count");
    if (counted) {
        FUZZ_CHECK(*r.dtcCountText == std::to_string(st.DtcCount), "the fault count is the number recorded");
        FUZZ_CHECK(r.dtcCountHint.compare(0, kAverage.size(), kAverage) == 0, "the hint names the average");
        std::string number = r.dtcCountHint.substr(kAverage.size());
        for (char& c : number)
            if (c == UserDecimalSeparator()) c = '.';
        char* end = nullptr;
        const double shown = std::strtod(number.c_str(), &end);
        FUZZ_CHECK(!number.empty() && end == number.c_str() + number.size(), "the average is a number");
        const double average = static_cast<double>(st.DtcCount) / st.ModuleCount;
        // Two decimals, at most four significant digits.
        FUZZ_CHECK(std::fabs(shown - average) <= std::max(0.005, average * 0.0005) * 1.000001,
                   "the average is the count over the modules");
    }
    if (r.completed) {
        FUZZ_CHECK(r.sfdModules && r.milModules, "a read to the end fills both module lists");
        CheckFieldText(*r.sfdModules, "the SFD module list is one line of display text");
        CheckFieldText(*r.milModules, "the MIL module list is one line of display text");
        FUZZ_CHECK(r.sfdModules->empty() == r.SfdModules.empty(), "the SFD list shows what was found");
        FUZZ_CHECK(r.milModules->empty() == r.MilModules.empty(), "the MIL list shows what was found");
    }
    CheckFieldText(r.sfdLabel, "the SFD label is display text");
    if (r.dtcCountText) CheckFieldText(*r.dtcCountText, "the fault count is display text");
    fuzz::CheckUtf8(r.dtcCountHint, "the hint is display text");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::ClearWorkFolder();
    const fuzz::NamedFile file = fuzz::SplitName(fuzz::Bytes(data, size), "LOG-AB12345-WVWZZZ1KZAW123456-01.txt");
    const auto path = fuzz::WriteInput(file.name, file.content);

    OstrevikState state;
    state.ProgramFolder = fuzz::WorkFolder();
    state.CurrentFilePath = path.string();
    state.ShortFileName = ShortNameOf(state.CurrentFilePath);
    const ReportResult r = ReadReport(path, state);
    FUZZ_CHECK(fuzz::ReadBack(path) == file.content, "the report is never changed");
    size_t faultLines = 0;
    for (const ReportViewLine& line : r.lines) {
        fuzz::CheckUtf8(line.text, "view lines are display text");
        FUZZ_CHECK(line.text.find_first_of("\r\n") == std::string::npos, "a view line is one line");
        if (line.style == ReportLineStyle::FaultLine) ++faultLines;
    }
    FUZZ_CHECK(faultLines == r.faultCodes.size(), "every listed fault code has its red line");
    FUZZ_CHECK(r.faultCodes.size() >= static_cast<size_t>(state.DtcCount), "every counted fault is listed");
    for (const TDTCarr& dtc : state.DtcList)
        if (!dtc.code.empty())
            FUZZ_CHECK(dtc.line >= 0 && static_cast<size_t>(dtc.line) < r.lines.size(),
                       "every recorded fault line is a shown line");
    for (const std::string& item : r.faultCodes) CheckFieldText(item, "fault-code items are one line of display text");
    for (const ReportMessage& m : r.messages) fuzz::CheckUtf8(m.text, "messages are display text");
    if (r.lowVoltageCaption) CheckFieldText(*r.lowVoltageCaption, "the caption is one line of display text");
    if (r.mileage) CheckFieldText(*r.mileage, "the mileage is one line of display text");
    CheckFieldText(r.distributor, "the distributor is one line of display text");
    CheckSummary(r, state);

    if (!r.conversionFailed) {
        state.ShortFileName = WithoutExtension(state.ShortFileName);
        VehicleContext ctx(state);
        try {
            ReadCarFromFileName(ctx, state.ShortFileName);
        } catch (const EConvertError&) {
            // The road stops there; what it found before stays shown.
        }
        for (const std::string& msg : ctx.display.messages) fuzz::CheckUtf8(msg, "road messages are display text");
    }
    return 0;
}
