// The log analyser's road: the chosen log read as the window reads it, its
// kind (coding or adaptation) taken from its file name, every record kept,
// the three lists narrowed to records that exist, and every marked character
// and small run inside its value. The input's first line is the file name.
#include "ostrevik_fuzz.h"

#include "hvbattery/channel_map.h"
#include "platform/ansi_text_file.h"
#include "platform/cp1252.h"
#include "viewers/log_analyser.h"

using namespace ostrevik;
using namespace ostrevik::logan;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::ClearWorkFolder();
    const fuzz::NamedFile file = fuzz::SplitName(fuzz::Bytes(data, size), "Pelorn-ADP-WVWZZZAUZKW000017.csv");
    const auto path = fuzz::WriteInput(file.name, file.content);
    std::vector<std::string> lines;
    FUZZ_CHECK(ReadAnsiLines(path, lines), "the log reads");
    const LogKind kind = LogKindOf(Utf8ToCp1252(MapFileName(path.string())));
    if (kind == LogKind::Refused) return 0;  // the window says the name is wrong
    const bool adaptation = kind == LogKind::Adaptation;
    const std::vector<TLogArr> log = ReadLog(lines, kind);
    size_t records = 0;
    for (const std::string& line : lines) records += IsRecordLine(line, kind) ? 1 : 0;
    FUZZ_CHECK(log.size() == records, "every record line is kept");
    size_t shown = 0;
    for (const std::string& adr : Controllers(log)) {
        for (const std::string& part : PartNumbers(log, adr)) {
            for (const std::string& when : DateTimes(log, part)) {
                if (++shown > 200) return 0;
                const ChangeView v = ShowChange(log, when, adaptation);
                for (const ValueBox* box : {&v.before, &v.after}) {
                    for (size_t at : box->marked) FUZZ_CHECK(at < box->text.size(), "marks inside the value");
                    for (const Span& s : box->small)
                        FUZZ_CHECK(s.start + s.length <= box->text.size(), "small runs inside the value");
                }
            }
        }
    }
    return 0;
}
