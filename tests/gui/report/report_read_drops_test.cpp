// A large report read beside the window while the technician drops a tool
// window's file onto the main window (a real drag through the X server): the
// read's outcome is the one it has without that drop. The tool windows write
// the shared file name and the current path as they open their files; the
// opening of the report must decode from what it took at its start.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <string>

#include <wx/tooltip.h>

#include "app/app_state.h"
#include "battery12v/battery_history_window.h"
#include "gui/harness.h"
#include "hvbattery/hv_battery_window.h"
#include "main/main_window.h"
#include "platform/wx_text.h"
#include "report/report_opening.h"
#include "viewers/service_history_window.h"

using namespace ostrevik;
using guitest::ProgramUnderTest;
using guitest::WaitFor;
namespace fs = std::filesystem;

namespace {

// A report of about `bytes` bytes: the header with its mileage, then many
// modules with many faults. Large enough to be read on the worker for a few
// seconds.
void WriteLargeReport(const fs::path& p, const std::string& vin, const std::string& mileage, size_t bytes) {
    std::string text = "Monday,14,March,2022,10:11:12:13579\r\n"
                       "Pelorn Windows Based Diagnostic Software Running on Windows 10 x64\r\n"
                       "Pelorn Version: 22.3.0.0 (x64)\r\n\r\nVIN: " +
                       vin + "   License Plate: AB12345\r\nMileage: " + mileage + "km-1000miles\r\n\r\n";
    for (int module = 0; text.size() < bytes; ++module) {
        text += std::string(77, '-') + "\r\nAddress 01: Engine (J623-CBZB)       Labels: 03F-906-070.clb\r\n"
                "   Part No SW: 03F 906 070 HB    HW: 03F 906 070 AK\r\n200 Faults Found:\r\n";
        // The field shows the first freeze frame's mileage.
        if (module == 0) text += "             Freeze Frame:\r\n                    Mileage: " + mileage + "km\r\n";
        for (int i = 0; i < 200; ++i)
            text += std::to_string(16684 + module * 200 + i) + " - Fault text of the engine module\r\n"
                    "          P0300 00 [008]\r\n";
    }
    text += std::string(77, '-') + "\r\nEnd\r\n";
    std::ofstream(p, std::ios::binary) << text;
}

// Everything the end of a read puts on the main window and into the shared
// state, by name.
std::map<std::string, std::string> Outcome(MainWindow* w) {
    const OstrevikState& st = AppState();
    std::map<std::string, std::string> o;
    const std::pair<const char*, wxTextCtrl*> fields[] = {
        {"VIN", w->_dvin},           {"make", w->_dmake},       {"model year", w->_dmyear},
        {"mileage", w->_dmileage},   {"plate", w->_dplate},     {"produced", w->_dproduced},
        {"model type", w->_dmodeltype}, {"engine", w->_dengine}, {"modules", w->_decu},
        {"fault count", w->_ddtc},   {"distributor", w->_ddistrb}};
    for (const auto& [name, control] : fields) o[name] = ToUtf8(control->GetValue());
    o["title"] = ToUtf8(w->GetTitle());
    o["status 0"] = ToUtf8(w->StatusBar1->GetStatusText(0));
    o["status 1"] = ToUtf8(w->StatusBar1->GetStatusText(1));
    o["flag hint"] = w->Image2->GetToolTip() ? ToUtf8(w->Image2->GetToolTip()->GetTip()) : "";
    o["make link"] = ToUtf8(w->_manufactorlink->GetLabel());
    o["codes listed"] = std::to_string(w->ComboBox1->GetCount());
    o["lines shown"] = std::to_string(w->Richedit->GetNumberOfLines());
    o["ShortFileName"] = st.ShortFileName;
    o["ShownScanFileName"] = st.ShownScanFileName;
    o["LoadedReportPath"] = st.LoadedReportPath;
    o["VehicleData.VIN"] = st.VehicleData.VIN.str();
    o["VehicleData.Make"] = st.VehicleData.Make.str();
    o["VehicleData.MYear"] = st.VehicleData.MYear.str();
    o["VehicleData.Engine"] = st.VehicleData.Engine.str();
    o["MakeCode"] = std::to_string(st.MakeCode);
    o["CountryName"] = st.CountryName;
    o["DtcCount"] = std::to_string(st.DtcCount);
    o["DtcList"] = std::to_string(st.DtcList.size());
    o["ModuleCount"] = std::to_string(st.ModuleCount);
    o["PartNoPrefix"] = st.PartNoPrefix;
    return o;
}

}  // namespace

TEST(ReportReadWithDrops, AToolFileDroppedDuringTheReadDoesNotChangeItsOutcome) {
    if (std::system("command -v xdotool >/dev/null 2>&1") != 0) GTEST_SKIP() << "xdotool is not installed";
    ProgramUnderTest program;
    program.Start();
    MainWindow* w = program.windows().Main;
    w->Move(0, 0);
    guitest::DragSource source;
    ASSERT_TRUE(WaitFor([&] { return source.Ready() && w->Richedit->IsShownOnScreen(); }));

    // Three cars, each with the tool file the technician drops while its
    // report is read: a battery history, a service-history map, a
    // high-voltage battery's module log.
    struct Case {
        const char* report;
        const char* vin;
        const char* mileage;
        const char* toolFixture;
        wxWindow* toolWindow;
        std::string expectedMake;
    };
    const fs::path logs = program.folder() / "Logs";
    const Case cases[] = {
        {"Fullsweep-AB12345-WAUZZZ8V5KA000017.txt", "WAUZZZ8V5KA000017", "123456",
         "battery12v/Hist-19-8U0-907-468-2023-03-14.txt", program.windows().BatteryHistory, " Audi"},
        {"LOG-CD678-TMBZZZ1Z0C2000018-02.txt", "TMBZZZ1Z0C2000018", "98765",
         "viewers/blockmap-17-5G1920640A-WVWZZZAUZKW000017.csv", program.windows().ServiceHistory, " Skoda"},
        {"Scan-EF901-WVWZZZE1ZKP012345.txt", "WVWZZZE1ZKP012345", "4321",
         "hvbattery/blockmap-8c-0Z1915910M-WVWZZZE1ZKP012345.csv", program.windows().HvBattery, " VW"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.report);
        const fs::path report = logs / c.report;
        WriteLargeReport(report, c.vin, c.mileage, 12'000'000);
        const fs::path tool = logs / fs::path(c.toolFixture).filename();
        fs::copy_file(testutil::Fixture(c.toolFixture), tool, fs::copy_options::overwrite_existing);

        // The read without a drop: what the technician must see.
        ASSERT_TRUE(source.DragOnto(report.string(), w->Richedit));
        ASSERT_TRUE(WaitFor([&] { return w->ReportReadRunning(); }, 20000)) << "the report was not read beside the window";
        ASSERT_TRUE(WaitFor([&] { return !w->ReportReadRunning(); }, 120000));
        guitest::Pump();
        const std::map<std::string, std::string> expected = Outcome(w);
        ASSERT_EQ(expected.at("VIN"), std::string(" ") + c.vin);
        ASSERT_EQ(expected.at("make"), c.expectedMake);
        ASSERT_EQ(expected.at("mileage"), std::string(c.mileage) + " km");
        ASSERT_FALSE(expected.at("model year").empty());
        program.dialogs().Reset();

        // The same report again, the tool file dropped while it is read.
        ASSERT_TRUE(source.DragOnto(report.string(), w->Richedit));
        ASSERT_TRUE(WaitFor([&] { return w->ReportReadRunning(); }, 20000));
        ASSERT_TRUE(WaitFor([&] { return source.Ready(); }));
        ASSERT_TRUE(source.DragOnto(tool.string(), w->Richedit));
        bool readRanWhenTaken = false;
        ASSERT_TRUE(WaitFor(
            [&] {
                readRanWhenTaken = w->ReportReadRunning();
                return c.toolWindow->IsShown() && AppState().ShortFileName != WithoutExtension(c.report) &&
                       AppState().ShortFileName != c.report;
            },
            20000))
            << "the tool window did not take its file";
        ASSERT_TRUE(readRanWhenTaken) << "the read had ended before the tool window took its file: the test proves nothing";
        ASSERT_TRUE(WaitFor([&] { return !w->ReportReadRunning(); }, 120000));
        guitest::Pump();
        const std::map<std::string, std::string> outcome = Outcome(w);
        for (const auto& [name, value] : expected) EXPECT_EQ(outcome.at(name), value) << name;
        EXPECT_TRUE(program.dialogs().messages.empty()) << program.dialogs().Texts().front();
        c.toolWindow->Hide();
        guitest::Pump();
    }
}
