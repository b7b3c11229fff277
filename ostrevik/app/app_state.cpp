/*
 * Builds the model-year table and the shared state on first use, and resets per-report facts in
 * place.
 */
#include "app/app_state.h"

namespace ostrevik {

// Letters L to Y occur twice, 30 years apart: L is row 0 (1990) and row 30 (2020).
const std::array<TMYarr, 41>& ModelYearCodes() {
    static const std::array<TMYarr, 41> table = [] {
        std::array<TMYarr, 41> t;
        const char* codes = "LMNPRSTVWXY123456789ABCDEFGHJKLMNPRSTVWXY";
        for (int i = 0; i < 41; ++i) t[static_cast<size_t>(i)] = {std::string(1, codes[i]), std::to_string(1990 + i)};
        return t;
    }();
    return table;
}

// CellVoltages, ModuleSerials and the current-file paths keep their values here.
void OstrevikState::ClearReport() {
    VehicleData = TGroups();
    DtcList.clear();
    DtcCount = 0;
    ModuleCount = 0;
    SubModuleIndex = 0;
    DistributorIndex = 0;
    ModuleVersions.clear();
    PathFromDialog = false;
    ShownScanFileName.clear();
    ScanFileName.clear();
    AlternatorData.clear();
}

OstrevikState& AppState() {
    static OstrevikState state;
    return state;
}

}  // namespace ostrevik
