#include "vehicle/engine_data.h"

namespace ostrevik {

// The engine table is filled in by the engine-data work.
void FindengineUS(VehicleContext& ctx) { (void)ctx; }
void FindengineData(VehicleContext& ctx) { (void)ctx; }

}  // namespace ostrevik
