#include "report/report_load.h"

#include <optional>
#include <utility>

namespace ostrevik {

ViewText ReportViewText(std::vector<ReportViewLine>& lines) {
    size_t bytes = 0;
    for (const ReportViewLine& l : lines) bytes += l.text.size() + 1;
    ViewTextBuilder builder(bytes);
    for (ReportViewLine& l : lines) {
        builder.AddLine(l.text, l.style == ReportLineStyle::FaultLine);
        std::string().swap(l.text);  // freed as it goes: the text is held twice for a moment only
    }
    lines.clear();
    lines.shrink_to_fit();
    return builder.Finish();
}

void TakeReportFacts(OstrevikState& to, const OstrevikState& from) {
    // The whole record: the decoding of the file name that ends the opening
    // starts from the record the read started with and filled, never from
    // one a window changed meanwhile.
    to.VehicleData = from.VehicleData;
    to.DtcList = from.DtcList;
    to.DtcCount = from.DtcCount;
    to.ModuleVersions = from.ModuleVersions;
    to.ModuleCount = from.ModuleCount;
    to.SubModuleIndex = from.SubModuleIndex;
    to.DistributorIndex = from.DistributorIndex;
    to.PartNoPrefix = from.PartNoPrefix;
    to.FileOpened = from.FileOpened;
    to.AlternatorData = from.AlternatorData;
    to.AlternatorKeyword = from.AlternatorKeyword;
    to.SecondFaultsFoundKeyword = from.SecondFaultsFoundKeyword;
    to.UdsSeen = from.UdsSeen;
    to.CurrentAddress = from.CurrentAddress;
}

namespace {

// Hands the view's text over in parts as the reader makes its lines.
class PartSink : public ReportLineSink {
public:
    explicit PartSink(std::function<void(ViewText)> handOver) : handOver_(std::move(handOver)) {}
    void Line(std::string text, ReportLineStyle style) override {
        builder_.AddLine(text, style == ReportLineStyle::FaultLine);
        if (builder_.PartBytes() >= ReportLoad::kPartBytes) handOver_(builder_.TakePart());
    }
    ViewText Last() { return builder_.Finish(); }

private:
    ViewTextBuilder builder_{ReportLoad::kPartBytes + ViewText::kRowBytes};
    std::function<void(ViewText)> handOver_;
};

}  // namespace

ReportLoad::ReportLoad(std::filesystem::path path, const OstrevikState& state, std::function<void()> wake)
    : path_(std::move(path)) {
    loaded_.facts = state;
    worker_ = std::thread([this, wake = std::move(wake)] {
        PartSink sink([&](ViewText part) {
            {
                std::lock_guard<std::mutex> lock(mutex_);
                parts_.push_back(std::move(part));
            }
            signal_.notify_all();
            if (wake && !cancel_) wake();
        });
        std::optional<ViewText> last;
        try {
            loaded_.result = ReadReport(path_, loaded_.facts, &cancel_, &sink);
            last = sink.Last();
        } catch (const std::exception& e) {
            // Nothing may leave the thread: a report too large for the memory
            // ends its opening with the message, as it did when the window
            // read it, and what was shown of it stays.
            loaded_.result = ReportResult();
            loaded_.result.messages.push_back({e.what(), MsgKind::Error, MsgButtons::Ok});
            loaded_.result.conversionFailed = true;
        }
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (last) parts_.push_back(std::move(*last));
            ended_ = true;
        }
        signal_.notify_all();
        if (wake && !cancel_) wake();
    });
}

std::vector<ViewText> ReportLoad::TakeParts() {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<ViewText> parts = std::move(parts_);
    parts_.clear();
    return parts;
}

ReportLoad::~ReportLoad() {
    cancel_ = true;
    if (worker_.joinable()) worker_.join();
}

bool ReportLoad::Ended() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return ended_;
}

bool ReportLoad::WaitEnded(std::chrono::milliseconds limit) {
    std::unique_lock<std::mutex> lock(mutex_);
    return signal_.wait_for(lock, limit, [this] { return ended_; });
}

void ReportLoad::WaitForPart(std::chrono::steady_clock::time_point until) {
    std::unique_lock<std::mutex> lock(mutex_);
    signal_.wait_until(lock, until, [this] { return ended_ || !parts_.empty(); });
}

LoadedReport ReportLoad::Take() {
    if (worker_.joinable()) worker_.join();
    return std::move(loaded_);
}

}  // namespace ostrevik
