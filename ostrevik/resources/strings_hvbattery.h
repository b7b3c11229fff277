#pragma once
// The string table of the high-voltage battery window (English text set).
// UTF-8 literals; the logic converts them with Ansi() where it stores 8-bit text.
namespace ostrevik::txt::hv {

inline constexpr const char* DesignCaption = "HV Battery information";

// Column titles and labels set when the window is shown.
inline constexpr const char* LUnit = "Unit";
inline constexpr const char* LBatPart = "Part no.";
inline constexpr const char* LBatType = "Bat.type";
inline constexpr const char* LBatSerial = "Serial no.";
inline constexpr const char* LExplanation = "Explanation";
inline constexpr const char* LCalctext = "Text";
inline constexpr const char* LValue = "Value";
inline constexpr const char* LBatsize = "HV Battery size kWh netto";
inline constexpr const char* LHVContent = "HV Battery max content";
inline constexpr const char* LIDE01838 = "Battery temperature";
inline constexpr const char* LMAS07804 = "Pump speed for HV Battery coolant pump";
inline constexpr const char* LMAS07823 = "PTC heater for HV Battery";
inline constexpr const char* LIDE01021 = "HV battery current consumption";
inline constexpr const char* LIDE01839 = "% HV Battery level SOC";
inline constexpr const char* LMAS06761 = "Sum of all Battery cells";
inline constexpr const char* LIDE06346 = "HV Battery";
inline constexpr const char* LIDE11799 = "Min. discharge voltage [V]";
inline constexpr const char* LIDE11801 = "Max. charging voltage [V]";
inline constexpr const char* LIDE06948 = "HV battery specified mode";
inline constexpr const char* LMAS16744IDE01839 = "V Battery level SOC";
inline constexpr const char* LMaxDcW = "Currently chargemax [W]";
inline constexpr const char* LIDE01036MAS01375 = "HV Bat. history data charge";
inline constexpr const char* LIDE01036MAS01376 = "HV Bat. history data discharge";
inline constexpr const char* LIDE08217MAS01234 = "Maximum cell voltage";
inline constexpr const char* LIDE08218MAS01234 = "Minimum cell voltage";
inline constexpr const char* LMAS04721MAS02985 = "Minimum cell charge level value";
inline constexpr const char* LMAS04722MAS02985 = "Maximum cell charge level value";
inline constexpr const char* LIDE01028MAS01422 = "Intake air temperature of HV battery";
inline constexpr const char* LIDE01028MAS01423 = "Exhaust air temperature of HV battery";
inline constexpr const char* LCellDiff = "Max. cell diff.(<30mV)[mV]";
inline constexpr const char* LCellDiffPct = "Cell difference in [%]";
inline constexpr const char* LCellVArr = "Mean calc.cell voltage[mV]";
inline constexpr const char* LDCchargeMin = "DC charge/min. [kWh]";

// Fixed captions of the window definition.
inline constexpr const char* CellNo = "Cell#";
inline constexpr const char* SensorNo = "Sensor#";
inline constexpr const char* EnergyInformation = "Energy information";
inline constexpr const char* Loss = "Loss:";
inline constexpr const char* NoBatCell = "Number of bat.cells";
inline constexpr const char* QuicktestTitle = "Batterie Health Quicktest";
inline constexpr const char* TotalCharged = "Total charged energy";
inline constexpr const char* StoredDc = "Stored DC energy";
inline constexpr const char* ShareStoredDc = "Share of stored DC energy";
inline constexpr const char* Pilotline = "Pilotline";
inline constexpr const char* CapacitySoh = "Battery capacity SOH";
inline constexpr const char* TotalIdle = "Total idle time";
inline constexpr const char* IdleFullyCharged = "Idle time fully charged";
inline constexpr const char* ShareIdle = "Share of idle time fully charged";
inline constexpr const char* Placeholder = "   ??";
inline constexpr const char* PlaceholderSoh = "     ??";
inline constexpr const char* SaveData = "Save data";
inline constexpr const char* Scale0 = "0";
inline constexpr const char* Scale120 = "120 kWh";
inline constexpr const char* Scale100 = "100 %";

// Texts the readers set.
inline constexpr const char* LowestTemp = "Lowest measured temp. value";
inline constexpr const char* HighestTemp = "Highest measured temp. value";
inline constexpr const char* ChargeDiff = "Max. charge diff. (5?) [%]";
inline constexpr const char* TempDiff = "Max. temp. diff. (5?) [°C]";
inline constexpr const char* CoolingFlow = "Battery cooling flow temperature";
inline constexpr const char* CoolingReturn = "Battery cooling return temperature";
inline constexpr const char* ChargingCurrentIntegral = "Charging current integral";
inline constexpr const char* UnitAmpSecond = " A/s";
inline constexpr const char* UnitAh = " Ah";
inline constexpr const char* Closed = "Closed";
inline constexpr const char* Open = "Open";
inline constexpr const char* SerialPrefix = "CM1 sn:";
inline constexpr const char* PartPrefix = "CM1:";

// Hints.
inline constexpr const char* HintSaveData = "Save comma separated txt file with all data";
inline constexpr const char* HintEfficiency = "Total charge and discharge energy percent";
inline constexpr const char* HintDischargeHistory = "Total discharge energy history";
inline constexpr const char* HintChargeConnector = "Charge connector type is only while charging";
inline constexpr const char* HintDcChargeMin = "For total vehicle life";
// The stored-DC-energy hint: the first form when a security-access code is set.
inline constexpr const char* HintStoredDcWithCode1 = "Remember to read [8C] Battery Energy Control Module\nwith Security Access ";
inline constexpr const char* HintStoredDcWithCode2 = ", unless SFD is used";
inline constexpr const char* HintStoredDcNoCode =
    "Remember to read [8C] Battery Energy Control Module\nwith its five-digit Security Access code, unless SFD is used";

// The charger state and charging connector of the older gateway.
inline constexpr const char* ChargerNotActive = " - Charger NOT active";
inline constexpr const char* ChargerActiveNotCharging = " - Charger active NOT charging";
inline constexpr const char* ChargerActiveCharging = " - Charger active AND charging";
inline constexpr const char* ConnectorChina = "AC China ? connector";
inline constexpr const char* ConnectorType1 = "AC US Type1 connector";
inline constexpr const char* ConnectorType2 = "AC EU Type2 connector";
inline constexpr const char* ConnectorDc = "DC connector";
// The two charging sockets of the newer gateway.
inline constexpr const char* SocketA = "Socket A:";
inline constexpr const char* SocketB = " Socket B:";
inline constexpr const char* SocketSeparator = " / ";

// What a read says about itself in the window (names and values follow).
inline constexpr const char* NoteModuleRead = "Battery-module map: ";
inline constexpr const char* NoteModuleStopped = "Battery-module map read up to a value that does not convert: ";
inline constexpr const char* NoteGatewayRead = "Gateway map: ";
inline constexpr const char* NoteGatewayStopped = "Gateway map read up to a value that does not convert: ";
inline constexpr const char* NoteNoGateway =
    "No gateway map (blockmap-19): energy content, 12 V battery, charging and DC charge are not read.";
inline constexpr const char* NoteNoModule =
    "No battery-module map (blockmap-8c, adpmap-8c): identity, cells, charge levels, temperatures and energy "
    "history are not read.";
inline constexpr const char* NoteEnergyNoWholePart1 = "Maximum energy content \"";
inline constexpr const char* NoteEnergyNoWholePart2 = "\" has no whole number: its bar stays empty.";
inline constexpr const char* Note12VDecimals1 = "12 V battery level ";
inline constexpr const char* Note12VDecimals2 = " is not a whole number: its bar shows ";
inline constexpr const char* NoteDcNoPoint1 = "DC charge per minute ";
inline constexpr const char* NoteDcNoPoint2 = " has no decimal digit: taken as a whole number.";
inline constexpr const char* NoteDcNoNextLine =
    "DC charge per minute: the map ends before the value it is divided by; the field stays empty.";

// The history file could not be written.
inline constexpr const char* SaveFailed = "Could not write the battery data to ";

}  // namespace ostrevik::txt::hv
