#pragma once
// The gateway pass of the battery readers: after the battery-module map, the
// gateway's measuring-value map ("blockmap-19") adds the energy content, the
// 12 V battery, the charging power and the charging sockets.
//
// Not read yet: the pass is a hook that accepts the names and changes nothing.
#include <string>
#include <vector>

#include "hvbattery/hv_battery_view.h"
#include "app/app_state.h"

namespace ostrevik {

// Runs after the battery-module map with both names as the reader holds them
// (either may be empty); does nothing unless one of them names a gateway map.
// Returns false when a gateway map could not be opened: the read then ends
// without setting the caption (the message is added to `messages`).
bool ReadGatewayLog(const std::string& moduleName, const std::string& gatewayName, BatteryGeneration generation,
                    HVBatView& view, OstrevikState& state, std::vector<HVMessage>& messages);

}  // namespace ostrevik
