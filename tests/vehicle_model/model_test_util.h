#pragma once
// Running the model-type decoder on one hand-made car: a VIN built from its
// parts and the record facts the earlier decoding steps would have set.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "platform/cp1252.h"
#include "vehicle/model_types.h"

namespace modeltest {

using ostrevik::Ansi;

// What the decoder reads. The VIN is wmi + pos4to6 + code + "Z" + "A" +
// plant + serial unless vin is given. Texts are UTF-8.
struct In {
    int make = 1;
    const char* code = "";
    const char* year = "";
    const char* serial = "123456";
    char plant = 'W';
    const char* wmi = "WVW";
    const char* pos4to6 = "ZZZ";
    const char* country = "";
    const char* partNo = "";
    const char* produced = "";
    const char* engine = "";
    const char* variant = "";
    const char* makeText = "";
    const char* vin = nullptr;
};

// What the decoder left, in UTF-8.
struct Out {
    std::string result, MType, Model, Platform, years, Variant, Engine, Power, Vol, Cyl, MYear;
    std::string shownModel, shownPlatform, shownYears, shownMYear;
};

inline std::string BuildVin(const In& in) {
    if (in.vin) return in.vin;
    return std::string(in.wmi) + in.pos4to6 + in.code + "ZA" + std::string(1, in.plant) + in.serial;
}

inline Out Decode(const In& in, int calls = 1) {
    using namespace ostrevik;
    OstrevikState state;
    state.MakeCode = in.make;
    state.CountryName = in.country;
    state.PartNoPrefix = in.partNo;
    TGroups& car = state.VehicleData;
    car.MYear = in.year;
    car.Produced = Ansi(in.produced);
    car.Engine = in.engine;
    car.Variant = in.variant;
    car.Make = in.makeText;
    VehicleContext ctx(state);
    Out out;
    const std::string vin = BuildVin(in);
    for (int i = 0; i < calls; ++i) out.result = Cp1252ToUtf8(FindModelType(ctx, vin));
    out.MType = Cp1252ToUtf8(car.MType.str());
    out.Model = Cp1252ToUtf8(car.Model.str());
    out.Platform = Cp1252ToUtf8(car.Platform.str());
    out.years = Cp1252ToUtf8(car.years.str());
    out.Variant = Cp1252ToUtf8(car.Variant.str());
    out.Engine = car.Engine.str();
    out.Power = car.Power.str();
    out.Vol = car.Vol.str();
    out.Cyl = car.Cyl.str();
    out.MYear = car.MYear.str();
    out.shownModel = Cp1252ToUtf8(ctx.display.Text(VehicleField::dmodel));
    out.shownPlatform = Cp1252ToUtf8(ctx.display.Text(VehicleField::dplatform));
    out.shownYears = Cp1252ToUtf8(ctx.display.Text(VehicleField::StatusPanel1));
    out.shownMYear = Cp1252ToUtf8(ctx.display.Text(VehicleField::dmyear));
    return out;
}

// One expected row: MType as returned ("None" when empty), Model, Platform,
// years, Variant.
struct Expect {
    const char* result;
    const char* model;
    const char* platform;
    const char* years;
    const char* variant = "";
};

struct Case {
    const char* why;
    In in;
    Expect want;
};

// Checks a decoded car against the expected row; `why` names the case.
#define EXPECT_ROW(out, want, why)                                   \
    do {                                                             \
        EXPECT_EQ((out).result, (want).result) << (why);             \
        EXPECT_EQ((out).Model, (want).model) << (why);               \
        EXPECT_EQ((out).Platform, (want).platform) << (why);          \
        EXPECT_EQ((out).years, (want).years) << (why);               \
        EXPECT_EQ((out).Variant, (want).variant) << (why);           \
    } while (0)

inline void CheckCases(std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        const Out out = Decode(c.in);
        EXPECT_ROW(out, c.want, c.why);
    }
}

}  // namespace modeltest
