// The coding and adaptation change logs: every record is kept, the three lists
// narrow to records that exist, and every marked character is inside its value.
#include "ostrevik_fuzz.h"

#include "platform/ansi_text_file.h"
#include "viewers/log_analyser.h"

using namespace ostrevik;
using namespace ostrevik::logan;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<std::string> lines = SplitAnsiLines(fuzz::Bytes(data, size));
    for (LogKind kind : {LogKindOf("COD-log.txt"), LogKindOf("ADP-log.txt")}) {
        const std::vector<TLogArr> log = ReadLog(lines, kind);
        size_t records = 0;
        for (const std::string& line : lines) records += IsRecordLine(line, kind) ? 1 : 0;
        FUZZ_CHECK(log.size() == records, "every record line is kept");
        size_t shown = 0;
        for (const std::string& adr : Controllers(log)) {
            for (const std::string& part : PartNumbers(log, adr)) {
                for (const std::string& when : DateTimes(log, part)) {
                    if (++shown > 200) return 0;
                    for (bool adaptation : {false, true}) {
                        const ChangeView v = ShowChange(log, when, adaptation);
                        for (const ValueBox* box : {&v.before, &v.after}) {
                            fuzz::CheckAnsiShows(box->text, "values show");
                            for (size_t at : box->marked) FUZZ_CHECK(at < box->text.size(), "marks inside the value");
                            for (const Span& s : box->small)
                                FUZZ_CHECK(s.start + s.length <= box->text.size(), "small runs inside the value");
                        }
                        fuzz::CheckAnsiShows(OriginalCodingCopy(v.function, v.before.text), "the copy shows");
                    }
                }
            }
        }
    }
    return 0;
}
