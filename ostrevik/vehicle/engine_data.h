#pragma once
// Engine data: the engine code from the report (or the US rules by VIN) looked
// up in the engine table -> displacement, power, cylinder label, power per litre.
#include <optional>
#include <string>

#include "vehicle/vehicle_context.h"

namespace ostrevik {

// The US engine rules; run only when VehicleData.Engine is empty.
void FindengineUS(VehicleContext& ctx);
// The engine table look-up of VehicleData.Engine and the display of the engine fields.
void FindengineData(VehicleContext& ctx);

// The hint value of the power per litre: power (whole hp) over the table's
// displacement ("d,d"), one decimal, written with `separator`. nullopt when
// there is nothing to compute (empty values, an electric motor's "0,0").
std::optional<std::string> PowerPerLitre(const std::string& vol, const std::string& power, char separator);

}  // namespace ostrevik
