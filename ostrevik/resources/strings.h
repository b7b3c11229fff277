#pragma once
// The string table of the English text set: the user-visible texts of the
// main window and the texts several windows share. Each tool window keeps its
// own texts in a strings_<area>.h beside this file. Texts are UTF-8 literals;
// the logic converts them with Ansi() where it compares or stores 8-bit text.
#include <array>

namespace ostrevik::txt {

// Shared by several windows.
inline constexpr const char* NoFullsweepFound = "No Fullsweep file is found!";
inline constexpr const char* CancelEsc = "Cancel [ESC]";
inline constexpr const char* NoFullsweepChosen = "You have not chosen any Fullsweep file";
inline constexpr const char* Unit = "Unit";
inline constexpr const char* ServiceHistory = "Service History";
inline constexpr const char* Unknown = "Unknown";

// Program and main window.
inline constexpr const char* AppTitle = "Fullsweep info";
inline constexpr const char* MainCaption = "Pelorn® Fullsweep / Ostrevik - Version 26.03.0 / F1 = Help";
inline constexpr const char* SearchDtc = " Search DTC";
inline constexpr const char* ChooseSearchJob = " Choose Search Job";
inline constexpr std::array<const char*, 3> SearchJobs = {" Abbreviations", " Kestrowe Forum, Wiki, etc.",
                                                          " In Fullsweep file(s)"};
inline constexpr const char* ModelYear = "Model Year";
inline constexpr const char* StatusF1 = " You can press F1 for help";
inline constexpr const char* MenuCopyMarked = "Copy marked";
inline constexpr const char* MenuDeleteMarked = "Delete marked";
inline constexpr const char* MenuSelectAll = "Select all";
inline constexpr const char* MenuOrganize = "Organize fullsweep files";
inline constexpr const char* MenuPrintScan = "Print scan";
inline constexpr const char* MenuPrintScreen = "Print screen";
inline constexpr const char* MenuFaultStatus = "Fault Status";
inline constexpr const char* MenuFaultPriority = "Fault Priority";
inline constexpr const char* MenuPasteAdaptation = "Insert (Paste) 2 UDS adaptation files";
inline constexpr const char* Sendscan = "Sendscan";
inline constexpr const char* BHistory = "B. history";
inline constexpr const char* SearchAbbreviation = "Search abbreviation";
inline constexpr const char* SupportTips = "Pelorn support tips";
inline constexpr const char* Shop = "Shop";
inline constexpr const char* SysAbout = "&About...";
inline constexpr const char* SysInjectorCoding = "&CFW Injector coding";
inline constexpr const char* SysAnalyzeLogs = "&Analyze coding and adaptation log files";

// Labels of the vehicle group.
inline constexpr const char* LblLocation = "Location:";
inline constexpr const char* LblHp = "Hp.";
inline constexpr const char* LblEngine = "Engine";
inline constexpr const char* LblMake = "Make:";
inline constexpr const char* LblPlate = "Licenseplate:";
inline constexpr const char* LblModelYear = "Modelyear:";
inline constexpr const char* LblMileage = "Mileage";
inline constexpr const char* LblModelType = "Modeltype:";
inline constexpr const char* LblModel = "Model:";
inline constexpr const char* LblVariant = "Variant:";
inline constexpr const char* LblPlatform = "Platform:";

// Fallback captions of the link buttons.
inline constexpr const char* Knap1Fallback = "Partslink";
inline constexpr const char* Knap2Fallback = "";
inline constexpr const char* Knap3Fallback = "Click to open Bugatti homepage";
inline constexpr const char* KnapNotDefined = "Not defined";

// Hints.
inline constexpr const char* HintExternalLinks = "External links";
inline constexpr const char* HintShop = "Open shop for Pelorn Fullsweep producer";
inline constexpr const char* HintStartPelorn = "Start Pelorn";
inline constexpr const char* HintBatHist = "Click here to start loading and analysis\nof battery history files saved with Pelorn";
inline constexpr const char* HintSendscan = "Click here for quick and easy\nsending 1 or up to 5 Fullsweep(s) to Brondel";
inline constexpr const char* HintManufactorLink = "Click to open Kestrowe";
inline constexpr const char* HintManufactorLinkUS = "Click to open Kestrowe Wiki";
inline constexpr const char* HintDistributor = "Double-click to go to this Pelorn distributor homepage";
inline constexpr const char* HintEcu = "Maximum ECUs read in Fullsweeps is now 54\nCan you beat that please send the Fullsweep ;)";
inline constexpr const char* HintEngine = "Double-click to open wiki enginetype homepage,\nor enter Engine code and press TAB";
inline constexpr const char* HintCopyData = "Double-click to copy data";
inline constexpr const char* HintMileage = "Double-click to change from km to miles and again back";
inline constexpr const char* HintPower = "Double-click to change from Hp to kW and again back";
inline constexpr const char* HintProduced = "Double-click to open assembly plant location in Google maps";
inline constexpr const char* HintSearch = "Enter the search string for searching text in choosen Search Job";
inline constexpr const char* HintVin = "Double-click to copy VIN";
inline constexpr const char* HintSfd = "Controllers that use SFD\nDouble-click to copy data";
inline constexpr const char* HintSfdLabel = "Total number Controllers that use SFD";
inline constexpr const char* HintMil = "Controllers with MIL On\nDouble-click to copy data";
inline constexpr const char* HintDtcList = "Choose DTC to link to Kestrowe Wiki";
inline constexpr const char* HintFoundFiles = "Choose one of the file(s) found";
inline constexpr const char* HintModelYear = "Here you find Year for digit 10 in VIN";
inline constexpr const char* HintStatusBar = "Click to open Fullsweep in your text program";
inline constexpr const char* HintTree = "Choose car for which you want to find Fullsweep\n(If you have used Rightclick first)";
inline constexpr const char* HintReportView =
    "-Drag and drop an Fullsweep here.\n"
    "-Support: Fullsweep*.txt, blockmap-19/8C *.csv for electric/hybrid,\n"
    "-blockmap-17+adpmap-09 *.csv for older.\n"
    "-Double click to change height.";
// The plate field's hint: only the Danish text set has one.
inline constexpr const char* HintPlate = "";

// The settings file could not be written at close.
inline constexpr const char* SettingsNotSaved = "The settings could not be saved to ";

}  // namespace ostrevik::txt
