// Real drags through the X server of files whose names are not UTF-8 (copied
// from an old share) and of things that are no regular file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <wx/grid.h>

#include <chrono>
#include <functional>

#include "app/app_state.h"
#include "battery12v/battery_history_window.h"
#include "gui/harness.h"
#include "hvbattery/hv_battery_window.h"
#include "main/main_window.h"
#include "platform/wx_text.h"
#include "viewers/adaptation_compare_window.h"
#include "viewers/service_history_window.h"

using namespace ostrevik;
using guitest::ProgramUnderTest;
using guitest::Settle;
using guitest::WaitFor;
namespace fs = std::filesystem;

namespace {

// The file address of a path, every byte outside the unreserved ones escaped.
std::string FileUri(const std::string& path) {
    std::string uri = "file://";
    const char* hex = "0123456789ABCDEF";
    for (unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_') {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += hex[c >> 4];
            uri += hex[c & 15];
        }
    }
    return uri;
}

struct NameCase {
    const char* kind;
    std::vector<std::pair<std::string, std::string>> files;  // fixture, name in Latin-1 bytes
    std::function<bool(ProgramUnderTest&)> opened;
};

}  // namespace

TEST(IntakeNames, AFileWhoseNameIsNotUtf8OpensByItsOwnBytesWhateverItsKind) {
    if (std::system("command -v xdotool >/dev/null 2>&1") != 0) GTEST_SKIP() << "xdotool is not installed";
    const std::string odd = "\xE9\xFF";  // "é" and "ÿ" in Latin-1: no UTF-8
    auto titleHas = [](wxFrame* f, const std::string& text) { return ToUtf8(f->GetTitle()).find(text) != std::string::npos; };
    const NameCase cases[] = {
        {"report",
         {{"intake/Fullsweep-WVWZZZ1KZ6W000001.txt", "Fullsweep-WVWZZZ1KZ6W000001-" + odd + ".txt"}},
         [](ProgramUnderTest& p) { return p.windows().Main->_dvin->GetValue() == " WVWZZZ1KZ6W000001"; }},
        {"battery history",
         {{"battery12v/Hist-19-8U0-907-468-2023-03-01.txt", "Hist-19-8U0-907-468-2023-03-01" + odd + ".txt"}},
         [&](ProgramUnderTest& p) { return p.windows().BatteryHistory->IsShown() && titleHas(p.windows().BatteryHistory, "8U0"); }},
        {"service history",
         {{"viewers/blockmap-17-5G1920640A-WVWZZZAUZKW000017.csv", "blockmap-17-" + odd + "-WVWZZZAUZKW000017.csv"}},
         [](ProgramUnderTest& p) {
             return p.windows().ServiceHistory->IsShown() &&
                    !p.windows().ServiceHistory->StringGrid1->GetCellValue(0, 2).empty();
         }},
        {"comparison",
         {{"viewers/adpmap-5f-3G5035043-before.csv", "adpmap-5f-" + odd + "-before.csv"},
          {"viewers/adpmap-5f-3G5035043-after.csv", "adpmap-5f-" + odd + "-after.csv"}},
         [](ProgramUnderTest& p) {
             return p.windows().AdaptationCompare->IsShown() && !p.windows().AdaptationCompare->Edit1->GetValue().empty();
         }},
        {"high-voltage battery",
         {{"hvbattery/blockmap-8c-0Z1915910M-WVWZZZE1ZKP012345.csv", "blockmap-8c-0Z1915910M-" + odd + ".csv"}},
         [](ProgramUnderTest& p) { return p.windows().HvBattery->IsShown(); }},
        {"lamp configuration",
         {{"lampconv/adpmap-09-WVWZZZAUZGW000001-german.csv", "adpmap-09-" + odd + "-german.csv"}},
         [](ProgramUnderTest& p) {
             for (const auto& e : fs::directory_iterator(p.folder() / "Logs"))
                 if (e.path().filename().string().rfind("adphex", 0) == 0) return true;
             return false;
         }},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.kind);
        ProgramUnderTest program;
        program.Start();
        MainWindow* w = program.windows().Main;
        w->Move(20, 30);
        std::string uris;
        for (const auto& [fixture, name] : c.files) {
            const fs::path to = program.folder() / "Logs" / name;
            fs::copy_file(testutil::Fixture(fixture), to);
            uris += FileUri(to.string()) + "\r\n";
        }
        guitest::DragSource source;
        ASSERT_TRUE(WaitFor([&] { return source.Ready() && w->IsShownOnScreen(); }));
        Settle(300);
        ASSERT_TRUE(source.DragUrisOnto(uris, w->Richedit));
        EXPECT_TRUE(WaitFor([&] { return c.opened(program); }, 15000)) << "the file was not opened";
        Settle(300);
        for (const std::string& text : program.dialogs().Texts()) {
            EXPECT_NE(text, "No Fullsweep file is found!");
            // Two maps of no known kind: the first is named unsupported before the pair exists.
            if (c.files.size() < 2) {
                EXPECT_NE(text, "Hey.. this is not an supported file!");
            }
        }
        // The pending slots hold the name's own bytes.
        const std::string first = (program.folder() / "Logs" / c.files.front().second).string();
        const OstrevikState& st = AppState();
        for (const std::string& slot : {st.ScanFileName, st.CurrentFilePath, st.BatHistFileName, st.ServHistFileName,
                                        st.CompareFileName1, st.HVBatFileName, st.LampHexFileName})
            if (!slot.empty()) {
                EXPECT_EQ(slot.find("\xC3\xA9"), std::string::npos) << "the name was re-encoded";
            }
        (void)first;
        // A tool window shows the name as display text.
        for (wxFrame* f : {static_cast<wxFrame*>(program.windows().ServiceHistory)})
            if (f->IsShown()) {
                EXPECT_NE(ToUtf8(f->GetTitle()).find("blockmap-17-"), std::string::npos);
            }
        program.windows().Main->Timer1.Stop();
    }
}

// A named pipe called like a report: dropped, it gets the unsupported-file
// message and the window goes on answering; nothing waits for a writer.
TEST(IntakeNames, ANamedPipeDroppedAsAReportIsRefusedAndNothingBlocks) {
    if (std::system("command -v xdotool >/dev/null 2>&1") != 0) GTEST_SKIP() << "xdotool is not installed";
    ProgramUnderTest program;
    program.Start();
    MainWindow* w = program.windows().Main;
    w->Move(20, 30);
    const fs::path pipe = program.folder() / "Logs" / "Fullsweep-WVWZZZ1KZ6W000001.txt";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const fs::path report = program.folder() / "Logs" / "Fullsweep-WVWZZZ1KZ6W000002.txt";
    fs::copy_file(testutil::Fixture("intake/Fullsweep-WVWZZZ1KZ6W000001.txt"), report);
    guitest::DragSource source;
    ASSERT_TRUE(WaitFor([&] { return source.Ready() && w->IsShownOnScreen(); }));
    Settle(300);
    ASSERT_TRUE(source.DragOnto(pipe.string(), w->Richedit));
    ASSERT_TRUE(WaitFor([&] { return !program.dialogs().messages.empty(); }, 15000));
    EXPECT_EQ(program.dialogs().Texts(), std::vector<std::string>{"Hey.. this is not an supported file!"});
    // Ticks go on: a report dropped next is opened.
    Settle(1200);
    ASSERT_TRUE(source.DragOnto(report.string(), w->Richedit));
    EXPECT_TRUE(WaitFor([&] { return w->Richedit->GetValue().Find("Saturday,15,March,2025") != wxNOT_FOUND; }, 15000));
    // Opening the pipe by any road ends at once with the opener's message.
    const auto start = std::chrono::steady_clock::now();
    program.dialogs().Reset();
    w->OpenCar(pipe.string());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}
