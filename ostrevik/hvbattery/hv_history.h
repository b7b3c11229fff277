#pragma once
// The history file "HVBatData.txt" in the program folder: one header line of
// 58 column names, written only into a new or empty file, then one record per
// "Save data". Every name and value is followed by ","; a record ends with
// ", " and CR LF. Existing records are never rewritten: the file is only ever
// appended to.
//
// Also the window's one setting: the battery module's security-access code
// that the stored-DC-energy hint names (ostrevik.ini, section Software).
#include <array>
#include <filesystem>
#include <string>

#include "hvbattery/hv_battery_view.h"

namespace ostrevik {

inline constexpr int kHVBatColumnCount = 58;
inline constexpr const char* kHVBatFileName = "HVBatData.txt";
// The ini key of the security-access code; missing gives an empty code.
inline constexpr const char* kSecurityCodeKey = "HVBatSecurityCode";

// The 58 column names in order.
const std::array<std::string, kHVBatColumnCount>& HVBatColumnNames();
// The header line without its line end ("Date,Time,...,Serial#12,").
std::string HVBatHeaderLine();
// One record without its line end: the exported fields (columns 1 to 47) and
// the module serials 2 to 12 (columns 48 to 58), each followed by ",", then " ".
std::string HVBatRecord(const HVBatView& view, const std::array<std::string, 12>& moduleSerials);

// Appends one record to programFolder/HVBatData.txt, with the header when the
// file is new or empty. False when the file could not be written; `error` then
// holds the message to show (UTF-8).
bool SaveHVBat(const std::filesystem::path& programFolder, const HVBatView& view,
               const std::array<std::string, 12>& moduleSerials, std::string& error);

// The security-access code from ostrevik.ini in the program folder.
std::string ReadSecurityAccessCode(const std::filesystem::path& programFolder);
// The hint of the stored-DC-energy field with the code built in (UTF-8).
std::string StoredDcEnergyHint(const std::string& securityCode);
// The fixed hint of a field (UTF-8), empty when it has none.
std::string HVFieldHint(HVField field);

}  // namespace ostrevik
