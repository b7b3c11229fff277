#include "vehicle/engine_data.h"

#include <array>

#include "platform/locale_info.h"
#include "platform/pascal_text.h"
#include "resources/strings_engine.h"
#include "vehicle/engine_table.h"

namespace ostrevik {

const EngineRow* FindEngineRow(std::string_view engine, int makeCode) {
    static const EngineRow kSeatCax{"CAX", "CAXC", "1,4", "125", "R4", ""};
    const auto& table = EngineTable();
    for (const EngineRow& row : table) {
        if (!SameTextAscii(engine, row.key)) continue;
        if (row.key == "CAX" && makeCode == 3) return &kSeatCax;
        return &row;
    }
    return nullptr;
}

namespace {

struct UsRule {
    const char* modelCode1;  // VIN 7-8 test; nullptr: none
    const char* modelCode2;  // a second accepted VIN 7-8
    const char* mtype;       // MType test; nullptr: none
    bool setsNothing;
    bool noRefresh;
    const char* engine;
    const char* vol;
    const char* power;
    const char* emission;  // nullptr: not written
};

struct UsKey {
    char key;
    std::array<UsRule, 4> rules;  // tested in order; the last used one is "otherwise"
    int count;
};

constexpr UsRule Row(const char* e, const char* v, const char* p, const char* em = nullptr) {
    return {nullptr, nullptr, nullptr, false, false, e, v, p, em};
}
constexpr UsRule If78(const char* code, UsRule r) {
    r.modelCode1 = code;
    return r;
}
constexpr UsRule If78(const char* code, const char* code2, UsRule r) {
    r.modelCode1 = code;
    r.modelCode2 = code2;
    return r;
}
constexpr UsRule IfMType(const char* mtype, UsRule r) {
    r.mtype = mtype;
    return r;
}
constexpr UsRule Nothing(bool noRefresh) { return {nullptr, nullptr, nullptr, true, noRefresh, "", "", "", nullptr}; }

// Keyed by VIN position 5, in table order.
const std::array<UsKey, 17> kUsEngineTable = {{
    {'A', {If78("AJ", Row("CBTA", "2,5", "170")), If78("4G", "GE", Nothing(false)), Row("CBFA", "2,0", "200", "PZEV")}, 3},
    {'B', {Row("CBUA", "2,5", "170")}, 1},
    {'D', {IfMType("1F", Row("CCTA", "2,0", "200")), Row("CBFA", "2,0", "200", "PZEV")}, 2},
    {'F', {If78("5N", Nothing(true)), If78("AJ", Row("CRZA", "2,0", "256")), Row("CGRA", "3,6", "280", "PZEV")}, 3},
    {'G', {If78("FP", Row("CTUD", "3,0", "354")), If78("FL", Row("CCBA", "3,0", "333")), Row("CGFA", "3,0", "333")}, 3},
    {'H', {Row("CBTA", "2,5", "170")}, 1},
    {'K', {Row("CBPA", "2,0", "115")}, 1},
    {'L', {Row("CJAA", "2,0", "140")}, 1},
    {'M', {If78("5J", Nothing(true)), If78("AJ", Row("CJAA", "2,0", "140")), If78("AF", Row("CATA", "3,0", "224")),
           Row("CDVB", "3,6", "280")}, 4},
    {'N', {If78("AN", Row("CCTA", "2,0", "200")), Row("CKRA", "2,0", "140")}, 2},
    {'P', {If78("AN", Row("CBFA", "2,0", "200", "PZEV")), If78("BP", Row("CNRB", "3,0", "240")),
           Row("CBUA", "2,5", "170", "PZEV")}, 3},
    {'U', {If78("FZ", Nothing(false)), Row("CNNA", "3,6", "280")}, 2},
    {'V', {Row("CCTA", "2,0", "200")}, 1},
    {'W', {Row("CBFA", "2,0", "200", "SULEV")}, 1},
    {'X', {Row("CBTA", "2,5", "170")}, 1},
    {'3', {Row("CNLA", "1,4", "150")}, 1},
    {'6', {Row("CCTA", "2,0", "200")}, 1},
}};

bool RuleHolds(const UsRule& r, const std::string& modelCode, const std::string& mtype) {
    if (r.modelCode1) return modelCode == r.modelCode1 || (r.modelCode2 && modelCode == r.modelCode2);
    if (r.mtype) return mtype == r.mtype;
    return true;  // "otherwise"
}

}  // namespace

void FindengineUS(VehicleContext& ctx) {
    TGroups& car = ctx.state.VehicleData;
    if (!car.Engine.empty()) return;
    std::string key, modelCode;
    const std::string& vin = car.VIN.str();
    if (vin.size() > 16) {
        key = Copy(vin, 5, 1);
        modelCode = Copy(vin, 7, 2);
    }
    bool refresh = true;
    // Model years compare as 8-bit texts.
    if (car.MYear.str() > std::string("2010") && !key.empty()) {
        for (const UsKey& k : kUsEngineTable) {
            if (!SameTextAscii(key, std::string(1, k.key))) continue;
            for (int i = 0; i < k.count; ++i) {
                const UsRule& r = k.rules[static_cast<size_t>(i)];
                if (!RuleHolds(r, modelCode, car.MType.str())) continue;
                if (r.setsNothing) {
                    refresh = !r.noRefresh;
                } else {
                    car.Engine = r.engine;
                    car.Vol = r.vol;
                    car.Power = r.power;
                    if (r.emission) car.Emission = r.emission;
                }
                break;
            }
            break;
        }
    }
    if (!refresh) return;
    ctx.display.SetText(VehicleField::dengine, car.Engine.str());
    ctx.display.SetText(VehicleField::dpower, car.Power.str());
    ctx.display.SetText(VehicleField::dvol, car.Vol.str());
}

std::optional<std::string> PowerPerLitre(const std::string& vol, const std::string& power, char separator) {
    if (vol.empty() || vol == "0,0" || power.empty()) return std::nullopt;
    // The table writes displacements as "d,d" whatever the user's locale.
    auto litres = TryStrToFloat(StringReplaceAll(vol, ",", "."), '.');
    auto hp = TryStrToInt(power);
    if (!litres || !hp || *litres <= 0.0) return std::nullopt;
    return FormatFixed(*hp / *litres, 1, separator);
}

void FindengineData(VehicleContext& ctx, EngineLookUp from) {
    TGroups& car = ctx.state.VehicleData;
    if (const EngineRow* row = FindEngineRow(car.Engine.str(), ctx.state.MakeCode)) {
        // On the road, a figure the row has no source for is no figure: the
        // value a rule wrote before the look-up (a Huracan's power) stays.
        const bool keepRuleFigures = from == EngineLookUp::AfterDecodingRules;
        auto take = [keepRuleFigures](auto& field, std::string_view value) {
            if (!value.empty() || !keepRuleFigures) field = value;
        };
        take(car.Engine, row->engine);
        take(car.Vol, row->vol);
        take(car.Power, row->power);
        take(car.Cyl, row->cyl);
        if (!row->variant.empty()) car.Variant = row->variant;
    }
    ctx.display.SetText(VehicleField::dengine, car.Engine.str());
    ctx.display.SetText(VehicleField::dpower, car.Power.str());
    ctx.display.SetText(VehicleField::dvol, car.Vol.str());
    ctx.display.SetText(VehicleField::dcyl, car.Cyl.str());
    const std::string tableVol = car.Vol.str();
    const char separator = UserDecimalSeparator();
    if (separator == '.') {
        int comma = Pos(",", tableVol);
        if (comma > 0) car.Vol = Copy(tableVol, 1, comma - 1) + "." + CopyFrom(tableVol, comma + 1);
    }
    if (auto perLitre = PowerPerLitre(tableVol, car.Power.str(), separator))
        ctx.display.SetHint(VehicleField::dvol, std::string(txt::PowerPerLitre) + *perLitre + txt::Hp);
}

}  // namespace ostrevik
