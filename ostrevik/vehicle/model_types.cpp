#include "vehicle/model_types.h"

#include "vehicle/model_table_rules.h"

namespace ostrevik {

namespace model_table {

Decoder::Decoder(VehicleContext& context, const std::string& vinText)
    : ctx(context), car(context.state.VehicleData), vin(vinText) {
    if (Length(vin) < 17) return;
    Vin1to3 = Slice(1, 3);
    Vin4to5 = Slice(4, 5);
    Vin6 = Slice(6, 6);
    ModelCode = Slice(7, 8);
    Vin11 = Slice(11, 11);
    SerialNumber = TryStrToInt(Slice(12, 17)).value_or(-1);
    PlantSerial = ValPrefix(Slice(11, 17));
}

char Decoder::At(int pos) const {
    return pos >= 1 && pos <= Length(vin) ? vin[static_cast<size_t>(pos - 1)] : '\0';
}

int Decoder::Lookup(int pos, std::initializer_list<std::string_view> keys) const {
    char c = At(pos);
    if (c == '\0') return -1;
    return CaseIndexOf(std::string_view(&c, 1), keys);
}

void Decoder::Write(const Row& row) {
    if (row.MType) Set(car.MType, row.MType);
    if (row.Model) Set(car.Model, row.Model);
    if (row.Platform) Set(car.Platform, row.Platform);
    if (row.years) Set(car.years, row.years);
    if (row.Variant) Set(car.Variant, row.Variant);
    if (row.VariantAppend) Append(car.Variant, row.VariantAppend);
    if (row.Engine) Set(car.Engine, row.Engine);
    if (row.Power) Set(car.Power, row.Power);
    if (row.Vol) Set(car.Vol, row.Vol);
    if (row.Cyl) Set(car.Cyl, row.Cyl);
}

void Decoder::ShowModelYear(std::string_view utf8Text) { ctx.display.SetText(VehicleField::dmyear, Ansi(utf8Text)); }

bool Decoder::Apply(std::span<const KeyEntry> table, std::string_view key) {
    if (key.empty()) return false;
    for (const KeyEntry& entry : table) {
        if (!SameTextAscii(key, entry.key)) continue;
        if (entry.rules)
            entry.rules(*this);
        else
            Write(entry.row);
        return true;
    }
    return false;
}

}  // namespace model_table

std::string FindModelType(VehicleContext& ctx, const std::string& vin) {
    using namespace model_table;
    Decoder d(ctx, vin);
    const int make = ctx.state.MakeCode;
    switch (make) {
        case 1: d.Apply(VwTable(), d.ModelCode); break;
        case 2: d.Apply(AudiTable(), d.ModelCode); break;
        case 3: d.Apply(SeatTable(), d.ModelCode); break;
        case 4: d.Apply(SkodaTable(), d.ModelCode); break;
        case 5: ApplyBentley(d); break;
        case 6: d.Apply(VwCommercialTable(), d.ModelCode); break;
        case 7: d.Apply(QuattroTable(), d.ModelCode); break;
        case 8: d.Apply(PorscheTable(), d.ModelCode); break;
        case 9: ApplyLamborghini(d); break;
        case 10: d.Apply(BugattiTable(), d.ModelCode); break;
        default:
            // 0 (no make), 13 (Scania) and unknown numbers have no list.
            d.Apply(SmallMakeTable(make), d.ModelCode);
            break;
    }
    const TGroups& car = ctx.state.VehicleData;
    ctx.display.SetText(VehicleField::dmodel, " " + car.Model.str());
    ctx.display.SetText(VehicleField::dplatform, " " + car.Platform.str());
    ctx.display.SetText(VehicleField::StatusPanel1, " " + car.years.str());
    return car.MType.empty() ? std::string("None") : car.MType.str();
}

}  // namespace ostrevik
