#pragma once
// A report read beside the window: the reader runs on a worker thread on a
// copy of the shared state, and the view's text is made ready there too, in
// parts of a few megabytes as the reader goes, so the window keeps answering
// and fills its view while a large report is read. The window takes the
// result when the read has ended and copies the report facts into the shared
// state then; until that moment the shared state holds nothing of the report
// being read, so nothing that looks at it acts on a half-read report.
//
//   auto load = std::make_unique<ReportLoad>(path, AppState(), [] { /* wake the window */ });
//   ...
//   bool ended = load->Ended();
//   for (ViewText& part : load->TakeParts()) view->AddToFill(std::move(part));
//   if (ended) { LoadedReport r = load->Take(); TakeReportFacts(AppState(), r.facts); ... }
//
// Dropping the load (a newer report, the window closing) stops the reader
// within a step and waits for the thread.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "app/app_state.h"
#include "platform/view_text.h"
#include "report/report_reader.h"

namespace ostrevik {

struct LoadedReport {
    ReportResult result;  // its lines went into the view's parts
    OstrevikState facts;  // the state the reader worked on
};

// The report view's text: the lines joined, the fault lines emphasised. The
// lines are consumed.
ViewText ReportViewText(std::vector<ReportViewLine>& lines);

// Copies what the reader writes into the shared state from the state it read
// on (the vehicle record whole, which the opening emptied before the read and
// decodes into after it), and nothing else, so what changed meanwhile (a newer
// drop, the settings and files of other windows) stays.
void TakeReportFacts(OstrevikState& to, const OstrevikState& from);

class ReportLoad {
public:
    // Bytes of view text in one part.
    static constexpr size_t kPartBytes = 1 << 20;

    // Starts reading `path` with a copy of `state`. `wake`, when given, is
    // called on the worker thread when a part is ready and when the read has
    // ended (not once the load is being dropped).
    ReportLoad(std::filesystem::path path, const OstrevikState& state, std::function<void()> wake = {});
    ~ReportLoad();
    ReportLoad(const ReportLoad&) = delete;
    ReportLoad& operator=(const ReportLoad&) = delete;

    const std::filesystem::path& path() const { return path_; }
    bool Ended() const;
    // Waits up to `limit` for the read to end; true when it has.
    bool WaitEnded(std::chrono::milliseconds limit);
    // Waits until a part is ready, the read has ended or `until` has come.
    void WaitForPart(std::chrono::steady_clock::time_point until);
    // The parts of the view's text made since the last call, in order. Every
    // part is ready once Ended() has said true.
    std::vector<ViewText> TakeParts();
    // The read report; once, after it has ended.
    LoadedReport Take();

private:
    std::filesystem::path path_;
    LoadedReport loaded_;
    std::atomic<bool> cancel_{false};
    mutable std::mutex mutex_;
    std::condition_variable signal_;  // a part is ready, or the read has ended
    bool ended_ = false;
    std::vector<ViewText> parts_;
    std::thread worker_;
};

}  // namespace ostrevik
