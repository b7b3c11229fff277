// The battery history reader and the decoding of every line of every record.
#include "ostrevik_fuzz.h"

#include "battery12v/history_session.h"
#include "platform/ansi_text_file.h"

using namespace ostrevik;
using namespace ostrevik::bat;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<std::string> lines = SplitAnsiLines(fuzz::Bytes(data, size));
    HistorySession session;
    session.SetSupportEmail("support@example.invalid");
    const BatteryHistory& h = session.Open("Hist-19-5Q0-907-530-Q-2023-02-07.txt", lines);
    FUZZ_CHECK(h.RecordItems.size() == h.RecordOrder.size(), "one record number per list item");
    for (const Message& m : h.Messages) fuzz::CheckAnsiShows(m.text, "messages show");
    const CivilDate today{2026, 12, 17};
    for (size_t item = 0; item < h.RecordItems.size() && item < 40; ++item) {
        const LineList& list = session.RecordChange(static_cast<int>(item));
        const size_t count = list.items.size();
        for (size_t line = 0; line < count && line < 60; ++line) {
            const HistorySession::LineChoice choice = session.ChooseLine(static_cast<int>(line), today);
            fuzz::CheckAnsiShows(choice.batString, "the raw line shows");
            fuzz::CheckAnsiShows(choice.result.info, "the info line shows");
            for (const DisplayRow& row : choice.result.rows) {
                fuzz::CheckAnsiShows(row.caption, "captions show");
                fuzz::CheckAnsiShows(row.value, "values show");
                fuzz::CheckAnsiShows(row.hint, "hints show");
            }
        }
    }
    return 0;
}
