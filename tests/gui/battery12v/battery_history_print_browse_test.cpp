// The technician browses records and lines with the arrow keys, a line whose
// decode stops among them, clicks "Print data", and the paper holds for every
// line looked at exactly the captions and values its rows showed.
#include <gtest/gtest.h>

#include <wx/uiaction.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "battery12v/battery_history_window.h"
#include "gui/harness.h"
#include "platform/pascal_text.h"
#include "platform/printing.h"
#include "platform/wx_text.h"

using namespace ostrevik;
using guitest::ProgramUnderTest;
using guitest::WaitFor;
namespace fs = std::filesystem;

namespace {

// Type 6: record 13 opens with a line that stops at "3.0"; record 14 opens
// with a line whose last value stands before "**"; record 16 is never chosen.
const char* kHistory = "Hist-19-4K0-907-468-2022-11-05.txt";

using Pairs = std::vector<std::pair<std::string, std::string>>;  // caption, value (UTF-8)

// The rows as the window shows them now: every captioned row, top to bottom.
Pairs Grid(BatteryHistoryWindow* f) {
    Pairs out;
    for (int n = 1; n <= bat::kRows; ++n) {
        const std::string caption = ToUtf8(f->LD[n]->GetLabel());
        if (!caption.empty()) out.emplace_back(caption, ToUtf8(f->D[n]->GetValue()));
    }
    return out;
}

// The pointer over the control (without a window manager the keyboard follows
// the pointer), the control focused, the key pressed through the X server.
void KeyOn(wxWindow* control, int key) {
    wxUIActionSimulator sim;
    const wxRect r = control->GetScreenRect();
    sim.MouseMove(r.x + r.width / 2, r.y + r.height / 2);
    guitest::Pump(3);
    control->SetFocus();
    guitest::Pump(3);
    sim.Char(key);
    wxMilliSleep(150);
    guitest::Pump(5);
}

void ClickOn(wxWindow* button) {
    wxUIActionSimulator sim;
    const wxRect r = button->GetScreenRect();
    sim.MouseMove(r.x + r.width / 2, r.y + r.height / 2);
    guitest::Pump(3);
    wxMilliSleep(100);
    sim.MouseClick();
    wxMilliSleep(150);
    guitest::Pump(5);
}

std::string Trim(const std::string& s) {
    const size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// The printout read back from the PDF's text: record -> line -> pairs. A
// caption ends at the ":" that the value column follows (or the line's end).
std::map<int, std::map<int, Pairs>> ReadPrintout(const std::string& text) {
    std::map<int, std::map<int, Pairs>> out;
    std::istringstream in(text);
    int record = 0, line = 0;
    const std::string recordHead = "LifeCycleData / Record: ", lineHead = "Line: ";
    for (std::string raw; std::getline(in, raw);) {
        const std::string l = Trim(raw);
        if (l.rfind(recordHead, 0) == 0) {
            record = std::stoi(l.substr(recordHead.size()));
            line = 0;
            out[record];
        } else if (record && l.rfind(lineHead, 0) == 0) {
            line = std::stoi(l.substr(lineHead.size()));
            out[record][line];
        } else if (record && line) {
            for (size_t colon = l.find(':'); colon != std::string::npos; colon = l.find(':', colon + 1)) {
                if (colon + 1 == l.size()) {
                    out[record][line].emplace_back(l.substr(0, colon), "");
                    break;
                }
                if (l.compare(colon + 1, 2, "  ") == 0) {
                    out[record][line].emplace_back(l.substr(0, colon), Trim(l.substr(colon + 1)));
                    break;
                }
            }
        }
    }
    return out;
}

// Clicks "Print data" with printing sent to a PostScript file and returns
// the printout's text (the PostScript fonts print "-" as a minus sign).
std::string PrintByClick(ProgramUnderTest& program, BatteryHistoryWindow* f, const std::string& name) {
    const fs::path ps = program.folder() / (name + ".ps");
    const fs::path pdf = program.folder() / (name + ".pdf");
    {
        ScopedPrintToFile redirect(ps.string());
        ClickOn(f->BPrint);
        EXPECT_TRUE(WaitFor([&] { return fs::exists(ps) && fs::file_size(ps) > 0; }));
    }
    EXPECT_EQ(std::system(("ps2pdf '" + ps.string() + "' '" + pdf.string() + "'").c_str()), 0);
    return StringReplaceAll(testutil::CommandOutput("pdftotext -layout '" + pdf.string() + "' -"), "\xE2\x88\x92", "-");
}

}  // namespace

TEST(BatteryHistoryPrintBrowse, ThePaperHoldsWhatEveryLineLookedAtShowed) {
    if (std::system("command -v ps2pdf >/dev/null 2>&1 && command -v pdftotext >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "ps2pdf or pdftotext is not installed";
    ProgramUnderTest program;
    program.Start();
    BatteryHistoryWindow* f = program.windows().BatteryHistory;
    f->Show();
    f->Raise();
    ASSERT_TRUE(WaitFor([&] { return f->IsShownOnScreen(); }));
    f->TodayOverride = bat::CivilDate{2022, 11, 5};
    f->OpenBatFile(testutil::Fixture(std::string("battery12v/") + kHistory).string());
    guitest::Pump();
    ASSERT_EQ(f->Record->GetCount(), 3u);

    // record -> line -> the rows the window showed for it (the last time).
    std::map<int, std::map<int, Pairs>> shown;
    const auto look = [&](int record, int line) { shown[record][line] = Grid(f); };
    ASSERT_EQ(ToUtf8(f->Record->GetStringSelection()), "13: Sporadic alternator faults");
    look(13, 1);
    EXPECT_EQ(shown[13][1].size(), 2u) << "the rows before the value that does not convert";
    ASSERT_EQ(program.dialogs().messages.size(), 1u);
    EXPECT_EQ(program.dialogs().messages[0].text, "'3.0' is not a valid integer value");
    KeyOn(f->Date, WXK_DOWN);
    ASSERT_EQ(f->Date->GetSelection(), 1) << "the arrow key chose the next line";
    look(13, 2);
    EXPECT_EQ(ToUtf8(f->LD[3]->GetLabel()), "Sporadic alternator faults");

    KeyOn(f->Record, WXK_DOWN);
    ASSERT_EQ(ToUtf8(f->Record->GetStringSelection()), "14: Vehicle energy balance");
    look(14, 1);
    ASSERT_GE(shown[14][1].size(), 5u);
    EXPECT_EQ(shown[14][1][4], (std::pair<std::string, std::string>{"Unknown", "4"})) << "the value before \"**\"";
    KeyOn(f->Date, WXK_DOWN);
    look(14, 2);
    // Back to record 13: its first line is chosen, stops and is shown again.
    KeyOn(f->Record, WXK_UP);
    ASSERT_EQ(ToUtf8(f->Record->GetStringSelection()), "13: Sporadic alternator faults");
    look(13, 1);
    EXPECT_EQ(program.dialogs().messages.size(), 2u);

    const std::string text = PrintByClick(program, f, "first");
    const auto printed = ReadPrintout(text);

    ASSERT_EQ(printed.size(), 2u) << text;
    EXPECT_FALSE(printed.count(16)) << "a record never chosen is not printed";
    for (const auto& [record, lines] : shown)
        for (const auto& [line, pairs] : lines) {
            SCOPED_TRACE("record " + std::to_string(record) + " line " + std::to_string(line));
            ASSERT_TRUE(printed.count(record) && printed.at(record).count(line)) << text;
            EXPECT_EQ(printed.at(record).at(line), pairs) << text;
        }
    // The lines never looked at print with the captions of the last line
    // shown that stored them: record 13's third line with those of its second.
    ASSERT_TRUE(printed.at(13).count(3)) << text;
    const Pairs& third = printed.at(13).at(3);
    ASSERT_EQ(third.size(), shown[13][2].size()) << text;
    for (size_t k = 0; k < third.size(); ++k) EXPECT_EQ(third[k].first, shown[13][2][k].first);
    EXPECT_EQ(third[2].second, "7");
    for (const auto& [record, lines] : printed)
        for (const auto& [line, pairs] : lines)
            for (const auto& [caption, value] : pairs) EXPECT_NE(value, "3.0") << "never shown: " << caption;

    // The next car's history: its own records print, nothing of the first.
    f->OpenBatFile(testutil::Fixture("battery12v/Hist-19-8U0-907-468-2023-03-14.txt").string());
    guitest::Pump();
    ASSERT_EQ(ToUtf8(f->Record->GetStringSelection()), "12: Start-Stop");
    shown.clear();
    look(12, 1);
    KeyOn(f->Record, WXK_DOWN);
    ASSERT_EQ(ToUtf8(f->Record->GetStringSelection()), "13: Sporadic alternator faults");
    look(13, 1);
    KeyOn(f->Date, WXK_DOWN);
    KeyOn(f->Date, WXK_DOWN);
    look(13, 3);
    const std::string second = PrintByClick(program, f, "second");
    const auto again = ReadPrintout(second);
    ASSERT_EQ(again.size(), 2u) << second;
    for (const auto& [record, lines] : shown)
        for (const auto& [line, pairs] : lines) {
            SCOPED_TRACE("second file, record " + std::to_string(record) + " line " + std::to_string(line));
            ASSERT_TRUE(again.count(record) && again.at(record).count(line)) << second;
            EXPECT_EQ(again.at(record).at(line), pairs) << second;
        }
    EXPECT_EQ(second.find("2022-11-0"), std::string::npos) << "nothing of the first history";
}
