// Model tables of make 2 (Audi), 3 (Seat), 4 (Skoda) and 7 (Audi Quattro
// GmbH): model code VIN 7-8, keys in search order.
#include "resources/strings_model_types.h"
#include "vehicle/model_table_rules.h"

namespace ostrevik::model_table {

namespace {

// ===================== Audi =====================

void Audi4A(Decoder& d) {
    if (d.YearBefore("1995"))
        d.Write({"4A", "100", "C4 MLB", "1991...1994"});
    else
        d.Write({"4A", "A6", "C4 MLB", "1994...1997"});
}

void Audi4G(Decoder& d) {
    if (d.CountryIs(txt::CountryChina))
        d.Write({"4X", "A6L", "C7 MLB (PQ57)", "2011...2019"});
    else
        d.Write({"4G2/4G5/4GA", "A6/A7", "C7 MLB (PQ57)", "2011...2019"});
}

// "8U" and "FS".
void AudiQ3(Decoder& d) {
    if (d.YearBefore("2015"))
        d.Write({"8UB", "Q3", "A5 (PQ21)", "2012...2014"});
    else
        d.Write({"8UG", "Q3", "A5 (PQ21)", "2015...2018"});
}

void Audi8P(Decoder& d) {
    if (d.CountryIs(txt::CountryHungary))
        d.Write({"8P7", "A3", "A5 (PQ35)", "2008...2013", "Cabrio"});
    else
        d.Write({"8P1/8PA", "A3", "A5 (PQ35)", "2004...2013", "Hatchback/Sportback"});
}

void Audi8K(Decoder& d) {
    if (d.CountryIs(txt::CountryChina))
        d.Write({"828", "A4L", "B8 MLB (PQ48)", "2008..."});
    else
        d.Write({"8K", "A4", "B8 MLB (PQ48)", "2008...2015"});
}

void Audi8E(Decoder& d) {
    constexpr Row b7{"8EC/8ED", "A4", "B7 (PL47)", "2005...2008", "Limosine/Avant"};
    if (d.SerialNumber > 400000 && d.YearIs("2005"))
        d.Write(b7);
    else if (d.YearBefore("2006"))
        d.Write({"8E2/8E5", "A4", "B6 (PL46)", "2001...2005", "Limosine/Avant"});
    else
        d.Write(b7);
}

void Audi8H(Decoder& d) {
    if (d.YearBefore("2007"))
        d.Write({"8H7", "A4", "B6 (PL46)", "2003...2006", "Cabrio"});
    else
        d.Write({"8HE", "A4", "B7 (PL47)", "2007...2009", "Cabrio"});
}

// The A5/S5 cabrio by serial and year; the serials exactly at a limit decide nothing.
const char* A5CabrioModel(const Decoder& d, const char* sModel) {
    const int s = d.SerialNumber;
    if (s < 15945 && d.YearBefore("2012")) return "A5";
    if (s > 15945 && d.YearBefore("2012")) return "S5";
    if (s < 50000 && d.YearFrom("2012")) return "A5";
    if (s > 50000 && d.YearFrom("2012")) return sModel;
    return nullptr;
}

void Audi8F(Decoder& d) {
    if (const char* model = A5CabrioModel(d, "S5")) d.Write({"8F7", model, "B8 MLB (PQ48)", "2009...", "Cabrio"});
}

void AudiFH(Decoder& d) {
    if (const char* model = A5CabrioModel(d, "S5")) d.Write({"8F7", model, "B8 MLB", "2009...", "US-Model Cabrio"});
}

void Audi8V(Decoder& d) {
    if (d.CountryIs(txt::CountryChina)) {
        if (d.SerialNumber < 50000)
            d.Write({"85A", "A3", "MQB", "2016..."});
        else
            d.Write({"85S", "A3", "MQB", "2016..."});
    } else {
        d.Write({"8V", "A3", "MQB (PQ37)", "2013..."});
    }
}

void AudiFM(Decoder& d) {
    if (d.CountryIs(txt::CountryHungary))
        d.Write({"8P7", "A3", "A5 (PQ35)", "2008...", "US-Model Cabrio"});
    else
        d.Write({"8P", "A3", "A5 (PQ35)", "2004...2012", "US-Model"});
}

// Early cars of a model year are shown with the year before and the PR code.
void ShiftModelYear(Decoder& d, const char* year, const char* shown) {
    d.ShowModelYear(shown);
    d.Set(d.car.MYear, year);
}

void AudiFR(Decoder& d) {
    if (d.SerialNumber < 2000 && d.YearIs("2017")) {
        ShiftModelYear(d, "2016", "2016 [PR-S0B]");
        d.Write({"8T", "A5", "B8 (MLB/AU484)", "2008...2015", "US-Model"});
    } else {
        d.Write({"8T", "A5", "B8 MLB (PL484)", "2008...2015", "US-Model"});
    }
}

void AudiFF(Decoder& d) {
    const int p = d.PlantSerial;
    if ((p > 1030000 && p < 1044000) || (p > 1120000 && p < 1140000))
        d.Write({"8V", "A3", "MQB (PQ37)", "2014...", "Cabriolet"});
    else
        d.Write({"8V", "A3", "MQB (PQ37)", "2013..."});
}

void AudiF4(Decoder& d) {
    const bool early = d.SerialNumber < 15000;
    if (early && d.YearIs("2018")) {
        if (d.Vin4to5 == "FN") d.Set(d.car.Variant, "US-Model");
        ShiftModelYear(d, "2017", "2017 [PR-S0B]");
        d.Write({"8W", "A4", "B9 MLBevo (PL49)", "2016..."});
    } else if (early && d.YearIs("2017")) {
        if (d.Vin4to5 == "FN") d.Set(d.car.Variant, "US-Model");
        ShiftModelYear(d, "2016", "2016 [PR-S0B]");
        d.Write({"8W", "A4", "B9 MLBevo (PL49", "2016..."});
    } else {
        d.Write({"8W", "A4", "B9 MLBevo (PL49)", "2016..."});
    }
}

void AudiF7(Decoder& d) {
    if (d.SerialNumber < 15000 && d.YearIs("2017")) {
        ShiftModelYear(d, "2016", "2016 [PR-S0B]");
        d.Write({"4M", "Q7", "MLBevo(PL73)", "2016...", "US-Model"});
    } else {
        d.Write({"4M", "Q7", "MLBevo (PL73)", "2016...", "US-Model"});
    }
}

void AudiFY(Decoder& d) {
    if (d.SerialNumber < 15000 && d.YearIs("2018")) {
        ShiftModelYear(d, "2017", "2017 [PR-S0B]");
        d.Write({"FYB", "Q5", "B8? MLBevo (AU49)", "2017..."});
    } else {
        d.Write({"FYB", "Q5", "B8? MLBevo (PL49)", "2017..."});
    }
}

void AudiF5(Decoder& d) {
    if (d.ProducedIs(PlantNeckarsulm))
        d.Write({"F57", "A5", "B9 MLBevo (PL49)", "2017...", "Cabrio"});
    else
        d.Write({"F5", "A5", "B9 MLBevo (PL49)", "2017...", Emptied});
}

void AudiGE(Decoder& d) {
    if (d.YearAfter("2023"))
        d.Write({"GEG", "Q8 e-tron", "MEB (PQ58)", "2024..."});
    else
        d.Write({"GEN", "e-tron", "MEB (PQ58)", "2019..."});
}

// The 65 Audi keys in search order.
constexpr KeyEntry kAudi[] = {
    {"4A", Audi4A},
    {"4B", Row{"4B", "A6", "C5 MLB", "1998...2005"}},
    {"4F", Row{"4F2/4F5", "A6 sedan/avant", "C6 MLB (AU56)", "2005...2011"}},
    {"4G", Audi4G},
    {"4D", Row{"4D", "A8", "D2 ()", "1995...2003"}},
    {"4E", Row{"4E", "A8", "D3 MLB", "2003...2010"}},
    {"4H", Row{"4H", "A8", "D4 MLB (PQ64)", "2010...2017"}},
    {"8X", Row{"8X", "A1", "A05 (PQ21)", "2011...2018"}},
    {"8U", AudiQ3},
    {"8R", Row{"8RB", "Q5", "B8 MLB (PQ48)", "2009...2017"}},
    {"8P", Audi8P},
    {"8J", Row{"8J", "TT", "A5 (PQ35)", "2007...2015"}},
    {"8K", Audi8K},
    {"8T", Row{"8T", "A5", "B8 MLB (PQ484)", "2008...2016"}},
    {"8C", Row{"8C", "80", "B4 (?)", "1992...1996"}},
    {"8D", Row{"8D", "A4", "B5 (PL45)", "1995...2001"}},
    {"8E", Audi8E},
    {"8H", Audi8H},
    {"4L", Row{"4L", "Q7", "? (PQ56)", "2006...2015"}},
    {"8L", Row{"8L", "A3", "A4 (PQ34)", "1997...2003"}},
    {"8N", Row{"8N", "TT", "A4 (PQ34)", "1999...2006"}},
    {"8F", Audi8F},
    {"8Z", Row{"8Z", "A2", "? (?)", "1999...2005"}},
    {"8V", Audi8V},
    {"42", Row{"42", "R8", "? (?)", "2006...2015"}},
    {"8G", Row{"8G7", "80", "B3 (?)", "1992...2000", "Cabrio"}},
    {"FM", AudiFM},
    {"FL", Row{"8K2/8K5", "A4/S4 sedan/avant", "B8 (MLB/PQ48)", "2008...2015", "US-Model"}},
    {"FR", AudiFR},
    {"FH", AudiFH},
    {"FK", Row{"8J", "TT", "A5 (PQ35)", "2007...2015", "US-Model"}},
    {"FG", Row{"42", "R8", "? (?)", "2006...", "US-Model"}},
    {"FP", Row{"8R", "Q5", "B8 MLB (PL48)", "2009...", "US-Model"}},
    {"FB", Row{"4F", "A6", "C6 MLB (PL56)", "2005...2011", "US-Model"}},
    {"FE", Row{"4L", "Q7", "? (PQ56)", "2006...", "US-Model"}},
    {"FA", Row{"4E", "A8", "D3 MLB", "2003...2010", "US-Model"}},
    {"FD", Row{"4H", "A8", "D4 MLB (PL64)", "2010...2017", "US-Model"}},
    {"FC", Row{"4G", "A6/A7", "C7 MLB (PL57)", "2012...", "US-Model"}},
    {"FF", AudiFF},
    {"FV", Row{"FV", "TT", "MQB (PQ37)", "2015..."}},
    {"FS", AudiQ3},
    {"4M", Row{"4M", "Q7", "MLBevo (PL73)", "2016..."}},
    {"F4", AudiF4},
    {"F7", AudiF7},
    {"GA", Row{"GAB", "Q2", "MQB (PQ37)", "2017...", Emptied}},
    {"FY", AudiFY},
    {"F5", AudiF5},
    {"FX", Row{"4S", "R8", "? (MSS/PS72)", "2016...", Emptied}},
    {"F2", Row{"4A/4K", "A6/A7", "C8 MLBevo (PL58)", "2019...", Emptied}},
    {"F1", Row{"4MN", "Q8", "MLBevo (PL58)", "2019..."}},
    {"F8", Row{"4N", "A8", "D5 MLBevo (PL65)", "2018..."}},
    {"F3", Row{"F3B", "Q3/Sportback", "MQB A2 (PQ37)", "2019..."}},
    {"GE", AudiGE},
    {"GB", Row{"GB", "A1", "MQB A0 (PQ27)", "2019..."}},
    {"8W", Row{"8W", "A4", "B9 MLBevo (PL49)", "2016...", "CI-Model"}},
    {"GY", Row{"8Y", "A3", "MQBevo (PQ38)", "2020..."}},
    {"FW", Row{"F83", "e-tron GT", "MLBevo J1 (P)", "2021..."}},
    {"FZ", Row{"F4", "Q4", "MEB (PQE3)", "2022...", "e-tron"}},
    {"FU", Row{"FU", "A5/S5", "PPC (PQ40)", "2024..."}},
    {"GF", Row{"GF", "Q6/SQ6", "PPE (PQE4)", "2025..."}},
    {"GH", Row{"GH", "A6/S6", "PPE (PQE4)", "2025..."}},
    {"GU", Row{"GU", "Q5/SQ5", "PPC (PQ40)?", "2025..."}},
    {"FN", Row{"FN", "A6/S6", "PPE (PQE4)", "2025..."}},
    {"FJ", Row{"FJB", "Q3/SQ3", "MQBevo (PQ38)", "2025..."}},
    {"8Y", Row{"88", "A3", "MQBevo (PQ38)", "2020..."}},
};

// ===================== Seat =====================

void Seat6J(Decoder& d) {
    if (d.YearBefore("2016"))
        d.Write({"6J", "Ibiza", "A05 (PQ25)", "2009...2015"});
    else
        d.Write({"6P", "Ibiza", "A05 (PQ25)", "2016...2018"});
}

void SeatAA(Decoder& d) {
    if (d.YearAfter("2019"))
        d.Write({"KE", "e-Mii", "AA (NSF)", "2020...2021"});
    else
        d.Write({"KF", "Mii", "AA (NSF)", "2012...2019"});
}

void Seat6K(Decoder& d) {
    if (d.YearBefore("1999")) {
        d.Write({"6K1/6K2/6K5", "Ibiza/Cordoba/Vario", "A03 ()", "1993...1999"});
        // The year code "Z" gives 1900: show the years the first series was built in.
        if (d.YearIs("1900")) {
            d.Set(d.car.MYear, "1993..1995");
            d.ShowModelYear(" 1993..1995");
        }
    } else {
        d.Write({"6K GP01", "Ibiza/Cordoba/Vario", "A03 ()", "1999...2002"});
    }
}

void Seat6H(Decoder& d) {
    if (d.YearBefore("2000"))
        d.Write({"6H", "Arosa", "A00 (?)", "1997...2000"});
    else
        d.Write({"6H2", "Arosa", "A00 (?)", "2001...2004"});
}

void Seat5F(Decoder& d) {
    if (d.YearAfter("2016") && d.SerialNumber >= 500000)
        d.Write({"KH", "Ateca", "MQB A1 (PQ37)", "2016.."});
    else
        d.Write({"5F", "León", "MQB (PQ37)", "2013...2020"});
}

// The 20 Seat keys in search order.
constexpr KeyEntry kSeat[] = {
    {"6J", Seat6J},
    {"AA", SeatAA},
    {"7M", Row{"7V", "Alhambra", "B (VX62)", "1996...2010"}},
    {"7N", Row{"71", "Alhambra", "A5 (PQ46)", "2011...2023"}},
    {"3R", Row{"3R", "Exeo", "B7 (PL46)", "2009...2014"}},
    {"6K", Seat6K},
    {"6L", Row{"6L1/6L2", "Ibiza/Cordoba", "A04 (PQ24)", "2003...2009"}},
    {"1M", Row{"1M", "León", "A4 (PQ34)", "1998...2006"}},
    {"1P", Row{"1P", "León", "A5 (PQ35)", "2006...2013"}},
    {"6H", Seat6H},
    {"5P", Row{"5P1", "Altea", "A5 (PQ35)", "2004...2015"}},
    {"NH", Row{"KG", "Toledo", "A05+ (PQ25)", "2013..."}},
    {"5F", Seat5F},
    {"KJ", Row{"KJ1 / KJ7", "Ibiza / Arona", "MQB A0/PQ27", "2018..."}},
    {"KL", Row{"KL / KU", "Leon/Leon Cupra", "MQBevo (PQ38)", "2020..."}},
    {"KN", Row{"KN", "Tarraco", "MQB A2 (PQ)", "2019..."}},
    {"KM", Row{"KM7", "Formentor", "MQBevo (PQ38)", "2021..."}},
    {"K1", Row{"K1", "Born", "MEB (PQE1)", "2022..."}},
    {"KR", Row{"KR", "Tavascan Cupra", "MEB (PQE3)", "2024..."}},
    {"KP", Row{"KP", "Terramar", "MQBevo (PQ38)", "2025..."}},
};

// ===================== Skoda =====================

void SkodaAA(Decoder& d) {
    if (d.YearAfter("2019"))
        d.Write({"NE", "E-Citigo", "AA (NSF)", "2020...2022"});
    else
        d.Write({"NF", "Citigo", "AA (NSF)", "2011...2022"});
}

void Skoda5J(Decoder& d) {
    if (d.ProducedIs(PlantMladaBoleslav))
        d.Write({"54", "Fabia II", "A04 (PQ24)", "2007...2015"});
    else if (d.ProducedIs(PlantKvasiny) || d.ProducedIs(PlantVrchlabi))
        d.Write({"5J7", "Roomster", "A4 (PQ34)", "2006...2015"});
    else if (d.ProducedIs(PlantChakan))
        d.Write({"58", "Fabia II", "A4 (PQ34)", "2006...2015"});
}

// Enyaq: battery and drive (VIN 4), equipment (VIN 6) and power (VIN 5).
void SkodaNY(Decoder& d) {
    constexpr const char* drive[] = {"1X2/L0L/K8C", "1X2/L0R/K8C", "1X1/L0L/K8C", "1X1/L0R/K8C",
                                     "1X2/L0L/K8G", "1X2/L0R/K8G", "1X2/L0L/K8G", "1X2/L0R/K8G"};
    constexpr Row enyaq{"5A", "Enyaq", "MEB (PQE3)", "2021..."};
    if (d.At(4) != '\0') {
        const std::string_view codes = "EFGHJKLM";
        const size_t i = codes.find(d.At(4));
        if (i != std::string_view::npos) {
            d.Write(enyaq);
            d.Set(d.car.Variant, drive[i]);
        }
    }
    if (d.VinIs(6, '7')) d.Append(d.car.Variant, "/6C2");
    if (d.VinIs(6, '9')) d.Append(d.car.Variant, "/6C4");
    switch (d.At(5)) {
        case 'A': d.Append(d.car.Model, " 50 109kw total"); break;
        case 'B': d.Append(d.car.Model, " 60 132kw total"); break;
        case 'C': d.Append(d.car.Model, " 80 150kw total"); break;
        case 'E': d.Append(d.car.Model, " 80x 195kw total"); break;
        case 'F': d.Append(d.car.Model, " RS 220kw total"); break;
        case 'G': d.Append(d.car.Model, " 85 210kw total"); break;
        case 'H': d.Append(d.car.Model, " 85x 210kw total"); break;
        default: break;
    }
    if (d.car.Variant.empty()) d.Write(enyaq);
}

// The 25 Skoda keys in search order.
constexpr KeyEntry kSkoda[] = {
    {"1U", Row{"1U", "Octavia I", "A5 (PQ35)", "1997...2011"}},
    {"1Z", Row{"1Z", "Octavia II", "A5 (PQ35)", "2005...2013"}},
    {"3U", Row{"3U", "Superb", "B5 (PL45+)", "2001...2008"}},
    {"3T", Row{"3T4", "Superb (3T5 Combi)", "B6/A6 (PQ46)", "2008...2015"}},
    {"AA", SkodaAA},
    {"6Y", Row{"6Y", "Fabia", "A04 (PQ24)", "1999...2007"}},
    {"5J", Skoda5J},
    {"5L", Row{"5L", "Yeti", "A5 (PQ35)", "2010...2018"}},
    {"NH", Row{"NH", "Rapid", "A05+ (PQ25)", "2013...2022"}},
    {"NE", Row{"5E", "Octavia III", "MQB (PQ37)", "2013...2020"}},
    {"NJ", Row{"NJ", "Fabia III", "A04/PQ26", "2015...2021"}},
    {"NP", Row{"3V", "Superb", "MLB (PQ48)", "2016...2024"}},
    {"NS", Row{"NS", "Kodiaq", "MQB A2 (PQ37)", "2017...2024"}},
    {"NA", Row{"NA", "Rapid", "A05+ (PQ25)", "2012...2013", "India"}},
    {"NU", Row{"NU", "Karoq", "MQB A1 (PQ37)", "2018..."}},
    {"NW", Row{"NW1/NW4", "Scala/Kamiq", "MQB A0/PQ27", "2020..."}},
    {"NX", Row{"NX", "Octavia IV", "MQBevo (PQ38)", "2020..."}},
    {"NY", SkodaNY},
    {"PJ", Row{"PJ", "Fabia IV", "MQB A0 (PQ?)", "2022..."}},
    {"PA", Row{"PA", "Kushaq", "MQB A0 IN (PQ27)", "2021..."}},
    {"NZ", Row{"NZ", "Superb IV", "MQB (PQ?)", "2024..."}},
    {"PB", Row{"??", "Slavia", "? (?)", "?...", "India"}},
    {"PS", Row{"PS", "Kodiaq", "MQB (PQ?)", "2024..."}},
    {"PY", Row{"PY", "Elroq", "MEB (PQE3)", "2025..."}},
    {"PC", Row{"PC", "Kylaq", "MQB A0 In (PQ27)", "2025..."}},
};

// ===================== Audi Quattro GmbH =====================

void Quattro8D(Decoder& d) {
    if (d.SerialNumber > 900000)
        d.Write({"8D5", "RS4", "B5 (PL45)", "2000...2002", "Avant"});
    else
        d.Write({"8D", "A4", "B5 (PL45)", "..."});
}

void Quattro4F(Decoder& d) {
    if (d.SerialNumber <= 900000)
        d.Write({"4F", "RS6", "C6 (MLB)", "..."});
    else if (d.YearIs("2008"))
        d.Write({"4F5", "RS6 Avant", "C6 (MLB)", "2008...2011"});
    else if (d.YearBefore("2011"))
        d.Write({"4F2/4F5", "RS6", "C6 (MLB)", "2008...2011"});
    else if (d.SerialNumber > 999000)
        d.Write({"4F2/4F5", "RS6 plus", "C6 (MLB)", "2008...2011"});
    else
        d.Write({"4F2/4F5", "RS6", "C6 (MLB)", "2008...2011"});
}

void Quattro8P(Decoder& d) {
    if (d.YearIs("2012") && d.SerialNumber > 900000)
        d.Write({"8PA", "RS3", "A5 (PQ35)", "2011...2013", "Sportback"});
    else
        d.Write({"8P", "A3", "A5 (PQ35)", "2004...2012", Emptied});
}

void Quattro8H(Decoder& d) {
    if (d.YearBefore("2007"))
        d.Write({"8H7", "A4", "B6 (PL46)", "2003...2006", "Cabrio"});
    else
        d.Write({"8HE", "A4", "B7 (PL46)", "2007...2009", "Cabrio"});
}

void Quattro4G(Decoder& d) {
    if (d.YearBefore("2015"))
        d.Write({"4G5", "RS6", "C7 (MLB)", "2013...2015", "Avant"});
    else
        d.Write({"4GD", "RS6", "C7 (MLB)", "2015...2018", "Avant"});
}

void QuattroFR(Decoder& d) {
    const int s = d.SerialNumber;
    auto cabrio = [&d](const char* model) {
        d.Write({"8?", model, "B8 (MLB)", "2010...2016", "US-Model Cabrio"});
    };
    if (s < 15945 && d.YearBefore("2012"))
        cabrio("A5");
    else if (s > 15945 && d.YearBefore("2012"))
        cabrio("RS5");
    else if (s < 50000 && d.YearFrom("2012"))
        cabrio("A5");
    else if (s > 90000 && d.YearFrom("2012"))
        d.Write({"8T3", "RS5", "B8 (MLB)", "2010...2016", "US-Model Coupe"});
    if (s > 90000 && d.YearFrom("2013"))
        d.Write({"8T3", "RS5", "B8 (MLB)", "2010...2016", "US-Model Cabrio"});
}

void Quattro8U(Decoder& d) {
    if (d.YearBefore("2016"))
        d.Write({"8UB", "RS Q3", "A5 (PQ21)", "2014...2015"});
    else
        d.Write({"8UG", "RS Q3", "A5 (PQ21)", "2015...2018"});
}

void Quattro8F(Decoder& d) {
    if (const char* model = A5CabrioModel(d, "S5/RS5")) d.Write({"8F7", model, "B8 (MLB)", "2013...2016", "Cabrio"});
}

void QuattroFH(Decoder& d) {
    if (d.SerialNumber > 50000 && d.YearFrom("2012"))
        d.Write({"8F7", "S5/RS5", "B8 MLB", "2013...2016", "US-Model Cabrio"});
}

// The 29 Audi Quattro GmbH keys in search order.
constexpr KeyEntry kQuattro[] = {
    {"42", Row{"42", "R8", "? (?)", "2006..."}},
    {"8D", Quattro8D},
    {"8E", Row{"8E", "A4", "B6 (PL46)", "..."}},
    {"4B", Row{"4B", "A6", "C5 (MLB)", "..."}},
    {"4F", Quattro4F},
    {"4L", Row{"4L", "Q7", "? (PL71)", "..."}},
    {"8T", Row{"8T", "RS5", "B8 (MLB)", "2010..."}},
    {"8P", Quattro8P},
    {"8H", Quattro8H},
    {"FC", Row{"4G5/4GA", "RS6/RS7", "C7 (MLB)", "2013...2018"}},
    {"4G", Quattro4G},
    {"FR", QuattroFR},
    {"FG", Row{"42", "R8", "? (?)", "2006...", "US-Model"}},
    {"8V", Row{"8V", "RS3", "(MQB/PQ37)", "2016..."}},
    {"8K", Row{"8K", "RS4", "B8 (MLB)", "2013...2016"}},
    {"8U", Quattro8U},
    {"8F", Quattro8F},
    {"FX", Row{"4S", "R8", "? (?)", "2016...", "US-Model"}},
    {"FF", Row{"8VM", "RS3", "(MQB/PQ37)", "2016..."}},
    {"FV", Row{"FV", "TT", " (PQ37)", "2015..."}},
    {"4H", Row{"4H", "S8", "D4 (MLB/PQ64)", "2010...2017"}},
    {"F5", Row{"F5", "RS5", "B9 (MLBevo/PQ49)", "2018...", Emptied}},
    {"FD", Row{"4HC", "S8", "D4 (MLB/PQ64)", "2010...2017"}},
    {"F2", Row{"4A/4K", "RS6/RS7", "C8 MLBevo/PL58", "2020...", Emptied}},
    {"F3", Row{"F3", "RSQ3", "MQB-A2 (PQ37)", "2020..."}},
    {"F4", Row{"8W5", "RS4", "B9 (MLBevo/PQ49)", "2018..."}},
    {"FH", QuattroFH},
    {"GY", Row{"8Y", "RS3", "MQBevo (PQ38)", "2022..."}},
    {"F1", Row{"4MN", "RSQ8", "MLBevo (PL58)", "2020..."}},
};

}  // namespace

std::span<const KeyEntry> AudiTable() { return kAudi; }
std::span<const KeyEntry> SeatTable() { return kSeat; }
std::span<const KeyEntry> SkodaTable() { return kSkoda; }
std::span<const KeyEntry> QuattroTable() { return kQuattro; }

}  // namespace ostrevik::model_table
