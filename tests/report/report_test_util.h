#pragma once
// Helpers of the report reader tests.
#include <string>
#include <vector>

#include "report/report_reader.h"
#include "platform/cp1252.h"
#include "test_util.h"

namespace reporttest {

// Reads a report written in UTF-8 in the test source, as the Windows-1252
// file Pelorn would have written, into a freshly cleared state.
inline ostrevik::ReportResult ReadUtf8(const std::string& text, ostrevik::OstrevikState& state) {
    state.ClearReport();
    return ostrevik::ReadReportText(ostrevik::Utf8ToCp1252(text), state);
}

inline ostrevik::ReportResult ReadFixture(const std::string& name, ostrevik::OstrevikState& state) {
    state.ClearReport();
    return ostrevik::ReadReport(testutil::Fixture("reports/" + name), state);
}

inline std::vector<std::string> Texts(const ostrevik::ReportResult& r) {
    std::vector<std::string> out;
    for (const auto& l : r.lines) out.push_back(l.text);
    return out;
}

// View line indices written in red bold.
inline std::vector<int> FaultLines(const ostrevik::ReportResult& r) {
    std::vector<int> out;
    for (size_t i = 0; i < r.lines.size(); ++i)
        if (r.lines[i].style == ostrevik::ReportLineStyle::FaultLine) out.push_back(static_cast<int>(i));
    return out;
}

inline std::string Separator() { return std::string(77, '-'); }

}  // namespace reporttest
