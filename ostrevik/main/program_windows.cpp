#include "main/program_windows.h"

#include <wx/app.h>
#include <wx/stdpaths.h>
#include <wx/filename.h>

#include "battery12v/battery_history_window.h"
#include "hvbattery/hv_battery_window.h"
#include "app/app_state.h"
#include "main/send_scan_window.h"
#include "main/main_window.h"
#include "viewers/injector_code_window.h"
#include "viewers/log_analyser_window.h"
#include "viewers/adaptation_compare_window.h"
#include "viewers/service_history_window.h"
#include "platform/wx_text.h"

namespace ostrevik {

ProgramWindows& Windows() {
    static ProgramWindows forms;
    return forms;
}

void CreateProgramWindows(const std::vector<std::string>& args) {
    CreateMainWindow(args);
    CreateToolWindows();
}

void CreateMainWindow(const std::vector<std::string>& args) {
    OstrevikState& st = AppState();
    if (st.ProgramFolder.empty())
        st.ProgramFolder = ToUtf8(wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath());
    // Only the first argument is looked at.
    st.BatHistFileName = args.empty() ? std::string() : args.front();
    ProgramWindows& f = Windows();
    f.Main = new MainWindow();
    f.Main->FormCreate();
}

void CreateToolWindows() {
    ProgramWindows& f = Windows();
    f.Main->AfterShown();
    f.BatteryHistory = new BatteryHistoryWindow(f.Main);
    f.SendScan = new SendScanWindow(f.Main);
    f.InjectorCode = new InjectorCodeWindow(f.Main);
    f.LogAnalyser = new LogAnalyserWindow(f.Main);
    f.AdaptationCompare = new AdaptationCompareWindow(f.Main);
    f.ServiceHistory = new ServiceHistoryWindow(f.Main);
    f.HvBattery = new HvBatteryWindow(f.Main);
}

void StartProgramWindows(const std::vector<std::string>& args) {
    CreateMainWindow(args);
    MainWindow* main = Windows().Main;
    main->Timer1.Stop();
    main->Show();
    wxTheApp->CallAfter([main] {
        CreateToolWindows();
        main->Timer1.Start(500);
    });
}

}  // namespace ostrevik
