// Both battery-module readers with the gateway pass and the cell steps. The
// input is the battery module's map, optionally followed by "\n=====\n" and
// the gateway's map.
#include "ostrevik_fuzz.h"

#include "app/app_state.h"
#include "hvbattery/hv_battery.h"

using namespace ostrevik;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::ClearWorkFolder();
    const auto [module, gateway] = fuzz::SplitTwo(fuzz::Bytes(data, size));
    const auto modulePath = fuzz::WriteInput("blockmap-8c-0Z1915910M-WVWZZZE1ZKP012345.csv", module);
    std::string gatewayPath;
    if (!gateway.empty()) gatewayPath = fuzz::WriteInput("blockmap-19-1EE-WVWZZZE1ZKP012345.csv", gateway).string();

    for (BatteryGeneration generation : {BatteryGeneration::Older, BatteryGeneration::Newer}) {
        OstrevikState state;
        state.ProgramFolder = fuzz::WorkFolder();
        state.HVBatPending = true;
        HVBatView view;
        const std::vector<HVMessage> messages =
            ReadBatteryMaps(generation, modulePath.string(), gatewayPath, view, state);
        for (const HVMessage& m : messages) fuzz::CheckUtf8(m.text, "messages are display text");
        for (size_t f = 0; f < kHVFieldCount; ++f)
            fuzz::CheckAnsiShows(view.Text(static_cast<HVField>(f)), "field texts show");
        for (size_t b = 0; b < kHVBarCount; ++b) {
            const int pos = view.Bar(static_cast<HVBar>(b));
            FUZZ_CHECK(pos >= 0 && pos <= HVBarMaximum(static_cast<HVBar>(b)), "bars stay in their range");
        }
    }
    FUZZ_CHECK(fuzz::ReadBack(modulePath) == module, "the module map is never changed");
    if (!gatewayPath.empty()) FUZZ_CHECK(fuzz::ReadBack(gatewayPath) == gateway, "the gateway map is never changed");
    return 0;
}
