// The report reader and the decoding road it hands the report's name to.
#include "ostrevik_fuzz.h"

#include "app/app_state.h"
#include "report/report_reader.h"
#include "platform/pascal_text.h"
#include "vehicle/vehicle_decoding.h"

using namespace ostrevik;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::ClearWorkFolder();
    const std::string bytes = fuzz::Bytes(data, size);
    const auto path = fuzz::WriteInput("LOG-AB12345-WVWZZZ1KZAW123456-01.txt", bytes);

    OstrevikState state;
    state.ProgramFolder = fuzz::WorkFolder();
    const ReportResult r = ReadReport(path, state);
    FUZZ_CHECK(fuzz::ReadBack(path) == bytes, "the report is never changed");
    for (const ReportViewLine& line : r.lines) {
        fuzz::CheckUtf8(line.text, "view lines are display text");
        FUZZ_CHECK(line.text.find_first_of("\r\n") == std::string::npos, "a view line is one line");
    }
    for (const TDTCarr& dtc : state.DtcList)
        if (!dtc.code.empty())
            FUZZ_CHECK(dtc.line >= 0 && static_cast<size_t>(dtc.line) < r.lines.size(),
                       "every recorded fault line is a shown line");
    for (const std::string& item : r.faultCodes) fuzz::CheckUtf8(item, "fault-code items are display text");
    for (const ReportMessage& m : r.messages) fuzz::CheckUtf8(m.text, "messages are display text");
    if (r.lowVoltageCaption) fuzz::CheckUtf8(*r.lowVoltageCaption, "the caption is display text");
    if (r.mileage) fuzz::CheckUtf8(*r.mileage, "the mileage is display text");
    fuzz::CheckUtf8(r.distributor, "the distributor is display text");

    // The same bytes from memory give the same view.
    OstrevikState again;
    again.ProgramFolder = fuzz::WorkFolder();
    const ReportResult m = ReadReportText(bytes, again);
    FUZZ_CHECK(m.lines.size() == r.lines.size(), "file and memory readings agree");

    if (!r.conversionFailed) {
        VehicleContext ctx(state);
        try {
            ReadCarFromFileName(ctx, "LOG-AB12345-WVWZZZ1KZAW123456-01");
        } catch (const EConvertError&) {
        }
        for (const std::string& msg : ctx.display.messages) fuzz::CheckUtf8(msg, "road messages are display text");
    }
    return 0;
}
