#pragma once
// Engine data: the engine code from the report (or the US rules by VIN) looked
// up in the engine table -> displacement, power, cylinder label, power per litre.
#include "vehicle/vehicle_context.h"

namespace ostrevik {

// The US engine rules; run only when VehicleData.Engine is empty.
void FindengineUS(VehicleContext& ctx);
// The engine table look-up of VehicleData.Engine and the display of the engine fields.
void FindengineData(VehicleContext& ctx);

}  // namespace ostrevik
