#include "hvbattery/gateway_reader.h"

namespace ostrevik {

bool ReadGatewayLog(const std::string& moduleName, const std::string& gatewayName, BatteryGeneration generation,
                    HVBatView& view, OstrevikState& state, std::vector<HVMessage>& messages) {
    (void)moduleName;
    (void)gatewayName;
    (void)generation;
    (void)view;
    (void)state;
    (void)messages;
    return true;
}

}  // namespace ostrevik
