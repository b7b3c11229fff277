#pragma once
// Engine data: the engine code from the report (or the US rules by VIN) looked
// up in the engine table -> displacement, power, cylinder label, power per litre.
#include <optional>
#include <string>

#include "vehicle/vehicle_context.h"

namespace ostrevik {

// The US engine rules; run only when VehicleData.Engine is empty.
void FindengineUS(VehicleContext& ctx);
// Where the engine code being looked up comes from.
enum class EngineLookUp {
    // Typed into the engine field: the row's figures replace the shown ones,
    // empty ones too (the figures shown belong to the code before).
    TypedCode,
    // On the decoding road, after the model and US rules: an empty field of
    // the row leaves the figure a rule wrote (a Huracan's power).
    AfterDecodingRules,
};
// The engine table look-up of VehicleData.Engine and the display of the engine fields.
void FindengineData(VehicleContext& ctx, EngineLookUp from = EngineLookUp::TypedCode);

// The hint value of the power per litre: power (whole hp) over the table's
// displacement ("d,d"), one decimal, written with `separator`. nullopt when
// there is nothing to compute (empty values, an electric motor's "0,0").
std::optional<std::string> PowerPerLitre(const std::string& vol, const std::string& power, char separator);

}  // namespace ostrevik
