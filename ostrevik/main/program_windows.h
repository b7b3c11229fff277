#pragma once
#include <string>
#include <vector>
// The eight window instances, created once at start in this order and kept
// for the whole run. Windows reach each other only through here.
namespace ostrevik {

class MainWindow;
class BatteryHistoryWindow;
class SendScanWindow;
class InjectorCodeWindow;
class LogAnalyserWindow;
class AdaptationCompareWindow;
class ServiceHistoryWindow;
class HvBatteryWindow;

struct ProgramWindows {
    MainWindow* Main = nullptr;
    BatteryHistoryWindow* BatteryHistory = nullptr;
    SendScanWindow* SendScan = nullptr;
    InjectorCodeWindow* InjectorCode = nullptr;
    LogAnalyserWindow* LogAnalyser = nullptr;
    AdaptationCompareWindow* AdaptationCompare = nullptr;
    ServiceHistoryWindow* ServiceHistory = nullptr;
    HvBatteryWindow* HvBattery = nullptr;
};

ProgramWindows& Windows();

// Creates the eight windows in the program's order; the main window is shown
// by the caller. `args` are the command-line arguments after the program name.
void CreateProgramWindows(const std::vector<std::string>& args);
// The same in two steps, so that the main window can be shown before the
// seven tool windows are made: the main window first, then its warning-lamp
// picture and the others in their order.
void CreateMainWindow(const std::vector<std::string>& args);
void CreateToolWindows();
// The program's start: the main window made and shown, and the tool windows
// made in the event loop's first turn after it, before the main window's
// timer hands any file to one of them.
void StartProgramWindows(const std::vector<std::string>& args);

}  // namespace ostrevik
