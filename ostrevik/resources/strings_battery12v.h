#pragma once
// The string table of the 12 V battery history window (English text set).
// UTF-8 literals; the logic converts them with Ansi() where it compares or
// stores 8-bit text. The decoding captions and hints of the records follow
// the window texts (namespaces cap and hint).

namespace ostrevik::txt::bat {

// Window, buttons and hints.
inline constexpr const char* WindowCaption = "Battery history";
inline constexpr const char* CaptionPrefix = "Battery history:";
inline constexpr const char* Help = "Help";
inline constexpr const char* OpenHistFile = "Open Hist.file";
inline constexpr const char* OpenHistFileHint = "Open Battery History file in \\Logs";
inline constexpr const char* RecordHint = "Choose Battery History Record / LifeCycleData\nYou can also use Arrow Down/Up";
inline constexpr const char* LineHint = "Choose Battery History Line\nYou can also use Arrow Down/Up";
inline constexpr const char* DaysDiffHint = "Difference between shown date and today";
inline constexpr const char* Graph = "Graph";
inline constexpr const char* GraphHint = "Click to see Graph and click again to close!";
inline constexpr const char* PrintData = "Print data";
// Stored mis-decoded in the original window definition; shown as it stands.
inline constexpr const char* GraphChoiceHint = "VÃ¦lg maks. 2 vÃ¦rdier for grafik";
inline constexpr const char* DaysSuffix = " days~";
inline constexpr const char* YearAgo = " year ago";

// The open dialog.
inline constexpr const char* OpenDialogTitle = "Find your Battery History file";
inline constexpr const char* OpenDialogFilter = "Battery historie files (*.txt)|*.txt";
inline constexpr const char* OpenDialogPattern = "Hist*.txt";
inline constexpr const char* TestOpenFailed = "Lort";

// Reading the file.
inline constexpr const char* ComponentVersion = "Component and/or Version";
inline constexpr const char* PartNumberKey = "Control Module Part Number";
inline constexpr const char* RecordWord = "Record";
inline constexpr const char* NotEnglishVersion = "Looks like History file is not made with English version!";
inline constexpr const char* NotEnglishLanguage = "Looks like History file is not english or your language";
inline constexpr const char* FallbackVehicleEnergy = "Vehicle energy balance";
inline constexpr const char* FallbackRecuperation = "Recuperation";
inline constexpr const char* FallbackAging = "Battery aging / Monthly check";
inline constexpr const char* FallbackManipulation = "Battery manipulation (e.g. charging)";
inline constexpr const char* FallbackUnknown = "Unkown";
inline constexpr const char* NoneItem = "None";

// Notes the reader writes into the memo for records it cannot keep.
inline constexpr const char* NoteRecordOutOfRange = "skipped: record numbers must be 1 to 30";
inline constexpr const char* NoteTooManyRecords = "skipped: at most 30 records are kept";
inline constexpr const char* NoteDuplicateRecord = "read again: the later record replaces the earlier";

// Decoding frame.
inline constexpr const char* NotValidStructure = "Data structure in this file is not valid, please send History file to: ";
inline constexpr const char* NoDataFor3 = "No data for 3) :";
inline constexpr const char* NoDataForRecord = "No data for this Record";
inline constexpr const char* GreyHint = "The grey fields could be interesting";
inline constexpr const char* EventDate = "´ event Date";

// Quick help: the lines in their order; an empty entry is a line with one blank.
inline constexpr const char* HelpLines[] = {
    "Quick help",
    " ",
    "» Fields with yellow background has extra information if you hover mouse over it.",
    " ",
    "» Fields with grey background means that these has data that are important for validation.",
    " ",
    "» Easy way to navigate after file is opened: <TAB> to 2). Then: <Arrow Down/Up> to choose",
    "   a LifeCycleData (Record). Then: <TAB> to 3). Then: <Arrow Down/Up> to choose line.",
    " ",
    "» If there are fields with valid data values, you can mark 1 or 2 on the right side and",
    "   Then: press [Graph]. Then: Press [Graph] again, to close the Graph display.",
    " ",
    "» Before using [Print] you have to browse through the LifeCycleData (Records) you want to print.",
    " ",
    "» Some of the important LifeCycleData (Records): 1 / 2 / 3 / 5 / 6 / 7",
    " ", " ", " ", " ", " ", " ", " ", " ", " ", " ", " ", " ", " ",
    "» There is also information about Battery history in SSP #287, #326 and #364 !",
    " ",
    "» Press [ESC] once to close this help and Press [ESC] once more to close Battery history window.",
};

// The support address that ends two decoding messages is a setting
// ("SupportEmail" in the "Software" section of ostrevik.ini); this is its default.
inline constexpr const char* SupportEmailKey = "SupportEmail";
inline constexpr const char* SupportEmailDefault = "support@kestrowe.example";

// Record names as the files write them, and the name the window shows.
struct RecordDisplayName {
    const char* inFile;
    const char* shown;
};
inline constexpr RecordDisplayName RecordDisplayNames[13] = {
    {"No-load voltage underranging", "No-load voltage under ranging"},
    {"No-load current overranging", "No-load current over ranging"},
    {"Shut-off stage history", "Shut-off stage history"},
    {"Battery change history", "Battery change history"},
    {"Energy-critical vehicle states", "Energy-critical vehicle states (shutdowns)"},
    {"Energy balances (last 10 trips)", "Energy balances (last 5/20 trips)"},
    {"Energy balances (last 10 standing times)", "Energy balances (last 5/20 standing times)"},
    {"Dynamic energy management", "Dynamic energy management"},
    {"Start-Stop", "Start-Stop"},
    {"Sporadic alternator faults", "Sporadic alternator faults"},
    {"Small battery for hybrid vehicle", "Small battery for hybrid vehicle"},
    {"Vehicle energy balance", "Vehicle energy balance"},
    {"Watchdog - Wake-Up Monitor (WUM)", "Watchdog - Wake-Up Monitor (WUM)"},
};
// Data type 2 shows the hybrid record under this name.
inline constexpr const char* HybridRecordType2 = "Vehicle energy balance";

// Captions of the decoded rows.
namespace cap {
inline constexpr const char* DateTimeSec = "Date Time 24h [YYYY-MM-DD,HH:MM:SS]";
inline constexpr const char* DateTimeMin = "Date Time 24h [YYYY-MM-DD-HH:MM]";
inline constexpr const char* VehicleMileageKm = "Vehicle mileage [Km]";
inline constexpr const char* MileageKm = "Mileage [km]";
inline constexpr const char* Unknown = "Unknown";
inline constexpr const char* R1Type0Row2 = "Amount of time battery voltage was below the 12.5 V min. threshold [h]";
inline constexpr const char* R1Type0Row4 = "Total time the 12.5 V minimum voltage threshold was infringed [h]";
inline constexpr const char* R2Type0Row2 = "Amount of time battery voltage was below the 12.2 V min. threshold [h]";
inline constexpr const char* R2Type0Row4 = "Total time the 12.2 V minimum voltage threshold was infringed [h]";
inline constexpr const char* R3Type0Row2 = "Amount of time battery voltage was below the 11.5 V min. threshold [h]";
inline constexpr const char* R3Type0Row4 = "Total time the 11.5 V minimum voltage threshold was infringed [h]";
inline constexpr const char* R4Type0Row2 = "Amount of time the Quiescent current was above 50 mA [h]";
inline constexpr const char* R4Type0Row4 = "Total time the Quiescent current was above 50 mA [h]";
inline constexpr const char* R5Type0Row2 = "Amount of time the Quiescent current was above 1 A [h]";
inline constexpr const char* R5Type0Row4 = "Total time the Quiescent current was above 1 A [h]";
inline constexpr const char* DurationBelow125 = "Duration below the limit 12.5 V [h]";
inline constexpr const char* DurationBelow122 = "Duration below the limit 12.2 V [h]";
inline constexpr const char* DurationBelow115 = "Duration below the limit 11.5 V [h]";
inline constexpr const char* BatterySequentialNumber = "Battery sequential number [#]";
inline constexpr const char* TotalBelow125 = "Total time amount where quiescent voltage is below 12.5 V [h]";
inline constexpr const char* TotalBelow122 = "Total time amount where quiescent voltage is below 12.2 V [h]";
inline constexpr const char* TotalBelow115 = "Total time amount where quiescent voltage is below 11.5 V [h]";
inline constexpr const char* TotalBelow116 = "Total time amount where quiescent voltage is below 11.6 V [h]";
inline constexpr const char* TotalAllRegistrations = "Total time for all registrations [h]";
inline constexpr const char* R1Info1 = "INFO: History data are saved for this Record when:";
inline constexpr const char* R1Info2 = "» Term.15 (Ignition) is ON for min. 2 hours.";
inline constexpr const char* R1Info3 = "» CAN Comfort in sleep mode.";
inline constexpr const char* R1Info4 = "» Current consumption less than 100 mA.";
inline constexpr const char* R2Info1 = "INFO: History data are saved for this Record when:";
inline constexpr const char* R2Info2 = "» Term.15 (Ignition) is OFF for min. 2 hours.";
inline constexpr const char* R2Info3 = "» CAN Comfort in sleep mode.";
inline constexpr const char* R2Info4 = "» Current consumption is higher than 50 mA.";
inline constexpr const char* CycleCounter = "Cycle-Counter (Number of terminal 15 cycles ?)";
inline constexpr const char* NoLoadInstances = "Total number of no-load voltage under ranging instances [counts]";
inline constexpr const char* StandingTimeRegulation = "Standing time to standingtimeregulation ending OR Voltage lower 9.6V [h]";
inline constexpr const char* MeanDischarge = "Mean total discharge during shut-off stage [A]";
inline constexpr const char* QuiescentTooHigh = "Total time quiescent current too high [h]";
inline constexpr const char* LatestIncreasedQuiescent = "Amount of time for latest period of increased quiescent current [h]";
inline constexpr const char* ActualSocQe = "Actual State Of Charge (Qe) [Ah]";
inline constexpr const char* AvgQuiescentLastStand = "Average Quiescent current last stand time [A]";
inline constexpr const char* ActivationOfLights = "Activation of lights [x]";
inline constexpr const char* CarStatus = "Car status [1:ON]";
inline constexpr const char* GearSelectorP = "Gear selector in position P [0:Yes / 1:No]";
inline constexpr const char* GearSelected = "Gear selected (Automatic position not equal to P) [#]";
inline constexpr const char* ChargingAtIncreased = "Charging at the time of increased quiescent current was recorded [h]";
inline constexpr const char* RegisteredQuiescentmA = "Registered quiescent current [mA]";
inline constexpr const char* AverageTotalCurrent = "Average total current [A]";
inline constexpr const char* ActualBatteryCurrent = "Actual Battery current at time for this registration (Max 99.99) [A]";
inline constexpr const char* SocPercent = "State Of Charge (SOC) [%]";
inline constexpr const char* BatteryResistance = "Battery resistance (Ri) [mOhm]";
inline constexpr const char* EnergyThroughput = "Energy CAPACITY (Throughput) for Battery lifetime [Ah]";
inline constexpr const char* EnergyBalance = "Energy balance [Ah]";
inline constexpr const char* TimeIgnitionOn = "Time with Ign. ON (Engine OFF) [h]";
inline constexpr const char* TimeCanAlive = "Time hours CAN data-bus connected / alive [h]";
inline constexpr const char* StandingTimeMax = "Standing time (max 999.9 h/41 days) - start time is at line 1 [h]";
inline constexpr const char* CanOnOffCycles = "CAN databus ON/OFF cycles (Active / Not active) [#]";
inline constexpr const char* Terminal15Cycles = "Number of terminal 15 (Ignition) ON/OFF cycles [#]";
inline constexpr const char* BreakdownEntries = "Number of breakdown entries (Liegenbleiber) [#]";
inline constexpr const char* ChangedBatteries = "Number of changed batteries [#]";
inline constexpr const char* ShutOffLevel = "Shut-off level [#]";
inline constexpr const char* ShutOffAuxHeaterBem = "Shut-off Aux heater BEM [0:Yes / 1:No ?]";
inline constexpr const char* AuxHeater = "Aux heater [0:OFF / 1:ON]";
inline constexpr const char* RmsStep = "RMS step / function [?]";
inline constexpr const char* AuxHeaterProhibition = "Prohibition against connection of Aux. heater [0/1]";
inline constexpr const char* Kl15Recommendation = "Kl.15 (Ign.) - Recommendation on current disruption [0/1]";
inline constexpr const char* ChargingAtDisruption = "Registered charging at current disruption [Ah]";
inline constexpr const char* ShutOffReasonBem = "Shut-off reason from BEM [#]";
inline constexpr const char* BatteryPartNumber = "Battery part number [11 digit]";
inline constexpr const char* BatteryCapacity = "Battery capacity size [Ah]";
inline constexpr const char* ManufacturerNumber = "Manufacturer number [3 digit]";
inline constexpr const char* BatterySerialNumber = "Battery serial number [10 digit]";
inline constexpr const char* BalanceFromNew = "[10000] is start from NEW - Energy BALANCE for Battery lifetime [Ah]";
inline constexpr const char* Temperature45to60 = "Battery temperature hours exceeded: 45.0...60.0°C [h]";
inline constexpr const char* Temperature60to75 = "Battery temperature hours exceeded: 60.0...75.0°C [h]";
inline constexpr const char* Temperature75 = "Battery temperature hours exceeded: >=75.0°C [h]";
inline constexpr const char* RecuperationOverrun = "Recuperation overrun time 14.5V for last trip [sec.]";
inline constexpr const char* BatteryTechnology = "Battery Technology";
inline constexpr const char* TemperatureStep1 = "Total time amount for battery temperature Step 1 [h]";
inline constexpr const char* TemperatureStep2 = "Total time amount for battery temperature Step 2 [h]";
inline constexpr const char* TemperatureStep3 = "Total time amount for battery temperature Step 3 [h]";
inline constexpr const char* EnergyBalanceForBattery = "Energy BALANCE for Battery [Ah]";
inline constexpr const char* AvgTotalCurrentLastStand = "Average total current last stand time [A]";
inline constexpr const char* TransitionsCanOffOn = "Transitions CAN databus OFF/ON cycles (Not active > Active) [#]";
inline constexpr const char* TransitionsStartingAbility = "Transitions in the starting ability, Yes/No [#]";
inline constexpr const char* QuiescentCalculated = "Quiescent current calculated [A]";
inline constexpr const char* TotalCurrentCalculated = "Total current calculated [A]";
inline constexpr const char* ActualVoltage = "Actual voltage [V]";
inline constexpr const char* EnergyBalanceUntilNoStart = "Energy balance for standing phase until start is not possible [Ah]";
inline constexpr const char* StandingImmobilization = "Standing time (Immobilization) for car [h]";
inline constexpr const char* TransitionsTerminal15 = "Transitions number of terminal 15 (Ignition) OFF > ON cycles [#]";
inline constexpr const char* TransitionsStartAbility = "Transitions start ability Yes > No [#]";
inline constexpr const char* ReasonForRegistration = "Reason for registration [#]";
inline constexpr const char* CanActive = "CAN active [0:No / 1:Yes]";
inline constexpr const char* IgnitionActive = "Ignition (term. 15) active [0:No / 1:Yes]";
inline constexpr const char* DurationTerm15Active = "Duration with term.15 (Ign.) active [h]";
inline constexpr const char* DurationCanActive = "Duration with CAN Bus active [h]";
inline constexpr const char* TransitionsVoltageLimit = "Transitions voltage limit Yes > No [#]";
inline constexpr const char* AvgQuiescentLastStandmA = "Average Quiescent current last stand time [mA]";
inline constexpr const char* RegisteredChargingQe = "Registered charging (Qe) - At time for registration [Ah]";
inline constexpr const char* EnergyBalanceThisStanding = "Energy balance for this standing phase [Ah]";
inline constexpr const char* VehicleBusStatus = "Vehicle BUS-status [Hex]";
inline constexpr const char* CanWakeUps = "Number of CAN data-bus wake-ups [counts]";
inline constexpr const char* StandingTimeHours = "Standing time hours [h]";
}  // namespace cap

// Hints of the decoded rows: lines joined by CR LF.
namespace hint {
inline constexpr const char* LightsHint6 =
    "1-x-x-x-x-x = Hazard warning" "\r\n"
    "x-1-x-x-x-x = One side Parking lights" "\r\n"
    "x-x-1-x-x-x = Parking lights" "\r\n"
    "x-x-x-1-x-x = Low beam headlight" "\r\n"
    "x-x-x-x-1-x = Front Fog light" "\r\n"
    "x-x-x-x-x-1 = High beam headlight";
inline constexpr const char* LightsHint7 =
    "1-x-x-x-x-x-x = Parking heater" "\r\n"
    "x-1-x-x-x-x-x = Hazard warning" "\r\n"
    "x-x-1-x-x-x-x = One side Parking lights" "\r\n"
    "x-x-x-1-x-x-x = Parking lights" "\r\n"
    "x-x-x-x-1-x-x = Low beam headlight" "\r\n"
    "x-x-x-x-x-1-x = FrontFoglight" "\r\n"
    "x-x-x-x-x-x-1 = High beam headlight";
inline constexpr const char* CarStatusHint7 =
    "1-x-x-x-x-x-x = Hazard warning ON" "\r\n"
    "x-1-x-x-x-x-x = Parking light ON" "\r\n"
    "x-x-1-x-x-x-x = Position light ON" "\r\n"
    "x-x-x-1-x-x-x = Driving light ON" "\r\n"
    "x-x-x-x-1-x-x = Terminal S ON" "\r\n"
    "x-x-x-x-x-1-x = Trailer ON" "\r\n"
    "x-x-x-x-x-x-1 = Charging connector ON";
inline constexpr const char* CarStatusHint16 =
    "x-x-x-x-1-x-x-x-x-x-x-x-x-x-x-x = Status Ign Off and Selector lever lock power On" "\r\n"
    "x-x-x-x-x-1-x-x-x-x-x-x-x-x-x-x = Status at least 1 controller active" "\r\n"
    "x-x-x-x-x-x-1-x-x-x-x-x-x-x-x-x = Diagnostics On" "\r\n"
    "x-x-x-x-x-x-x-1-x-x-x-x-x-x-x-x = Vehicle speed above 0 km/h" "\r\n"
    "x-x-x-x-x-x-x-x-1-x-x-x-x-x-x-x = Gear selection NOT P" "\r\n"
    "x-x-x-x-x-x-x-x-x-1-x-x-x-x-x-x = Charge connector installed" "\r\n"
    "x-x-x-x-x-x-x-x-x-x-1-x-x-x-x-x = Trailer connected" "\r\n"
    "x-x-x-x-x-x-x-x-x-x-x-1-x-x-x-x = Kl. S On" "\r\n"
    "x-x-x-x-x-x-x-x-x-x-x-x-1-x-x-x = Driving light On" "\r\n"
    "x-x-x-x-x-x-x-x-x-x-x-x-x-1-x-x = Positionlight On" "\r\n"
    "x-x-x-x-x-x-x-x-x-x-x-x-x-x-1-x = Parkinglight On" "\r\n"
    "x-x-x-x-x-x-x-x-x-x-x-x-x-x-x-1 = Hazard warning ON";
inline constexpr const char* BatteryCodeHint =
    "PR-J0A = 36Ah 175A" "\r\n"
    "PR-J1P = 44Ah 220A" "\r\n"
    "PR-J2S = 51Ah 280A" "\r\n"
    "PR-J0H = 58Ah 340A AGM" "\r\n"
    "PR-J0S = 59Ah 320A" "\r\n"
    "PR-J1L = 60Ah 280A" "\r\n"
    "PR-J0N = 61Ah 330A" "\r\n"
    "PR-J2D = 68Ah 380A AGM" "\r\n"
    "PR-J0T = 69Ah 360A" "\r\n"
    "PR-J0L = 70Ah 340A" "\r\n"
    "PR-J0V = 70Ah 400A" "\r\n"
    "PR-J1D = 72Ah 380A" "\r\n"
    "PR-J1N = 75Ah 420A AGM" "\r\n"
    "PR-JE4 = 79Ah 420A EFB" "\r\n"
    "PR-J0R = 80Ah 380A" "\r\n"
    "PR-J2T = 85Ah 450A" "\r\n"
    "PR-J1V = 85Ah 480A" "\r\n"
    "PR-J0B = 92Ah 520A AGM" "\r\n"
    "PR-J0K = 93Ah 520A EFB" "\r\n"
    "PR-J1U = 95Ah 450A" "\r\n"
    "PR-J0P = 105Ah 580A AGM" "\r\n"
    "PR-J0Z = 110Ah 520A" "\r\n"
    "PR-J2V = 115Ah 600A";
inline constexpr const char* BatteryPartNumberHint =
    "36 Ah = 000915105DN" "\r\n"
    "44 Ah = 000915105DB" "\r\n"
    "51 Ah = 000915105DC (WET)" "\r\n"
    "58 Ah = 000915105CB (AGM)" "\r\n"
    "59 Ah = 000915105EB / JZW915105AB (EFB)" "\r\n"
    "61 Ah = 000915105DE / 8K0915105G (WET)" "\r\n"
    "68 Ah = 000915105CC / 8W0915105 (AGM)" "\r\n"
    "69 Ah = 000915105EC (EFB)" "\r\n"
    "70 Ah = 000915105DF /  000915105FC / 1J0915105AE / 4F0915105A / 8K0915105C / JZW915105AC (EFB)" "\r\n"
    "72 Ah = 000915105DG" "\r\n"
    "75 Ah = 000915105CD / 1K0915181H / 3D0915105H (AGM)" "\r\n"
    "79 Ah = 000915105ED" "\r\n"
    "80 Ah = 000915105AG / 000915105DH / 4F0915105B / 4FD915105 / 8KD915105 / 8K0915105D" "\r\n"
    "92 Ah = 000915105CE / 4F0915105E / 5GM915105T / 8K0915105K (AGM)" "\r\n"
    "93 Ah = 000915105EE" "\r\n"
    "95 Ah = 000915105DK / 4F0915105C / 8K0915105E" "\r\n"
    "105 Ah = 000915105CF / 4L0915105 (AGM)" "\r\n"
    "110 Ah = 000915105AK / 000915105DL / 4E0915105A / 4F0915105D / 8K0915105A / 8KD915105F" "\r\n"
    "115 Ah = 000915105DM / 4H0915105";
inline constexpr const char* BatteryMakerHint =
    "5DO  = JFF/Baoding" "\r\n"
    "5D0  = JFF/Baoding" "\r\n"
    "BA2  = Banner" "\r\n"
    "EPN  = East Penn" "\r\n"
    "JCB = JCI (Johnson Controls)" "\r\n"
    "MLA = Moll" "\r\n"
    "TU3 = Exide" "\r\n"
    "UM5  = Akuma" "\r\n"
    "VAO  = Varta" "\r\n"
    "VA0  = Varta" "\r\n"
    "EMC  = Clarios" "\r\n"
    "AYO  = Lithium FeP";
inline constexpr const char* ThroughputWearHint =
    "Standard info, is that Battery is worn if this value is 60% of line 6" "\r\n"
    "Unconfirmed indication of a worn battery, were it may be worn:" "\r\n"
    "68 Ah = Ri 9 ohm / Energy capacity: 20400" "\r\n"
    "75 Ah = Ri 8 ohm / Energy capacity: 22500" "\r\n"
    "80 Ah = Ri 9 ohm / Energy capacity: 8000" "\r\n"
    "92 Ah = Ri 7 ohm / Energy capacity: 27600" "\r\n"
    "95 Ah = Ri 8 ohm / Energy capacity: 9500" "\r\n"
    "105 Ah = Ri 6.2 ohm / Energy capacity: 31500" "\r\n"
    "110 Ah = Ri 7.0 ohm / Energy capacity: 11000" "\r\n"
    "For Ri ohm, check direct in measurement values or maybe Record 5";
inline constexpr const char* TemperatureHint60 =
    "Unconfirmed indication of a worn battery:" "\r\n"
    "Battery may be worn out after 400 hours between 60.0-75.0 °C";
inline constexpr const char* TemperatureHint75 =
    "Unconfirmed indication of a worn battery:" "\r\n"
    "Battery may be worn out after 100 hours above 75.0 °C";
inline constexpr const char* WearHint122 =
    "Unconfirmed indication of a worn battery:" "\r\n"
    "Battery may be worn out after 3000 hours below 12.2 V" "\r\n"
    "" "\r\n"
    "If this is a new car not delivered and Record 3 - Line 2 (shut-off level) is \"T\"" "\r\n"
    "then battery must be charged if this field >175 hours";
inline constexpr const char* WearHint115 =
    "Unconfirmed indication of a worn battery:" "\r\n"
    "Battery may be worn out after 300 hours below 11.5 V" "\r\n"
    "" "\r\n"
    "If this is a new car not delivered and Record 3 - Line 2 (shut-off level) is \"T\"" "\r\n"
    "then battery must be charged if this field >75 hours";
inline constexpr const char* TechnologyHint =
    "1 = AGM Battery" "\r\n"
    "2 = ?" "\r\n"
    "3 = ?" "\r\n"
    "7 = EFB Battery";
inline constexpr const char* ShutOffReasonHint =
    "0 = Cause is current" "\r\n"
    "1 = State Of Charge too low and/or battery Ri" "\r\n"
    "       too high and/or loss capacity Qv too high" "\r\n"
    "2 = Start critical voltage with >12 A current load" "\r\n"
    "3 = Stage 1 + 2 together" "\r\n"
    "4 = State of charge <30 %" "\r\n"
    "5 = Stage 1 + 4 together" "\r\n"
    "6 = Stage 2 + 4 together" "\r\n"
    "7 = Stage 1 + 2 + 4 together";
inline constexpr const char* ShutOffLevel0 =
    "Shut-off level 0:" "\r\n"
    "No limitation of the electrical consumers.";
inline constexpr const char* ShutOffLevel1 =
    "Shut-off level 1:" "\r\n"
    "Some limitation of the electrical consumers.";
inline constexpr const char* ShutOffLevel2 =
    "Shut-off level 2:" "\r\n"
    "Infotainment and phone disconnection";
inline constexpr const char* ShutOffLevel3 =
    "Shut-off level 3:" "\r\n"
    "Many controllers are disconnected now.";
inline constexpr const char* ShutOffLevel4 =
    "Shut-off level 4/T:" "\r\n"
    "Transport mode active.";
inline constexpr const char* ShutOffLevel7 =
    "Shut-off level 7:" "\r\n"
    "Quick-quiescent current measurement is started (Adaptation channel 3).";
inline constexpr const char* ShutOffStage1 =
    "1 Restricted functions:" "\r\n"
    "-Ambient lighting" "\r\n"
    "-Window lifters" "\r\n"
    "-Interior lighting" "\r\n"
    "-Boot lighting" "\r\n"
    "-Reading lights" "\r\n"
    "-Roller blind" "\r\n"
    "-Sun roof control" "\r\n"
    "-Front seat adjusters" "\r\n"
    "-Boot power latch" "\r\n"
    "Functions not available:" "\r\n"
    "-Coming Home" "\r\n"
    "-Main beam" "\r\n"
    "-Footwell lighting" "\r\n"
    "-Interior mirror" "\r\n"
    "-Air conditioner" "\r\n"
    "-Leaving Home" "\r\n"
    "-Steering wheel heater" "\r\n"
    "-Proximity sensors" "\r\n"
    "-Fog lights" "\r\n"
    "-Headlight washer system" "\r\n"
    "-Mirror fold function" "\r\n"
    "-Mirror heating" "\r\n"
    "-Daylight driving lights" "\r\n"
    "-Washer fluid heating" "\r\n"
    "-Ext. door handle illumination" "\r\n"
    "-Door power latches";
inline constexpr const char* ShutOffStage2 =
    "2 Restricted functions:" "\r\n"
    "-Window lifters" "\r\n"
    "-Sun roof control" "\r\n"
    "-Radio clock" "\r\n"
    "-Front seat adjusters" "\r\n"
    "Functions not available:" "\r\n"
    "-Coming Home" "\r\n"
    "-Main beam" "\r\n"
    "-Footwell lighting" "\r\n"
    "-Interior mirror" "\r\n"
    "-Air conditioner" "\r\n"
    "-Trunk lighting" "\r\n"
    "-Leaving Home" "\r\n"
    "-Steering wheel heater" "\r\n"
    "-Reading lights" "\r\n"
    "-MMI folding (only Audi A8 2003>)" "\r\n"
    "-Proximity sensors" "\r\n"
    "-Fog lights" "\r\n"
    "-Tyre pressure monitor receiver" "\r\n"
    "-Roller blind" "\r\n"
    "-Headlight washer system" "\r\n"
    "-Mirror folding" "\r\n"
    "-Mirror heating" "\r\n"
    "-Daylight driving lights" "\r\n"
    "-Door power latches" "\r\n"
    "-All infotainment components except telematics" "\r\n"
    "-Ambient lighting";
inline constexpr const char* ShutOffStage3 =
    "3 Restricted functions:" "\r\n"
    "-Reading lights" "\r\n"
    "-Sun roof control" "\r\n"
    "-Radio clock" "\r\n"
    "-Seat adjusters (only manual mode possible)" "\r\n"
    "Functions not available:" "\r\n"
    "-Main beam" "\r\n"
    "-Footwell lighting" "\r\n"
    "-Interior mirror" "\r\n"
    "-Air conditioner" "\r\n"
    "-Trunk lighting" "\r\n"
    "-Coming Home" "\r\n"
    "-Leaving Home" "\r\n"
    "-Window lifters" "\r\n"
    "-Interior lighting" "\r\n"
    "-Fingerprint functions" "\r\n"
    "-Radio remote control" "\r\n"
    "-MMI open/close" "\r\n"
    "-Proximity sensors" "\r\n"
    "-Fog lights" "\r\n"
    "-Tyre pressure monitor receiver" "\r\n"
    "-Roller blind" "\r\n"
    "-Headlight washer system" "\r\n"
    "-Mirror folding" "\r\n"
    "-Mirror heating" "\r\n"
    "-Daylight driving lights" "\r\n"
    "-Door power latches" "\r\n"
    "-All infotainment components except telematics" "\r\n"
    "-Ambient lighting";
inline constexpr const char* ShutOffStage4 =
    "Unknown";
inline constexpr const char* ShutOffStage5 =
    "5 Shut-off stage for auxiliary heater:" "\r\n"
    "If this shut-off stage is activated, the auxiliary heater has following restrictions:" "\r\n"
    "Fans and glow plugs remain in operation for max. 1 hour" "\r\n"
    "As shut-off stage 5 is only set when shut-off stages 1 + 2 have been passed," "\r\n"
    "all consumer restrictions for stages 1 and 2 are also active.";
inline constexpr const char* ShutOffStage6 =
    "Below a specific battery charge level" "\r\n"
    "the control units only remain \"awake\" briefly." "\r\n"
    "This function is only activated in response to wake-up events" "\r\n"
    "(such as a door handle being activated) for the CAN/Most bus";
inline constexpr const char* Unknown =
    "Unknown";
}  // namespace hint

inline constexpr const char* DataMissing = "Data is missing for this file, please send History file and Fullsweep to: ";

}  // namespace ostrevik::txt::bat
