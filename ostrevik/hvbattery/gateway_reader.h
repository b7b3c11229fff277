#pragma once
// The gateway pass of the battery readers: after the battery-module map, the
// gateway's measuring-value map ("blockmap-19") adds the maximum energy
// content, the energy information, the 12 V battery's level and voltage, the
// present maximum charging power, the charging connector and charger state
// (older generation) or the two charging sockets (newer generation), and the
// DC charge per minute. The older generation's gateway also gives the battery
// serial number.
//
// Values that can be taken only in part (a 12 V level with decimals, an energy
// text without a whole number, a DC value without a decimal point or without
// the line it is divided by) do not end the read: the window shows what the
// value allows and a note says what was left out. Any other value that does
// not convert ends the read with the conversion message.
#include <string>
#include <vector>

#include "hvbattery/hv_battery_view.h"
#include "app/app_state.h"
#include "platform/ansi_text_file.h"

namespace ostrevik {

enum class GatewayPass {
    NoGatewayMap,  // neither name is a gateway map: nothing was opened
    Read,          // the gateway map was read to its end
    Failed,        // it could not be opened, or a value ended the read (see the messages)
};

// Runs after the battery-module map with both names as the reader holds them
// (either may be empty). The gateway map is the second name when it is given,
// else the first; it is read only when one of the two names a gateway map.
// Sets `state.ShortFileName` to its name when it opens one.
GatewayPass ReadGatewayLog(const std::string& moduleName, const std::string& gatewayName,
                           BatteryGeneration generation, HVBatView& view, OstrevikState& state,
                           std::vector<HVMessage>& messages);

// The identifier tests of one gateway line, in their fixed order. The socket
// block and the DC charge per minute read further lines from `reader`; the
// result is the line the last test saw. Throws EConvertError for a value that
// must convert and does not.
std::string ApplyGatewayLine(std::string line, AnsiTextReader& reader, BatteryGeneration generation,
                             HVBatView& view);

// The energy text of a gateway value: the older generation deletes the
// character before the last one, the newer the last one; then "." becomes
// the third character (29654 -> "29.64" older, "29.65" newer).
std::string GatewayEnergyText(std::string value, BatteryGeneration generation);

}  // namespace ostrevik
