#include "vehicle/vehicle_decoding.h"

#include <algorithm>

#include "platform/cp1252.h"
#include "platform/pascal_text.h"
#include "resources/strings.h"
#include "resources/strings_vehicle.h"
#include "vehicle/engine_data.h"
#include "vehicle/model_types.h"

namespace ostrevik {

namespace {

// The make's and the plant's "Unknown" are fixed texts; only the model year's
// follows the program's language.
constexpr const char* kUnknownFixed = "Unknown";

// The characters at the 1-based positions, or "" when the VIN is too short.
std::string VinPart(const std::string& vin, int from, int count) {
    if (Length(vin) < from + count - 1) return {};
    return Copy(vin, from, count);
}

std::vector<std::string> Keys(const std::vector<PlantRow>& rows) {
    std::vector<std::string> keys;
    for (const PlantRow& r : rows) keys.emplace_back(r.key);
    return keys;
}

}  // namespace

bool ModelYearBefore(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    });
}

Rgb DtcCountColour(int dtcCount) {
    if (dtcCount <= 0) return kSystemWindowColour;
    if (dtcCount <= 2) return 0xC0C0C0;   // silver
    if (dtcCount <= 5) return 0xA0A0A4;   // medium grey
    if (dtcCount <= 12) return 0x00FFFF;  // aqua
    // Above 200 the field used to keep the previous report's colour; a long
    // fault list is the worst case, so it gets the highest band's colour.
    return 0xFF0000;  // red
}

std::string FindMake(VehicleContext& ctx, const std::string& vin) {
    OstrevikState& st = ctx.state;
    TGroups& car = st.VehicleData;
    car.Make = kUnknownFixed;
    car.VINUS = false;
    const std::string wmi = VinPart(vin, 1, 3);
    const std::string modelCode = VinPart(vin, 7, 2);
    for (const ManufacturerRow& row : ManufacturerTable()) {
        if (wmi != row.wmi) continue;
        bool alternative = std::find_if(row.altModelCodes.begin(), row.altModelCodes.end(), [&](const char* code) {
                               return modelCode == code;
                           }) != row.altModelCodes.end();
        car.Make = alternative ? row.altMake : row.make;
        st.MakeCode = alternative ? row.altMakeCode : row.makeCode;
        st.CountryName = Ansi(row.country);
        if (row.vinUS) car.VINUS = true;
        if (row.variant) car.Variant = row.variant;
        break;
    }
    return car.Make;
}

std::string FindModelYear(VehicleContext& ctx, const std::string& vin) {
    TGroups& car = ctx.state.VehicleData;
    const std::string code = VinPart(vin, 10, 1);
    if (!code.empty()) {
        const auto& rows = ModelYearLetters();
        std::vector<std::string> keys;
        for (const ModelYearRow& r : rows) keys.emplace_back(r.key);
        int i = CaseIndexOf(code, keys);
        if (i >= 0) car.MYear = rows[static_cast<size_t>(i)].year;
    }
    return car.MYear.empty() ? Ansi(txt::Unknown) : car.MYear.str();
}

std::string FindPlant(VehicleContext& ctx, const std::string& vin) {
    OstrevikState& st = ctx.state;
    TGroups& car = st.VehicleData;
    const std::vector<PlantRow>& rows = PlantTable(st.MakeCode);
    const std::string code = VinPart(vin, 11, 1);
    int i = code.empty() ? -1 : CaseIndexOf(code, Keys(rows));
    if (i >= 0) {
        const PlantRow& row = rows[static_cast<size_t>(i)];
        const char* town = row.town;
        const char* country = row.country;
        if (row.byModelType) {
            FindModelType(ctx, vin);
            country = nullptr;
            if (car.MType == "3U") {
                if (ModelYearBefore(car.MYear, "2002")) {
                    town = "Kvasiny";
                } else {
                    town = "Sarajevo";
                    country = txt::Bosnia;
                }
            } else if (car.MType == "3T4") {
                town = "Kvasiny";
            } else {
                town = "SK unknown";
            }
        } else if (row.ifCountry && st.CountryName != Ansi(row.ifCountry)) {
            town = row.elseTown;
            country = row.elseCountry;
        }
        car.Produced = Ansi(town);
        if (country) st.CountryName = Ansi(country);
    }
    return car.Produced.empty() ? std::string(kUnknownFixed) : car.Produced.str();
}

std::string ReadCarFromFileName(VehicleContext& ctx, const std::string& name) {
    OstrevikState& st = ctx.state;
    TGroups& car = st.VehicleData;
    VehicleDisplay& show = ctx.display;

    st.MakeCode = 0;
    st.CountryName.clear();
    std::string rest = UpperCaseAscii(name);
    if (!StartsWith(rest, "LOG") && !StartsWith(rest, "FULLSWEEP") && !StartsWith(rest, "SCAN"))
        return Ansi(txt::Wrong);

    rest = CopyFrom(rest, Pos("-", rest) + 1);
    int p = Pos("-", rest);
    // A first field shorter than 15 characters is the licence plate.
    if (p >= 1 && p <= 15) {
        car.Plate = Copy(rest, 1, p - 1);
        rest = CopyFrom(rest, p + 1);
        p = Pos("-", rest);
    }
    if (p != 0) {
        car.VIN = Copy(rest, 1, p - 1);
    } else if (Length(rest) > 16) {
        car.VIN = Copy(rest, 1, 17);
    } else {
        show.messages.push_back(txt::VinNotOkay);
    }
    rest = CopyFrom(rest, p + 1);

    const std::string vin = car.VIN;
    show.SetText(VehicleField::dvin, " " + vin);
    show.SetText(VehicleField::dplate, " " + car.Plate.str());
    show.SetText(VehicleField::dmake, " " + FindMake(ctx, vin));
    show.SetText(VehicleField::dmyear, " " + FindModelYear(ctx, vin));
    show.SetText(VehicleField::dproduced, " " + FindPlant(ctx, vin));
    show.SetText(VehicleField::dmodeltype, " " + FindModelType(ctx, vin));

    FindengineUS(ctx);
    FindengineData(ctx, EngineLookUp::AfterDecodingRules);

    show.SetText(VehicleField::dvariant, " " + car.Variant.str());
    show.SetText(VehicleField::dengine, car.Engine);
    show.SetText(VehicleField::decu, IntToStr(st.ModuleCount));
    show.SetColour(VehicleField::ddtc, DtcCountColour(st.DtcCount));
    show.SetText(VehicleField::ddtc, IntToStr(st.DtcCount));
    return rest;
}

}  // namespace ostrevik
