// Model table of make 1 (VW): model code VIN 7-8, keys in search order.
#include "resources/strings_model_types.h"
#include "vehicle/model_table_rules.h"

namespace ostrevik::model_table {

namespace {

// --- Golf 4 ---

void Vw1J(Decoder& d) {
    if (d.CountryIs(txt::CountryBrazil))
        d.Write({"9B1", "Golf 4", "A4 (PQ34/340/342)", "2003...2007"});
    else
        d.Write({"1J", "Golf 4", "A4 (PQ34/340/342)", "2000...2006"});
}

// --- Golf 5 and 6, Jetta, Golf Plus ---

constexpr Row kJetta1K2{"1K2", "Jetta", "A5 (PQ35)", "2005...2010"};
constexpr Row kJettaOrGolf{"1K2 or 1K5", "Jetta or Golf", "A5 (PQ35)", "2005..10 or 20", "Sedan or Variant"};
constexpr Row kGolfPlus5M{"5M", "Golf", "A5 (PQ35)", "2004...2009", "Plus"};
constexpr Row kGolf6From2009{"5K", "Golf 6", "A6 (PQ36)", "2009.."};
constexpr Row kGolfVariant1K5{"1K5", "Golf", "A5 (PQ35)", "2008...2009", "Variant"};

// A Jetta built in Mexico, by the serial's side of 250000 (exactly 250000: nothing).
void Vw1KMexicoRows(Decoder& d) {
    if (d.SerialNumber < 250000)
        d.Write(kJetta1K2);
    else if (d.SerialNumber > 250000)
        d.Write(kJettaOrGolf);
}

void Vw1KPlantLetter(Decoder& d) {
    const int s = d.SerialNumber;
    switch (d.Lookup(11, {"P", "W", "U", "G", "M", "B", "A"})) {
        case 0:  // P
            d.Write(s > 400000 ? kGolf6From2009 : kGolfVariant1K5);
            break;
        case 1:  // W
            if (d.Vin4to5 != "ZZ")
                d.Write({"5K", "Golf 6 R32", "A6 (PQ36)", "2009..", "US"});
            else if (s > 409001)
                d.Write({"5K", "Golf 6", "A6 (PQ36)", "2009..", Emptied});
            else if (s > 300001)
                d.Write(kGolfVariant1K5);
            else
                d.Write({"1K1", "Golf", "A5 (PQ35)", "2008...2009"});
            break;
        case 2:  // U
            d.Write(s > 16920 ? kGolf6From2009 : kGolfVariant1K5);
            break;
        case 3:  // G
            d.Write(s > 400044 ? kGolf6From2009 : kGolfVariant1K5);
            break;
        case 4:  // M
            Vw1KMexicoRows(d);
            break;
        case 5:  // B
            d.Write({"1K1", "Golf 5", "A5 (PQ35)", "2003..2009"});
            break;
        case 6:  // A
            d.Write(kJetta1K2);
            break;
        default: break;
    }
}

void Vw1K(Decoder& d) {
    const int s = d.SerialNumber;
    if (d.YearFrom("2010")) {
        if (d.YearIs("2010") && d.ProducedIs(PlantPuebla))
            d.Write({"1K2", "Jetta", "A5 (PQ35)", "2006...2010", "Sedan"});
        else if ((d.YearIs("2011") || d.YearIs("2012") || d.YearIs("2013")) && d.ProducedIs(PlantMosel))
            d.Write({"5K1", "Golf 6", "A6 (PQ36)", "2009...2013", "Hatchback"});
        else if (d.YearAfter("2011") && d.ProducedIs(PlantOsnabrueck))
            d.Write({"517", "Golf", "A6 (PQ36)", "2012...2016", "Cabrio"});
        else if (d.PartNoIs("5K0") || d.PartNoIs("5K6") || d.PartNoIs("5K7"))
            d.Write({"5K1", "Golf 6", "A6 (PQ36)", "2009...2013"});
        else if (d.PartNoIs("5M0"))
            d.Write({"52", "Golf", "A5 (PQ35)", "2009...2014", "Plus"});
        else
            d.Write({"16", "Jetta", "A6 (PQ32)", "2011...2018"});
        if (s > 600000) d.Write({"AJ", "Golf", "A5 (PQ35)", "2010...2014", "Stationcar"});
        return;
    }
    // Before 2010 an unreadable serial decides nothing.
    if (s < 0) return;
    if (d.YearBefore("2009")) {
        if (d.Vin11 == "M")
            Vw1KMexicoRows(d);
        else if (s > 500000)
            d.Write(kGolfPlus5M);
        else
            d.Write({"1K1", "Golf 5", "A5 (PQ35)", "2003...2009"});
        return;
    }
    // Model year 2009.
    if (s < 199999) {
        d.Write({"1K", "Golf 5", "A5 (PQ35)", "2003...2009"});
        return;
    }
    if (d.Vin11 == "M")
        Vw1KMexicoRows(d);
    else if (s > 900000)
        d.Write({"52", "Golf", "A5 (PQ35)", "2009...2014", "Plus"});
    else if (s > 500000)
        d.Write(kGolfPlus5M);
    Vw1KPlantLetter(d);
}

// --- Up! and E-Up! ---

void VwAA(Decoder& d) {
    const int s = d.SerialNumber;
    if (d.YearAfter("2016")) {
        if (s < 900000)
            d.Write({"122", "Up!", "(NSF)", "2017...2024"});
        else if (s > 900000 && d.YearBefore("2019"))
            d.Write({"BL2", "E-Up!", "(NSF)", "2017...2019"});
        else if (s > 900000)
            d.Write({"BL3", "E-Up!", "(NSF)", "2020...2024"});
    } else {
        if (s < 900000)
            d.Write({"121", "Up!", "(NSF)", "2012...2016"});
        else if (s > 900000)
            d.Write({"BL1", "E-Up!", "(NSF)", "2014...2024"});
    }
}

void Vw1T(Decoder& d) {
    if (d.YearBefore("2016"))
        d.Write({"1T", "Touran", "A5 (PQ36)", "2003...2015"});
    else
        d.Write({"5T", "Touran", "A7 MQB (PQ37)", "2016..."});
}

void Vw3B(Decoder& d) {
    if (d.YearBefore("2001"))
        d.Write({"3B", "Passat", "B5 (PL45/451/452)", "..."});
    else
        d.Write({"3B", "Passat", "B5.5 (PL45)", "..."});
}

// --- Passat B6 to B8, CC, Magotan ---

void Vw3C(Decoder& d) {
    const int s = d.SerialNumber;
    if (d.YearBefore("2015") && s > 500000) {
        d.Write({"35", "Passat CC", "B7 (PQ46)", "2009...2012"});
        if (d.CountryIs(txt::CountryChina)) {
            if (d.YearBefore("2011"))
                d.Write({"3C2/3C5", "Magotan (Passat)", "B6 (PQ46)", "2006...2010", "Limosine/Estate"});
            else
                d.Write({"36", "Magotan (Passat)", "B7 (PQ46)", "2011..."});
        }
        return;
    }
    if (d.YearBefore("2015")) {
        if (d.YearAfter("2011"))
            d.Write({"36", "Passat", "B7 (PQ46)", "2011...2015"});
        else
            d.Write({"3C2/3C5", "Passat", "B6 (PQ46)", "2006...2010", "Limosine/Estate"});
        return;
    }
    if (d.YearIs("2015")) {
        if (s > 400000)
            d.Write({"3G5", "Passat Stc.", "B8 MQB (PQ48)", "2015...2019"});
        else
            d.Write({"3G2", "Passat", "B8 MQB (PQ48)", "2015...2019"});
        if (s > 800000) d.Write({"358", "CC", "B7 (PQ46)", "2012..."});
        if (s < 70000) d.Write({"36", "Passat", "B7 (PQ46)", "2011...2015"});
    }
    if (d.YearAfter("2015")) d.Write({"3G", "Passat", "B8 MQB (PQ48)", "2015...2019"});
    if (d.YearAfter("2019")) d.Write({"CB", "Passat Sedan/Stc.", "B8? MQB (PQ48)", "2020...2024"});
}

// --- Polo ---

void Vw6N(Decoder& d) {
    if (d.YearBefore("1999"))
        d.Write({"6N1", "Polo", "A03 (230/231)", "1995...2000"});
    else if (d.YearAfter("2000") && d.YearBefore("2002"))
        d.Write({"6N2", "Polo", "A03 (230/231)", "2001...2002"});
}

void Vw9N(Decoder& d) {
    if (d.YearBefore("2005"))
        d.Write({"9N1", "Polo", "A04 (PQ24)", "2002...2005"});
    else
        d.Write({"9N3", "Polo", "A04 (PQ24)", "2005...2010"});
}

void Vw6R(Decoder& d) {
    if (d.YearUpTo("2014"))
        d.Write({"6R1", "Polo", "A05 (PQ25)", "2010...2014"});
    else
        d.Write({"6C1", "Polo", "A06 (PQ26)", "2015...2018"});
}

// --- Tiguan ---

void Vw5N(Decoder& d) {
    const int s = d.SerialNumber;
    if (d.YearAfter("2015") && ((s >= 300000 && s <= 499999) || s >= 800000))
        d.Write({"AD", "Tiguan", "MQB (PQ37)", "2016..2020"});
    else
        d.Write({"5N", "Tiguan", "A5 (PQ36)", "2007..2018"});
    if (d.YearAfter("2018")) d.Write({"AD", "Tiguan", "MQB (PQ37)", "2018..2020"});
    if (d.YearAfter("2020")) d.Write({"AX", "Tiguan", "MQB (PQ37)", "2021..2024"});
    if (d.ProducedIs(PlantPuebla)) d.Write({"BW", "Tiguan", "MQB (PQ37)", "2018..", "Allspace"});
}

void Vw16(Decoder& d) {
    const int s = d.SerialNumber;
    if (s <= 0) return;
    if (s > 400000 && d.PartNoIs("5C5"))
        d.Write({"5C", "Beetle", "A5 (PQ35)"});
    else
        d.Write({"162", "Jetta", "A6 (PQ32)", "2011..."});
}

// --- Golf 7 ---

// A Golf 7 row: Model "Golf 7" and its platform; mark sets RuleApplied.
void Golf7(Decoder& d, const char* mtype, const char* years, const char* variant, bool mark,
           const char* platform = "A7 MQB (PQ37)") {
    d.Write({mtype, "Golf 7", platform, years, variant});
    if (mark) d.RuleApplied = true;
}

constexpr bool kMark = true;
constexpr bool kNoMark = false;

bool Sportsvan510or517(const Decoder& d) { return d.PartNoIs("510") || (d.PartNoIs("517") && !d.RuleApplied); }

void VwAUFrom2017(Decoder& d) {
    const int s = d.SerialNumber;
    if (s > 900000 && (d.PartNoIs("5G1") || d.PartNoIs("5GE"))) Golf7(d, "BE", "2015...2020", "E-Golf", kMark);
    if (Sportsvan510or517(d)) {
        if (d.YearAfter("2017"))
            Golf7(d, "AN1", "2018...2020", "Sportsvan", kMark);
        else
            Golf7(d, "AM1", "2014...2017", "Sportsvan", kMark);
    }
    if (s < 500000 && !d.RuleApplied) Golf7(d, "BQ", "2017...2020", Emptied, kMark);
    if (s > 800000 && !d.RuleApplied) Golf7(d, "5G", "2013...2017", Emptied, kMark);
}

void VwAUAfter2016(Decoder& d) {
    const int s = d.SerialNumber;
    const bool mexico = d.CountryIs(txt::CountryMexico);
    if (s > 900000 && (d.PartNoIs("5G1") || d.PartNoIs("5GE"))) Golf7(d, "BE", "2015...2020", "E-Golf", kMark);
    if (s > 500000 && !mexico && !d.RuleApplied) {
        if (Sportsvan510or517(d))
            Golf7(d, "AM1", "2014...2020", "Sportsvan", kMark);
        else if (d.PartNoIs("5G1") && d.YearBefore("2018"))
            Golf7(d, "BA", "2014...2020", "Estate", kMark);
        else if (!d.EngineIs("CUKB"))
            Golf7(d, "BV", "2017...2020", "Estate", kMark);
        else
            Golf7(d, "BQ", "2017...2020", Emptied, kMark);
    }
    if (s > 300000 && !d.RuleApplied) {
        if (mexico)
            Golf7(d, "BX5", "2015...2020", "Estate US", kNoMark);
        else
            Golf7(d, "BQ", "2017...2020", Emptied, kNoMark);
    } else if (!d.RuleApplied) {
        if (s < 100000 && mexico)
            Golf7(d, "AU1", "2015...2020", "Golf US", kNoMark);
        else
            Golf7(d, "5G", "2017...2020", Emptied, kNoMark);
    }
}

void VwAUAfter2012(Decoder& d) {
    const int s = d.SerialNumber;
    const bool mexico = d.CountryIs(txt::CountryMexico);
    if (s > 900000 && d.YearAfter("2013") && (d.PartNoIs("5GE") || d.PartNoIs("5GG")))
        Golf7(d, "BE", "2015...2020", "E-Golf", kMark);
    if (s > 800000 && d.YearAfter("2014") && !d.RuleApplied) Golf7(d, "5G1", "2015...2017", "GTE hybrid", kMark);
    if (s > 500000 && !d.RuleApplied) {
        if (mexico) Golf7(d, "BX5", "2015...2020", "Estate US", kMark, "A7 (MQB/PQ37)");
        if (Sportsvan510or517(d))
            Golf7(d, "AM1", "2014...2020", "Sportsvan", kMark);
        else if (d.PartNoIs("5G0") || (d.PartNoIs("5G1") && !d.RuleApplied))
            Golf7(d, "BA", "2014...2020", "Estate", kNoMark);
    } else if (!d.RuleApplied) {
        if (d.PartNoIs("5G6"))
            Golf7(d, "5G1", "2013...2017", "GTI", kNoMark);
        else
            Golf7(d, "5G1", "2013...2017", Keep, kNoMark);
    }
    if (s < 100000 && !d.RuleApplied && mexico) Golf7(d, "AU1", "2015...2020", "Golf US", kNoMark);
}

void VwAU(Decoder& d) {
    const int s = d.SerialNumber;
    if (d.Vin1to3 == "3VW") {
        if (s > 500000)
            Golf7(d, "BX", "2015...2020", "Estate US", kMark);
        else
            Golf7(d, "AU1", "2015...", "Golf US", kMark);
    }
    if (d.YearFrom("2017")) VwAUFrom2017(d);
    if (d.YearAfter("2016") && !d.RuleApplied)
        VwAUAfter2016(d);
    else if (d.YearAfter("2012") && !d.RuleApplied)
        VwAUAfter2012(d);
}

void Vw1G(Decoder& d) {
    if (d.YearBefore("1992"))
        d.Write({"19E", "Golf/Jetta 2", "A2 ()", "1984...1992"});
    else
        d.Write({"1G/16", "Golf/Jetta 2", "A2 ()", "1984...1992"});
}

// --- US Jetta and Golf ---

void VwAJBefore2011(Decoder& d) {
    const int s = d.SerialNumber;
    if (s < 0) return;
    if (d.YearIs("2009")) {
        if (s < 199999)
            d.Write({"1K", "Golf 5", "A5 (PQ35)", "2003...2009", "US-Model"});
        else if (s > 500000)
            d.Write({"5M", "Golf", "A5 (PQ35)", "2004...2008", "US-Model Plus"});
        return;
    }
    const int plant = d.Lookup(11, {"P", "W", "U", "G", "M"});
    if (plant < 0) return;
    if (plant == 4) {  // M
        if (s < 250000)
            d.Write({"1K2", "Jetta", "A5 (PQ35)", "2005...2010", "US-Model"});
        else if (s > 250000)
            d.Write({"1K2 or 1K5", "Jetta or Golf", "A5 (PQ35)", "2005..10 or 20", "US Sedan"});
        if (s > 500000) d.Write({"AJ", "Jetta", "A5 (PQ36)", "2009..2010", "US Variant"});
        return;
    }
    const bool golf6 = (plant == 0 && s > 400000) || (plant == 1 && (s > 415461 || d.YearAfter("2009"))) ||
                       (plant == 2 && s > 16920) || (plant == 3 && s > 400044);
    if (golf6)
        d.Write({"5K", "Golf 6", "A6 (PQ36)", "2009..", "US-Model"});
    else
        d.Write({"1K5", "Golf", "A5 (PQ35)", "2008...2009", "US-Model Variant"});
}

void VwAJ(Decoder& d) {
    if (d.YearBefore("2011")) {
        VwAJBefore2011(d);
        return;
    }
    if (d.YearAfter("2011") && d.ProducedIs(PlantOsnabrueck))
        d.Write({"517", "Golf", "A6 (PQ36)", "2012...", "US-Model Cabrio"});
    else if (d.PartNoIs("5K0") || d.PartNoIs("5K6") || d.PartNoIs("5K7"))
        d.Write({"5K", "Golf 6", "A6 (PQ36)", "2009...2013", "US-Model"});
    else if (d.PartNoIs("5M"))
        d.Write({"52", "Golf Plus", "A5 (PQ35)", "...", "US-Model"});
    else
        d.Write({"16", "Jetta", "A6 (PQ36)", "2011...2018", "US-Model"});
    if (d.CountryIs(txt::CountryMexico) && !d.PartNoIs("5C6"))
        d.Write({"AJ", "Jetta", "A6 (PQ36)", "2011...", "US-Model"});
}

// --- Passat, CC and Arteon for the US ---

void VwAN(Decoder& d) {
    if (d.SerialNumber < 500000) {
        if (d.YearAfter("2018"))
            d.Write({"3H", "Arteon", "MQB (PQ48)", "2019...", "US-Limosine/Estate"});
        else if (d.YearBefore("2011"))
            d.Write({"3C2/3C5", "Passat", "B6 (PQ46)", "2009...2010", "US-Limosine/Estate"});
        else
            d.Write({"36", "Passat", "B7 (PQ46)", "2011...", "US-Model"});
    } else if (d.YearBefore("2013")) {
        d.Write({"357", "Passat CC", "B7 (PQ46)", "2011...", "US-Model"});
    } else {
        d.Write({"358", "CC", "B7 (PQ46)", "2012...", "US-Model"});
    }
}

void VwAX(Decoder& d) {
    if (d.YearAfter("2017")) {
        d.Write({"BW", "Tiguan", "MQB A2 (PQ37)", "2017..", "US-Model"});
        if (d.YearIs("2018")) d.ShowModelYear("2017 [PR-S0B]");
    } else {
        d.Write({"5N", "Tiguan", "A5 (PQ36)", "2007..2016", "US-Model"});
    }
}

void VwAT(Decoder& d) {
    if (d.SerialNumber > 400000) d.Write({"5C", "Beetle", "A5 (PQ35)", "2012..", "US-Model"});
}

void Vw60(Decoder& d) {
    if (d.SerialNumber > 100000 && d.YearBefore("2021"))
        d.Write({"63", "Ameo", "A04 (PQ24)", "2017...2020"});
    else
        d.Write({"60", "Polo/Vento", "A04 (PQ24)", "2010..."});
}

void VwCA(Decoder& d) {
    if (d.YearAfter("2019") && d.SerialNumber < 500000)
        d.Write({"CM", "Atlas Cross Sport", "MQB (PQ41)", "2020...", "US-Model"});
    else
        d.Write({"CA", "Atlas", "MQB (PQ41)", "2017...", "US-Model"});
}

void VwAW(Decoder& d) {
    if (d.YearAfter("2021"))
        d.Write({"AE1", "Polo", "MQB A0 (PQ27)", "2022..."});
    else
        d.Write({"AW1", "Polo", "MQB A0 (PQ27)", "2018...2021"});
}

// T-Roc.
void VwA1(Decoder& d) {
    auto troc = [&d](const char* mtype, const char* years, const char* variant = Keep) {
        d.Write({mtype, "T-Roc", "MQB A1 (PQ27)", years, variant});
    };
    if (d.Vin11 == "K")
        troc("AC", "2020...", "Cabriolet");
    else if (d.YearBefore("2022"))
        troc("A1", "2018...2021");
    else if (d.SerialNumber > 100000 || d.YearAfter("2023"))
        troc("D1", "2022...");
    else
        troc("A1", "2018...2022");
}

void VwBZ(Decoder& d) {
    if (d.SerialNumber < 500000)
        d.Write({"BZ1", "Polo", "MQB A0 (PQ27)", "2018..."});
    else
        d.Write({"BZ2", "Virtus", "MQB A0 (PQ27)", "2018..."});
}

void VwBU(Decoder& d) {
    d.Write({"BU", "Jetta", "MQB A1 (PQ37)", "2018...", "US-Model Sedan"});
    if (d.YearIs("2018")) d.ShowModelYear("2018 [PR-S0B]");
}

void VwCR(Decoder& d) {
    if (d.YearBefore("2024"))
        d.Write({"CR", "Touareg", "MLBevo (PQ53)", "2018...2023"});
    else
        d.Write({"RC", "Touareg", "MLBevo (PQ53)", "2024..."});
}

// Golf 8.
void VwCD(Decoder& d) {
    const int s = d.SerialNumber;
    auto golf8 = [&d](const char* mtype, const char* model, const char* years) {
        d.Write({mtype, model, "MQBevo (PQ38)", years});
    };
    if (d.YearAfter("2020")) {
        if (s > 300000 && s < 500000)
            golf8("CD", "Golf 8 Hybrid", "2020...2024");
        else if (s > 500000 && s < 800000)
            golf8("CG", "Golf 8 Variant", "2020...2024");
        else if (s > 800000)
            golf8("CG", "Golf 8 Var hybrid", "2020...2024");
        else
            golf8("CD", "Golf 8", "2020...2024");
    }
    if (d.YearIs("2020")) {
        if (s > 800000)
            golf8("CD", "Golf 8 Hybrid", "2020...2024");
        else
            golf8("CD", "Golf 8", "2020...2024");
    }
    if (d.YearAfter("2023")) {
        if (d.YearIs("2024")) {
            if (s > 500000)
                golf8("DA", "Golf 8", "2025...");
            else
                golf8("CD", "Golf 8", "2020...2024");
        }
        if (d.YearAfter("2024")) golf8("DA", "Golf 8", "2025...");
        if (s > 600000) golf8("DB", "Golf 8 Variant", "2025...");
    }
}

void VwE2(Decoder& d) {
    if (d.SerialNumber < 50000)
        d.Write({"E2", "ID.4", "MEB (PQE3)", "2021..."});
    else
        d.Write({"E3", "ID.5", "MEB (PQE3)", "2022..."});
}

void VwB2(Decoder& d) {
    d.Write({d.Vin1to3 == "8AW" ? "CQ" : "CL", "Taos", "MQB A1 (PQ37)", "2022...", "SUV"});
}

// The 77 keys in search order.
constexpr KeyEntry kVw[] = {
    {"1H", Row{"1H", "Golf/Jetta 3", "A3 (330/)", "1992...1999"}},
    {"1J", Vw1J},
    {"1K", Vw1K},
    {"AA", VwAA},
    {"7L", Row{"7L", "Touareg", "E (PL71)", "2003...2010"}},
    {"7P", Row{"7P", "Touareg", "E (PL72)", "2011...2018"}},
    {"1T", Vw1T},
    {"3B", Vw3B},
    {"3C", Vw3C},
    {"7M", Row{"7M", "Sharan", "B (VX62/418)", "1996...2010"}},
    {"7N", Row{"7N", "Sharan", "A5 (PQ46)", "2011...2023"}},
    {"6N", Vw6N},
    {"9N", Vw9N},
    {"6R", Vw6R},
    {"5N", Vw5N},
    {"3D", Row{"3D", "Phaeton", "D1 (PL61)", "2002...2016"}},
    {"6E", Row{"6E", "Lupo 3L", "A00 (110)", "2000...2005"}},
    {"6X", Row{"6X", "Lupo", "A00 (110)", "1998...2005"}},
    {"3A", Row{"3A", "Passat", "B4 (PL45)", "1994...1997"}},
    {"16", Vw16},
    {"13", Row{"13", "Scirocco", "A5 (PQ35)", "2008...2018"}},
    {"IM", Row{"IM", "Industrial", "None", Keep, "Engine"}},
    {"1F", Row{"1F", "Eos", "A5 (PQ35)", "2006...", "Coupé convertible"}},
    {"1E", Row{"1E", "Golf", "A3 ()", "1994...2002", "Cabrio"}},
    {"AU", VwAU},
    {"5Z", Row{"5Z", "Fox", "A04 (PQ24)", "2004...2012"}},
    {"1G", Vw1G},
    {"1C", Row{"1C", "New Beetle", "A4 (PQ34)", "1998...2010", "US"}},
    {"1Y", Row{"1Y", "New Beetle", "A4 (PQ34)", "2003...2010", Keep, "Cabrio"}},
    {"9C", Row{"9C", "New Beetle", "A4 (PQ34)", "1997...2010"}},
    {"BP", Row{"7P", "Touareg", "? (PL72)", "2011...2018", "US"}},
    {"AJ", VwAJ},
    {"5U", Row{"5U", "Gol", "G5 (PQ24)", "2009...", Emptied}},
    {"AN", VwAN},
    {"A3", Row{"A3", "New Passat", "B7 (PQ46)", "2011...", "US-Model"}},
    {"AX", VwAX},
    {"AT", VwAT},
    {"A9", Row{"7L6", "Touareg", "? (PL71)", "2010...2011", "US-Model"}},
    {"9M", Row{"9M/1J", "Jetta", "A4 (PQ34)"}},
    {"15", Row{"152", "Bora", "A5 (PQ35)", "2010..."}},
    {"1L", Row{"1L", "XL1", "A5 (PQ35)", "2015..."}},
    {"6K", Row{"6V", "Polo", "A03 (230/231)", "1997...2002"}},
    {"5G", Row{"BN", "Golf", "xx (xx)", "20xx...", "China-Model"}},
    {"60", Vw60},
    {"AH", Row{"1F", "Eos", "A5 (PQ35)", "2006...", "Coupé convertible"}},
    {"6S", Row{"6S", "Polo Vivo", "A05 (PQ25)", "2010..."}},
    {"CA", VwCA},
    {"61", Row{"61", "Polo/Vento", "A04 (PQ24)", "2011..."}},
    {"3H", Row{"3H7", "Arteon", "MQB (PQ48)", "2017..."}},
    {"AW", VwAW},
    {"A1", VwA1},
    {"BZ", VwBZ},
    {"BU", VwBU},
    {"AL", Row{"1Y7", "New Beetle", "A4 (PQ34)", "2003...2010", Keep, "Cabrio"}},
    {"CR", VwCR},
    {"C1", Row{"C1", "T-Cross", "MQB A0 (PQ27)", "2019..."}},
    {"AG", Row{"1C", "New Beetle", "A4 (PQ34)", "1998...2010", "US"}},
    {"12", Row{"6A5", "Up!", "NSF", "2014...2024"}},
    {"CD", VwCD},
    {"BF", Row{"BF", "T-Cross", "MQB A0 (PQ27)", "2020..."}},
    {"E1", Row{"E1", "ID.3", "MEB (PQE3)", "2021..."}},
    {"BR", Row{"BR", "Santana", "A05 (PQ25)", "2013..."}},
    {"9V", Row{"9V", "Polo Playa", "A03 (230/231)", "2000...2003"}},
    {"E2", VwE2},
    {"B2", VwB2},
    {"CW", Row{"CW", "Taigun", "MQB A0 IN (PQ27)", "2022..."}},
    {"CS", Row{"CS", "Taigo", "MQB A0 (PQ27)", "2022..."}},
    {"E8", Row{"E8", "ID.4", "MEB (PQE3)", "2023...", "US"}},
    {"E4", Row{"E4", "ID.4", "MEB (PQE3)", "2021...", "China"}},
    {"E7", Row{"E7", "ID.6", "MEB (PQE3)", "2021...", "China"}},
    {"ED", Row{"ED", "ID.7", "MEB (PQE3)", "2024..."}},
    {"D2", Row{"D22", "Virtus", "MQB A0 (PQ27)", "2022..."}},
    {"CT", Row{"CT", "Tiguan", "MQB A2 (PQ?)", "2024.."}},
    {"CJ", Row{"CJ", "Passat", "MQBevo (PQ37)", "2024.."}},
    {"EB", Row{"EB", "ID-Buzz", "MEB (PQE3)", "2023...", "Commercial"}},
    {"R4", Row{"R4", "Tayron", "MQBevo (PQ)", "2025..."}},
    {"RM", Row{"RM", "Tayron", "MQBevo (PQ)", "2025...", "US-Model Sedan"}},
};

}  // namespace

std::span<const KeyEntry> VwTable() { return kVw; }

}  // namespace ostrevik::model_table
