#pragma once
// The model-type decoder: VIN -> model type, model, platform, production span
// (and for some rows variant, power, displacement, cylinders, model year).
#include <string>

#include "vehicle/vehicle_context.h"

namespace ostrevik {

// Applies the make's model table to the VIN; shows model, platform and years
// (status panel 1) in ctx.display; returns MType, or "None" when it is empty.
// A model year that is no number never throws: the rules that need it as a
// number (Lamborghini, the Bugatti "5B" details) then do not apply.
std::string FindModelType(VehicleContext& ctx, const std::string& vin);

}  // namespace ostrevik
