// Model table of make 9 (Lamborghini). The model year chooses the rules
// first; the VIN characters then build Model from a base text, a market text
// and a drive text, and fill the engine fields.
#include <optional>

#include "vehicle/model_table_rules.h"

namespace ostrevik::model_table {

namespace {

// A one-character key of a VIN position and the text it yields.
struct Pick {
    const char* key;
    const char* text;
};

// The VIN character at pos searched (as CaseIndexOf does) in the keys of
// picks; the index found, -1 for none.
int FindPick(const Decoder& d, int pos, std::initializer_list<Pick> picks) {
    const char c = d.At(pos);
    if (c == '\0') return -1;
    int i = 0;
    for (const Pick& p : picks) {
        if (SameTextAscii(std::string_view(&c, 1), p.key)) return i;
        ++i;
    }
    return -1;
}

const char* PickedText(const Decoder& d, int pos, std::initializer_list<Pick> picks) {
    const int i = FindPick(d, pos, picks);
    return i < 0 ? nullptr : (picks.begin() + i)->text;
}

// Writes the text found into Model.
void ModelBy(Decoder& d, int pos, std::initializer_list<Pick> picks) {
    if (const char* text = PickedText(d, pos, picks)) d.Set(d.car.Model, text);
}

// Adds the text found behind Model.
void AppendBy(Decoder& d, int pos, std::initializer_list<Pick> picks) {
    if (const char* text = PickedText(d, pos, picks)) d.Append(d.car.Model, text);
}

// The market of the car, behind Model.
void Market(Decoder& d, int pos) { AppendBy(d, pos, {{"E", "EU "}, {"U", "US "}, {"C", "CA "}}); }
void MarketWithArab(Decoder& d, int pos) {
    AppendBy(d, pos, {{"E", "EU "}, {"U", "US "}, {"C", "CA "}, {"A", "Arab "}});
}

void V12(Decoder& d) {
    d.Set(d.car.Vol, "6,2");
    d.Set(d.car.Cyl, "V12");
}
void V10(Decoder& d) {
    d.Set(d.car.Vol, "5,2");
    d.Set(d.car.Cyl, "V10");
}
void Aventador(Decoder& d) {
    d.Set(d.car.Engine, "L539");
    d.Set(d.car.Vol, "6,5");
    d.Set(d.car.Cyl, "V12");
}
void EngineWhenNone(Decoder& d, const char* code) {
    if (d.car.Engine.empty()) d.Set(d.car.Engine, code);
}

bool ModelCodeIs(const Decoder& d, const char* code) { return SameTextAscii(d.ModelCode, code); }

// The gearbox of the Murciélago: "M" manual, "S" E-gear.
void MurcielagoGearbox(Decoder& d) {
    if (d.VinIs(8, 'M')) d.Set(d.car.Variant, "Manuel");
    if (d.VinIs(8, 'S')) d.Set(d.car.Variant, "E-gear");
}
void GallardoGearbox(Decoder& d) {
    if (d.VinIs(8, 'N')) d.Set(d.car.Variant, "Manuel");
    if (d.VinIs(8, 'T')) d.Set(d.car.Variant, "E-gear");
}

// The Murciélago power by VIN 7 ("6" 580, "7" 640).
void MurcielagoPower(Decoder& d) {
    switch (FindPick(d, 7, {{"6", ""}, {"7", ""}})) {
        case 0: d.Set(d.car.Power, "580"); V12(d); break;
        case 1: d.Set(d.car.Power, "640"); V12(d); break;
        default: break;
    }
}

// Gearbox and power of the Gallardo by VIN 8.
void GallardoDriveTable(Decoder& d) {
    struct Drive {
        const char* key;
        const char* variant;
        const char* power;
    };
    static constexpr Drive drives[] = {{"R", "Manuel", "560"}, {"U", "E-Gear", "560"}, {"V", "Manuel", "550"},
                                       {"Z", "E-Gear", "550"}, {"Y", "Manuel", "570"}, {"J", "E-Gear", "570"}};
    const char c = d.At(8);
    if (c == '\0') return;
    for (const Drive& drive : drives) {
        if (!SameTextAscii(std::string_view(&c, 1), drive.key)) continue;
        d.Write({Keep, Keep, Keep, Keep, drive.variant, Keep, "CEH", drive.power});
        V10(d);
        return;
    }
}

// Two or four wheels driven, by VIN 7.
void GallardoDriven(Decoder& d, const char* fourWd, const char* twoWd) {
    AppendBy(d, 7, {{fourWd, "4WD"}, {twoWd, "2WD"}});
}

// --- Step 1, by model year ---

void Murcielago2004to2006(Decoder& d, int year) {
    if (!d.VinIs(4, 'B')) return;
    ModelBy(d, 6, {{"1", "Murciélago Coupé "}, {"2", "Murciélago Roadster "}});
    MarketWithArab(d, 5);
    d.Set(d.car.Power, "580");
    V12(d);
    if (d.VinIs(8, 'M')) d.Set(d.car.Variant, "Manuel");
    if (d.VinIs(8, 'S')) d.Set(d.car.Variant, year == 2004 ? "Selespeed" : "E-gear");
}

void Year2007(Decoder& d) {
    if (!d.VinIs(4, 'B')) return;
    ModelBy(d, 6, {{"1", "Murciélago Coupé "},
                   {"2", "Murciélago Roadster "},
                   {"3", "Murciélago Coupé FL "},
                   {"4", "Murciélago RoadsterFL "}});
    MarketWithArab(d, 5);
    MurcielagoPower(d);
    MurcielagoGearbox(d);
}

void Year2008(Decoder& d) {
    if (d.VinIs(4, 'B')) {
        ModelBy(d, 6, {{"3", "Murciélago Coupé FL "}, {"4", "Murciélago RoadsterFL "}, {"7", "Murciélago One Shot "}});
        MarketWithArab(d, 5);
        MurcielagoPower(d);
        MurcielagoGearbox(d);
    }
    if (d.VinIs(4, 'G')) {
        ModelBy(d, 6, {{"1", "Gallardo Coupé "}, {"2", "Gallardo Spyder "}, {"4", "Gallardo Superleg. "}});
        Market(d, 5);
        switch (FindPick(d, 7, {{"2", ""}, {"3", ""}})) {
            case 0: d.Write({Keep, Keep, Keep, Keep, Keep, Keep, "L537", "520", "5,0", "V10"}); break;
            case 1: d.Write({Keep, Keep, Keep, Keep, Keep, Keep, "L537", "530", "5,0", "V10"}); break;
            default: break;
        }
        GallardoGearbox(d);
    }
}

void Year2009(Decoder& d) {
    if (d.VinIs(4, 'B')) {
        ModelBy(d, 6, {{"3", "Murciélago Coupé FL "}, {"4", "Murciélago RoadsterFL "}});
        MarketWithArab(d, 5);
        switch (FindPick(d, 7, {{"7", ""}, {"9", ""}})) {
            case 0: d.Write({Keep, Keep, Keep, Keep, Keep, Keep, "L537", "580"}); V12(d); break;
            case 1: d.Write({Keep, Keep, Keep, Keep, Keep, Keep, "537A", "640"}); V12(d); break;
            default: break;
        }
        MurcielagoGearbox(d);
    }
    if (d.VinIs(4, 'G')) {
        ModelBy(d, 6, {{"5", "Gallardo Coupé "}, {"6", "Gallardo Spyder "}});
        Market(d, 5);
        d.Write({Keep, Keep, Keep, Keep, Keep, Keep, "CEH", Emptied});
        V10(d);
        switch (FindPick(d, 7, {{"1", ""}, {"2", ""}, {"4", ""}})) {
            case 0: d.Write({Keep, Keep, Keep, Keep, Keep, Keep, Keep, "500", "5,0"}); break;
            case 1: d.Write({Keep, Keep, Keep, Keep, Keep, Keep, Keep, "520", "5,0"}); break;
            case 2: d.Write({Keep, Keep, Keep, Keep, Keep, Keep, Keep, "560", "5,2"}); break;
            default: break;
        }
        GallardoGearbox(d);
    }
}

void Year2010(Decoder& d) {
    if (d.VinIs(4, 'B')) {
        ModelBy(d, 6, {{"3", "Murciélago Coupé FL "},
                       {"4", "Murciélago RoadsterFL "},
                       {"8", "Murciélago Sup.veloce "},
                       {"9", "Murciélago Rev. Road. "}});
        MarketWithArab(d, 5);
        switch (FindPick(d, 8, {{"G", ""}, {"H", ""}, {"L", ""}, {"N", ""}})) {
            case 0: d.Write({Keep, Keep, Keep, Keep, "Manuel-4WD", Keep, "L538", "670"}); V12(d); break;
            case 1: d.Write({Keep, Keep, Keep, Keep, "E-gear-4WD", Keep, "L538", "670"}); V12(d); break;
            case 2: d.Write({Keep, Keep, Keep, Keep, "Manuel-4WD", Keep, "537A", "640"}); V12(d); break;
            case 3: d.Write({Keep, Keep, Keep, Keep, "E-gear-4WD", Keep, "537A", "640"}); V12(d); break;
            default: break;
        }
    }
    if (d.VinIs(4, 'G')) {
        ModelBy(d, 6, {{"5", "Gallardo Coupé "}, {"6", "Gallardo Spyder "}, {"7", "Gallardo Superleg. "}});
        Market(d, 5);
        GallardoDriven(d, "1", "2");
        GallardoDriveTable(d);
    }
}

// The first Aventador: VIN 4 is the market.
void Aventador2011(Decoder& d) {
    if (!ModelCodeIs(d, "47") && !ModelCodeIs(d, "ZD")) return;
    ModelBy(d, 4, {{"E", "Aventador Coupé EU"}, {"U", "Aventador Coupé US"}, {"C", "Aventador Coupé CA"}});
    d.Write({Keep, Keep, Keep, Keep, "LB83x", Keep, Keep, "700"});
    Aventador(d);
}

void Year2012(Decoder& d) {
    Aventador2011(d);
    if (ModelCodeIs(d, "AJ") || ModelCodeIs(d, "BZ")) {
        ModelBy(d, 6, {{"5", "Gallardo Coupe "},
                       {"6", "Gallardo Spyder "},
                       {"7", "Gallardo Superleggera/Bl./Tr. "},
                       {"8", "Gallardo Spyder Performante "}});
        Market(d, 5);
        d.Write({Keep, Keep, Keep, Keep, Emptied, Keep, "CEH", "570"});
        V10(d);
    }
}

void Year2013(Decoder& d) {
    if (!ModelCodeIs(d, "ZD")) return;
    ModelBy(d, 5, {{"C", "Aventador Coupé "}, {"R", "Aventador Roadster "}});
    Market(d, 4);
    d.Write({Keep, Keep, Keep, Keep, "LB83x", Keep, Keep, "700"});
    Aventador(d);
}

void AventadorPower(Decoder& d, const char* power, const char* variant) {
    d.Write({Keep, Keep, Keep, Keep, variant, Keep, Keep, power});
    Aventador(d);
}

void Year2014(Decoder& d) {
    if (!ModelCodeIs(d, "ZD")) return;
    ModelBy(d, 5, {{"A", "Veneno "},
                   {"B", "Veneno Roadster "},
                   {"C", "Aventador Coupé "},
                   {"R", "Aventador Roadster "},
                   {"D", "Aventador Coupé 50A"},
                   {"S", "Aventador Roadster50A "}});
    Market(d, 4);
    switch (FindPick(d, 6, {{"1", ""}, {"2", ""}, {"3", ""}})) {
        case 0: AventadorPower(d, "700", "LB83x"); break;
        case 1: AventadorPower(d, "710", "LB83x"); break;
        case 2: AventadorPower(d, "740", "LB83x"); break;
        default: break;
    }
}

void Year2015(Decoder& d) {
    if (ModelCodeIs(d, "ZF")) {
        ModelBy(d, 4,
                {{"E", "Huracan Coupé EU 4WD"}, {"U", "Huracan Coupé US 4WD"}, {"C", "Huracan Coupé CA 4WD"}});
        switch (FindPick(d, 6, {{"1", ""}, {"3", ""}})) {
            case 0: d.Write({Keep, Keep, Keep, Keep, Keep, Keep, "CSJ", "610"}); break;
            case 1: d.Write({Keep, Keep, Keep, Keep, Keep, Keep, "CSJ", "600"}); break;
            default: break;
        }
        V10(d);
    }
    if (ModelCodeIs(d, "ZD")) {
        ModelBy(d, 5, {{"A", "Veneno "},
                       {"B", "Veneno Roadster "},
                       {"C", "Aventador Coupé "},
                       {"R", "Aventador Roadster "},
                       {"D", "Aventador Coupé 50A"},
                       {"S", "Aventador Roadster50A "},
                       {"F", "Aventador SV Coupé "}});
        Market(d, 4);
        switch (FindPick(d, 6, {{"1", ""}, {"2", ""}, {"3", ""}})) {
            case 0: AventadorPower(d, "700", "LB83x"); break;
            case 1: AventadorPower(d, "720", "LB83x"); break;
            case 2: AventadorPower(d, d.VinIs(5, 'A') || d.VinIs(5, 'B') ? "740" : "750", Emptied); break;
            default: break;
        }
    }
}

// The Huracan of 2016 on: base by VIN 5, market by VIN 4, drive and power by VIN 6.
void Huracan(Decoder& d, int year) {
    if (year == 2016)
        ModelBy(d, 5, {{"C", "Huracan Coupé "}, {"R", "Huracan Spyder "}});
    else
        ModelBy(d, 5, {{"C", "Huracan Coupé "}, {"R", "Huracan Spyder "}, {"D", "Huracan Coupé Superleg. "}});
    Market(d, 4);
    struct Drive {
        const char* key;
        const char* driven;
        const char* power;
    };
    static constexpr Drive drives2016[] = {{"1", "4WD", "610"}, {"2", "2WD", "580"}, {"3", "4WD", "600"}};
    static constexpr Drive drivesLater[] = {
        {"1", "4WD", "610"}, {"2", "2WD", "580"}, {"3", "4WD", "600"}, {"4", "4WD", "640"}};
    const std::span<const Drive> drives = year == 2016 ? std::span<const Drive>(drives2016) : drivesLater;
    const char c = d.At(6);
    if (c == '\0') return;
    for (const Drive& drive : drives) {
        if (!SameTextAscii(std::string_view(&c, 1), drive.key)) continue;
        d.Append(d.car.Model, drive.driven);
        d.Set(d.car.Power, drive.power);
        // 2016 always names the engine; later years keep one the report gave.
        if (year == 2016)
            d.Set(d.car.Engine, "CSJ");
        else
            EngineWhenNone(d, "CSJ");
        V10(d);
        return;
    }
}

void AventadorFrom2016(Decoder& d, int year) {
    if (year == 2016)
        ModelBy(d, 5, {{"C", "Aventador Coupé "},
                       {"R", "Aventador Roadster "},
                       {"F", "Aventador SV Coupé"},
                       {"T", "Aventador SV Roadster "}});
    else
        ModelBy(d, 5, {{"C", "Aventador Coupé "},
                       {"R", "Aventador Roadster "},
                       {"F", "Aventador SV Coupé"},
                       {"T", "Aventador SV Roadster "},
                       {"G", "Aventador FL Coupé"},
                       {"Y", "Aventador Cen. Coupé"}});
    Market(d, 4);
    const char* power = nullptr;
    if (year == 2016)
        power = PickedText(d, 6, {{"1", "700"}, {"2", "720"}, {"3", "750"}});
    else
        power = PickedText(d, 6, {{"1", "700"}, {"3", "750"}, {"4", "740"}, {"5", "770"}});
    if (power) AventadorPower(d, power, Emptied);
}

void UrusEngine(Decoder& d) {
    if (!d.VinIs(6, '1')) return;
    d.Append(d.car.Model, "4WD");
    d.Write({Keep, Keep, Keep, Keep, Keep, Keep, Keep, "650", "4,0", "V8 tfs"});
    EngineWhenNone(d, "DHUA");
}

void Year2016to2018(Decoder& d, int year) {
    if (year == 2018 && ModelCodeIs(d, "ZL")) {
        if (d.VinIs(5, 'A')) d.Write({"ZL", "Urus SUV ", "MLBevo (PQ63)"});
        if (d.VinIs(4, 'E')) d.Append(d.car.Model, "EU ");
        if (d.VinIs(4, 'U')) d.Append(d.car.Model, "US ");
        UrusEngine(d);
    }
    if (ModelCodeIs(d, "ZF")) Huracan(d, year == 2016 ? 2016 : 2017);
    if (year != 2018 && ModelCodeIs(d, "ZD")) AventadorFrom2016(d, year);
}

void Year2019(Decoder& d) {
    if (!ModelCodeIs(d, "ZL")) return;
    if (d.VinIs(5, 'A')) d.Set(d.car.Variant, "MPV 4/5 seats");
    if (d.VinIs(4, 'E')) d.Write({"ZL", "Urus SUV EU", "(MLBevo/PQ63)", "2018..."});
    if (d.VinIs(4, 'U')) d.Write({"ZL", "Urus SUV US", "(MLBevo/PQ63)", "2018..."});
    UrusEngine(d);
}

void StepByYear(Decoder& d, int year) {
    switch (year) {
        case 2004:
        case 2005:
        case 2006: Murcielago2004to2006(d, year); break;
        case 2007: Year2007(d); break;
        case 2008: Year2008(d); break;
        case 2009: Year2009(d); break;
        case 2010: Year2010(d); break;
        case 2011: Aventador2011(d); break;
        case 2012: Year2012(d); break;
        case 2013: Year2013(d); break;
        case 2014: Year2014(d); break;
        case 2015: Year2015(d); break;
        case 2016:
        case 2017:
        case 2018: Year2016to2018(d, year); break;
        case 2019: Year2019(d); break;
        default: break;
    }
}

// --- Step 2, for every year ---

void Gallardo2007(Decoder& d) {
    ModelBy(d, 6, {{"1", "Gallardo Coupé "}, {"2", "Gallardo Spyder "}});
    Market(d, 5);
    switch (FindPick(d, 7, {{"1", ""}, {"2", ""}})) {
        case 0: d.Write({Keep, Keep, Keep, Keep, Keep, Keep, Keep, "500", "5,0", "V10"}); break;
        case 1: d.Write({Keep, Keep, Keep, Keep, Keep, Keep, Keep, "520", "5,0", "V10"}); break;
        default: break;
    }
    if (d.VinIs(8, 'M')) d.Set(d.car.Variant, "Manuel comfort");
    if (d.VinIs(8, 'N')) d.Set(d.car.Variant, "Manuel standard ");
    if (d.VinIs(8, 'S')) d.Set(d.car.Variant, "E-gear comfort");
    if (d.VinIs(8, 'T')) d.Set(d.car.Variant, "E-gear std.?");
}

void Gallardo2011(Decoder& d) {
    ModelBy(d, 6, {{"5", "Gallardo Coupé "},
                   {"6", "Gallardo Spyder "},
                   {"7", "Gallardo Superleg. "},
                   {"8", "Gallardo Spyder perf. "}});
    Market(d, 5);
    GallardoDriven(d, "1", "2");
    GallardoDriveTable(d);
}

void Gallardo2015(Decoder& d) {
    ModelBy(d, 6, {{"1", "Gallardo Coupé FLII "},
                   {"2", "Gallardo Spyder FLII "},
                   {"5", "Gallardo Coupé "},
                   {"6", "Gallardo Spyder "},
                   {"7", "Gallardo Superleg. "},
                   {"8", "Gallardo Spyder perf. "}});
    Market(d, 5);
    GallardoDriven(d, "A", "B");
    GallardoDriveTable(d);
}

void StepForEveryYear(Decoder& d, int year) {
    if (year == 2007 && d.VinIs(4, 'G')) Gallardo2007(d);
    if (year == 2011 && d.VinIs(4, 'G')) Gallardo2011(d);
    if (year == 2015 && d.VinIs(4, 'G')) Gallardo2015(d);
    if (year > 2014 && ModelCodeIs(d, "ZX")) {
        if (d.VinIs(5, 'A')) {
            d.Write({"ZX", "Huracan Spyder", Keep, Keep, Keep, Keep, Keep, "639"});
            V10(d);
        }
        if (d.VinIs(7, 'A')) d.Append(d.car.Model, "4WD");
    }
}

// An Urus of a year without its own rules still gets its model name; the
// rule tests no other model code, so it never renames an Aventador or Huracan,
// and it never replaces a model text the rules above wrote.
void UrusWithoutYearRules(Decoder& d, int year) {
    if (year <= 2014 || !ModelCodeIs(d, "ZL") || !d.car.Model.empty()) return;
    if (!d.VinIs(4, 'U') && !d.VinIs(4, 'E')) return;
    const int i = FindPick(d, 6, {{"1", ""}, {"2", ""}, {"3", ""}, {"5", ""}, {"6", ""}, {"7", ""}, {"8", ""}});
    if (i == 0 || i == 2) d.Set(d.car.Model, "Urus");
}

}  // namespace

void ApplyLamborghini(Decoder& d) {
    // The rules are chosen by the model year as a number; a year that is no
    // number (an unknown year code) chooses none, and the decoding goes on.
    const std::optional<int32_t> year = TryStrToInt(d.car.MYear.str());
    if (!year) return;
    StepByYear(d, *year);
    StepForEveryYear(d, *year);
    UrusWithoutYearRules(d, *year);
}

}  // namespace ostrevik::model_table
