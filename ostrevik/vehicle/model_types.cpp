#include "vehicle/model_types.h"

namespace ostrevik {

// The make tables are filled in by the model-type work.
std::string FindModelType(VehicleContext& ctx, const std::string& vin) {
    (void)vin;
    const TGroups& car = ctx.state.VehicleData;
    return car.MType.empty() ? std::string("None") : car.MType.str();
}

}  // namespace ostrevik
