// Model tables of make 5 (Bentley and Rolls-Royce), 6 (VW commercial
// vehicles), 8 (Porsche), 9 (Lamborghini), 10 (Bugatti) and 11 to 19.
#include "vehicle/model_table_rules.h"

namespace ostrevik::model_table {

namespace {

// ===================== Bentley and Rolls-Royce =====================

// First lookup, VIN 7-8: writes only MType.
void Bentley3W(Decoder& d) { d.Set(d.car.MType, d.YearAfter("2011") ? "39" : "3W"); }

void BentleyZA(Decoder& d) {
    if (d.YearAfter("2013"))
        d.Set(d.car.MType, "4W");
    else if (d.YearAfter("2011"))
        d.Set(d.car.MType, "39");
    else
        d.Set(d.car.MType, "3W8");
}

constexpr KeyEntry kBentleyModelCode[] = {
    {"3W", Bentley3W},          {"ZA", BentleyZA},          {"5F", Row{"5F"}}, {"3Y", Row{"3Y"}},
    {"8F", Row{"8F"}},          {"4V", Row{"4V"}},          {"ZV", Row{"4V"}}, {"ZG", Row{"3S"}},
    {"3S", Row{"3S"}},
};

// Second lookup, VIN 4-5: rows without an MType keep the one of the first.
constexpr KeyEntry kBentleyBody[] = {
    {"BE", Row{"3W2", "Continental Flying Spur", "D1 (B72)", "2006...2013"}},
    {"CE", Row{"3W3", "Continental GT", "D1 (B71)", "2004...2010"}},
    {"DE", Row{"3W4", "Continental GTC", "D1 (B73)", "2007...2011"}},
    {"DR", Row{"3W4", "Continental GTC", "D1 (B73)", "2007...2011"}},
    {"BB", Row{Keep, "Mulsanne", "D1 (?)", "2011..."}},
    {"FH", Row{Keep, "New Continental GT", "? (PQ62)", "2012...", "US-Model"}},
    {"FN", Row{Keep, "New Continental GT", "? (PQ62)", "2012..."}},
    {"CF", Row{"3W3", "Continental GT speed", "D1 (B71)", "2006...2010"}},
    {"CR", Row{"3W3", "Continental GT", "D1 (B71)", "2004...2010"}},
    {"CU", Row{Keep, "Continental Supersports", "D1 (B73)", "2009...2010"}},
    {"EN", Row{"4W2", "Continental Flying Spur", "? (?)", "2014...2019"}},
    {"FF", Row{Keep, "New Continental GT", "? (PQ62)", "2018..."}},
    {"LF", Row{Keep, "Arnage", "? ()", "1998...2009", "Series 2"}},
    {"FB", Row{"393", "Continental GT", "? (PQ62)", "2012...2017"}},
    {"BA", Row{Keep, "Mulsanne", "D1 (?)", "2011..."}},
    {"FR", Row{"393", "Continental GT", "? (PQ62)", "2012...2017"}},
    {"CG", Row{Keep, "Continental Supersports", "D1 (B73)", "2009...2010"}},
    {"AF", Row{"4V1", "Bentayga", "(BY63)", "2017..."}},
    {"LC", Row{Keep, "Arnage", "? ()", "1998...2009", Emptied}},
    {"CP", Row{"3W3", "Continental GT speed", "D1 (B71)", "2006...2010"}},
    {"AB", Row{"4V1", "Bentayga", "(BY63)", "2017..."}},
    {"EC", Row{"4W2", "Flying Spur", "? (?)", "2014...2019"}},
    {"AM", Row{"4V1", "Bentayga", "(BY63)", "2017..."}},
    {"GU", Row{"394", "Continental GT", "? (PQ62)", "2012...2017"}},
    {"CT", Row{"3S3", "New Continental GT", "? (PQ62)", "2018..."}},
    {"GT", Row{"394", "Continental GT", "? (PQ62)", "2012...2017"}},
    {"FJ", Row{"393", "Continental GT", "? (PQ62)", "2012...2017"}},
    {"CX", Row{"3S3", "New Continental GT", "? (PQ62)", "2018..."}},
    {"AC", Row{"4V1", "Bentayga", "(BY63)", "2017..."}},
    {"DU", Row{"3W7", "Continental Supers. Convert", "D1 (B73)", "2009...2013", Keep, Keep, "CKHA", "630", "6,0",
               "W12"}},
    {"FT", Row{"393", "New Continental GT", "? (PQ62)", "2018..."}},
};

// ===================== VW commercial vehicles =====================

void Commercial2D(Decoder& d) {
    if (d.YearBefore("2004"))
        d.Write({"2D", "LT", "? (LT1)", "1997...2003"});
    else
        d.Write({"2D", "LT", "? (LT2)", "2004...2007"});
}

void Commercial2E(Decoder& d) {
    if (d.YearBefore("2012"))
        d.Write({"2E", "Crafter 30/35/50", "? (LT3)", "2006...2011"});
    else
        d.Write({"2E", "Crafter 30/35/50 facelift", "? (LT3)", "2012..."});
}

void Commercial2F(Decoder& d) {
    if (d.YearBefore("2012"))
        d.Write({"2F", "Crafter 30/35/50", "? (LT3)", "2006...2011"});
    else
        d.Write({"2E", "Crafter 30/35/50 facelift", "? (LT3)", "2012..."});
}

// Caddy.
void Commercial2K(Decoder& d) {
    constexpr Row caddy2K{"2K", "Caddy", "A5 (PQ35)", "2004...2011"};
    if (d.YearBefore("2011")) d.Write(caddy2K);
    if (d.YearIs("2011")) {
        if (d.SerialNumber < 5001)
            d.Write(caddy2K);
        else
            d.Write({"2C", "Caddy", "A5 (PQ35)", "2011..."});
    }
    if (d.YearAfter("2011") && d.YearBefore("2016")) d.Write({"2C", "Caddy", "A5 (PQ35)", "2011...2015"});
    if (d.YearAfter("2015")) d.Write({"SA", "Caddy", "A5? (PQ35)", "2016...2020"});
}

// Transporter T5 and T6.
void Commercial7J(Decoder& d) {
    if (d.YearAfter("2015"))
        d.Write({"SF", "Transporter", "? (T6/PQ75)", "2016...2019"});
    else if (d.YearBefore("2010"))
        d.Write({"7J", "Transporter", "? (T5)", "2003...2009"});
    else if (d.MakeIs(MakeVwCommercial))
        d.Write({"7F", "Transp. double cab.", "? (T5.1)", "2010...2015"});
    else
        d.Write({"7F", "Transporter", "? (T5.1)", "2010...2015"});
    if (d.YearAfter("2019")) d.Write({"SJ", "Transporter", "? (T6.1/VN46)", "2020..."});
}

void Commercial7H(Decoder& d) {
    if (d.YearAfter("2015"))
        d.Write({"SG", "Transporter", "? (T6/PQ75)", "2016...2019"});
    else if (d.YearBefore("2010"))
        d.Write({"7H", "Transporter", "? (T5)", "2003...2009"});
    else
        d.Write({"7E", "Transporter", "? (T5.2)", "2010...2015"});
    if (d.YearAfter("2019")) d.Write({"SH", "Transporter", "? (T6.1/VN46)", "2020..."});
}

void CommercialSY(Decoder& d) {
    if (d.PlantSerial > 9000000)
        d.Write({"SY", "Crafter", "? (VN54)", "2017..."});
    else
        d.Write({"SX", "E-Crafter", "? (VN54)", "2019..."});
}

// The 19 VW commercial keys in search order.
constexpr KeyEntry kVwCommercial[] = {
    {"2D", Commercial2D},
    {"2E", Commercial2E},
    {"2K", Commercial2K},
    {"2H", Row{"2H", "Amarok", "? (VN81)", "..."}},
    {"9K", Row{"9K", "Caddy", "A03 (?)", "1995...2003"}},
    {"7D", Row{"7D", "Transporter", "? (T4)", "1996...2003"}},
    {"7J", Commercial7J},
    {"7H", Commercial7H},
    {"2F", Commercial2F},
    {"70", Row{"7D", "Transporter", "? (T4)", "1996...2003"}},
    {"SY", CommercialSY},
    {"5Z", Row{"5Z", "Suran", "A04 (VN24)", "2006..."}},
    {"SZ", Row{"SZ", "Crafter-Chassis", "? (VN54)", "2017..."}},
    {"SV", Row{"7E", "Multivan", "? (T5.2)", "2010...2015"}},
    {"SK", Row{"SB", "Caddy", "MQBevo (PQ3S)", "2021..."}},
    {"ST", Row{"ST", "Multivan", "MQBevo (PQ3S)", "2022..."}},
    {"EB", Row{"EB", "ID-Buzz", "MEB (PQE3)", "2023..."}},
    {"T1", Row{"T1", "Amarok", "Ford Ranger", "2023..."}},
    {"TW", Row{"TW", "New Transporter", "Ford Custom", "2025..."}},
};

// ===================== Porsche =====================

void Porsche9P(Decoder& d) {
    if (d.YearBefore("2007"))
        d.Write({"9P", "Cayenne", "955 (PL71)", "..."});
    else
        d.Write({"9P", "Cayenne", "957 (PL71)", "..."});
}

void Porsche97(Decoder& d) {
    if (d.YearBefore("2017"))
        d.Write({"970", "Panamera", "970 (MSB)", "2009...2015"});
    else
        d.Write({"971", "Panamera", "971 (MSB)", "2016..."});
}

void Porsche99(Decoder& d) {
    if (d.YearBefore("2009")) d.Write({"997", "Turbo", "997 ()", "2005...2008"});
    if (d.YearAfter("2011")) d.Write({"991", "Carrera/Targa/Cabrio", "991 ()", "2012...2016"});
    if (d.YearAfter("2016")) d.Write({"992", "Carrera/Targa", "992 ()", "2017..."});
}

// Macan: the model type carries the VIN's character at position 12.
void Macan(Decoder& d, const char* variant) {
    const char pos12 = d.At(12);
    d.Write({Keep, "Macan", "B8 MLB", "2014...", variant});
    d.Set(d.car.MType, "95" + (pos12 ? std::string(1, pos12) : std::string()));
}

void Porsche95(Decoder& d) { Macan(d, Keep); }
void PorscheA5(Decoder& d) { Macan(d, "US-Model"); }

// The 12 Porsche keys in search order.
constexpr KeyEntry kPorsche[] = {
    {"9P", Porsche9P},
    {"92", Row{"92A", "Cayenne", "92A (PL72)", "2011...2018"}},
    {"97", Porsche97},
    {"98", Row{"98", "Boxter?", " ()"}},
    {"99", Porsche99},
    {"A9", Row{"A9", "Boxter?", " ()"}},
    {"95", Porsche95},
    {"9Y", Row{"9YA", "Cayenne", "? MLBevo ()", "2018..."}},
    {"AY", Row{"9Y", "Cayenne US", "? MLBevo ()", "2018..."}},
    {"A2", Row{"92A", "Cayenne", "92A (PL72)", "2011...2018"}},
    {"Y1", Row{"Y1", "Taycan", "J1 (P)", "2020..."}},
    {"A5", PorscheA5},
};

// ===================== Bugatti =====================

void Bugatti5B(Decoder& d) {
    d.Set(d.car.MType, "5B");
    // A model year that is no number leaves the Veyron rows out.
    if (TryStrToInt(d.car.MYear.str()) != 2006 || !d.VinIs(4, 'S')) return;
    switch (d.Lookup(5, {"A", "P"})) {
        case 0: d.Write({Keep, Keep, Keep, Keep, "Coupe", Keep, Keep, "1001", "8,0", "W16"});
                d.Append(d.car.Model, "Veyron EB 16.4");
                break;
        case 1: d.Write({Keep, Keep, Keep, Keep, "Coupe"});
                d.Append(d.car.Model, "Veyron BG825");
                break;
        default: break;
    }
    if (d.VinIs(8, 'X')) d.Set(d.car.Variant, Emptied);
}

constexpr KeyEntry kBugatti[] = {
    {"5B", Bugatti5B},
};

// ===================== Makes 11 to 19 =====================

constexpr KeyEntry kMercedes[] = {
    {"63", Row{"906", "Sprinter", " (NCV 3)", "..."}},
};
constexpr KeyEntry kMan[] = {
    {"UZ", Row{"UZ", "TGE", "? ()", "2017..."}},
    {"UY", Row{"UY", "TGE", "? ()", "2017..."}},
};
constexpr KeyEntry kArtega[] = {
    {"3C", Row{Emptied, "GT", "? (?)", "2011..."}},
};
constexpr KeyEntry kDucati[] = {
    {"10", Row{Emptied, Emptied, Emptied, "2017..."}},
};
constexpr KeyEntry kBmw[] = {
    {"10", Row{Emptied, "R1250GS", "? (?)", "2012..."}},
};
constexpr KeyEntry kZenvo[] = {
    {"AA", Row{Emptied, "ST1", "? (?)", "2012..."}},
    {"BB", Row{Emptied, "ST1", "? (?)", "2012..."}},
};
constexpr KeyEntry kKtm[] = {
    {"AA", Row{"X-Bow", "?", "? (?)", "20xx..."}},
    {"BA", Row{"X-Bow", "?", "? (?)", "20xx..."}},
    {"BX", Row{"X-Bow", "?", "? (?)", "20xx..."}},
};
constexpr KeyEntry kFord[] = {
    {"SK", Row{"SB", "Transit Connect", "VW Caddy", "2022..."}},
    {"EF", Row{"E2", "Explorer/Capri", "VW ID.4", "2024..."}},
};

}  // namespace

std::span<const KeyEntry> BentleyModelCodeTable() { return kBentleyModelCode; }
std::span<const KeyEntry> BentleyBodyTable() { return kBentleyBody; }
std::span<const KeyEntry> VwCommercialTable() { return kVwCommercial; }
std::span<const KeyEntry> PorscheTable() { return kPorsche; }
std::span<const KeyEntry> BugattiTable() { return kBugatti; }

std::span<const KeyEntry> SmallMakeTable(int makeCode) {
    switch (makeCode) {
        case 11: return kMercedes;
        case 12: return kMan;
        case 14: return kArtega;
        case 15: return kDucati;
        case 16: return kBmw;
        case 17: return kZenvo;
        case 18: return kKtm;
        case 19: return kFord;
        default: return {};  // no make, Scania, or a number without a list
    }
}

void ApplyBentley(Decoder& d) {
    d.Apply(kBentleyModelCode, d.ModelCode);
    d.Apply(kBentleyBody, d.Vin4to5);
}

}  // namespace ostrevik::model_table
