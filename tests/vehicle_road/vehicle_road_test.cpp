/*
 * Checks how a VIN is decoded into make, country, model year and plant, and how a report's file
 * name is split into plate and VIN and sent through those look-ups. The decoders share one
 * OstrevikState: FindMake sets MakeCode and CountryName, FindModelYear sets MYear, and FindPlant
 * chooses its list by MakeCode and for some keys also reads the country, the model type or the
 * year. The order of calls therefore matters: make, then year, then plant. ReadCarFromFileName
 * runs the whole road and fills the display held in the context.
 */
#include <gtest/gtest.h>

#include "app/app_state.h"
#include "platform/cp1252.h"
#include "vehicle/vehicle_decoding.h"

using namespace ostrevik;

namespace {

// A 17-character VIN with the given manufacturer, model code, year and plant.
std::string Vin(const std::string& wmi, const std::string& model = "ZZ", char year = 'A', char plant = 'W') {
    // The pieces add up to 17: the identifier in positions 1-3, "ZZZ" in 4-6, the model code in
    // 7-8, a filler in 9, the year in 10, the plant in 11 and the serial number in 12-17.
    // Vin("WVW", "1K") gives WVWZZZ1KZAW123456. Lengths are not checked here, so a model code that
    // is not two characters long would shift the year and the plant away from the places where the
    // decoders read them.
    return wmi + "ZZZ" + model + "Z" + std::string(1, year) + std::string(1, plant) + "123456";
}

// Built anew for each case, because the decoders leave a value alone when they cannot determine
// it; a shared state would carry one case's result into the next.
struct Fresh {
    OstrevikState state;
    // Has to stay below state: members are initialised in the order of their declaration, and the
    // context is built from state. The tests preset f.state, pass f.ctx and read f.state again, so
    // both must refer to the same object.
    VehicleContext ctx{state};
};

}  // namespace

// Some identifiers stand for more than one result and are settled by the model code, so they have
// a row per model code: MEX is Skoda with PA or PB but VW with PC, and LFV is Audi with 8R but VW
// with 1K. The remaining identifiers are tried with the neutral code "ZZ".
TEST(VehicleRoadMake, EveryManufacturerRow) {
    struct Case {
        const char* wmi;
        const char* model;  // VIN positions 7-8
        const char* make;
        // This number, not the make's name, is what FindPlant goes by. The name does not determine
        // it: "VW" comes with 1 and, for 8AW without model code B2, with 6, while "VW US
        // Commercial" has 1 and Rolls-Royce shares 5 with Bentley.
        int code;
        const char* country;
        bool vinUS;
        // "US " ends in a blank that belongs to the stored value; the display puts one more in
        // front, giving " US ".
        const char* variant;
    } cases[] = {
        {"1VW", "ZZ", "VW US", 1, "USA", true, ""},
        {"1V1", "ZZ", "VW US Commercial", 1, "USA", false, ""},
        {"1V2", "ZZ", "VW US", 1, "USA", false, ""},
        {"3VW", "ZZ", "VW", 1, "Mexico", true, "US "},
        {"3VV", "ZZ", "VW", 1, "Mexico", true, "US "},
        {"3U5", "ZZ", "Audi", 2, "Mexico", false, ""},
        {"8AW", "B2", "VW", 1, "Argentina", false, ""},
        {"8AW", "2B", "VW", 6, "Argentina", false, ""},
        {"8AW", "b2", "VW", 6, "Argentina", false, ""},  // the model-code test is exact
        {"8BW", "ZZ", "VW", 1, "Brazil", false, ""},
        {"9BW", "ZZ", "VW", 1, "Brazil", false, ""},
        {"93V", "ZZ", "Audi", 2, "Brazil", false, ""},
        {"99A", "ZZ", "Audi", 2, "Brazil", false, ""},
        {"AAV", "ZZ", "VW", 1, "South Africa", false, ""},
        {"MEX", "PA", "Skoda", 4, "India", false, ""},
        {"MEX", "PB", "Skoda", 4, "India", false, ""},
        {"MEX", "PC", "VW", 1, "India", false, ""},
        {"WVW", "ZZ", "VW", 1, "Germany", false, ""},
        {"VWV", "ZZ", "VW", 1, "Spain", false, ""},
        {"WVG", "ZZ", "VW", 1, "Germany", false, ""},
        {"WV1", "ZZ", "VW Commercial", 6, "Germany", false, ""},
        {"WV2", "ZZ", "VW Bus/Van", 6, "Germany", false, ""},
        {"WV3", "ZZ", "VW Commercial", 6, "Germany", false, ""},
        {"WV4", "ZZ", "VW Commercial", 6, "South Africa", false, ""},
        {"WV5", "ZZ", "VW Commercial/Truck", 6, "Germany", false, ""},
        {"WA1", "ZZ", "Audi", 2, "Germany", false, ""},
        {"WAU", "ZZ", "Audi", 2, "Germany", false, ""},
        {"WUA", "ZZ", "Audi Quattro GmbH", 7, "Germany", false, ""},
        {"WU1", "ZZ", "Audi Quattro GmbH", 7, "USA", false, ""},
        {"TRU", "ZZ", "Audi", 2, "Hungary", false, ""},
        {"VSS", "ZZ", "Seat", 3, "Spain", false, ""},
        {"TMB", "ZZ", "Skoda", 4, "Czech Rep", false, ""},
        {"SCB", "ZZ", "Bentley", 5, "England", false, ""},
        {"SJA", "ZZ", "Bentley", 5, "England", false, ""},
        {"SCA", "ZZ", "Rolls-Royce", 5, "England", false, ""},
        {"WB1", "ZZ", "BMW", 16, "Germany", false, ""},
        {"WP1", "ZZ", "Porsche", 8, "Germany", false, ""},
        {"WP0", "ZZ", "Porsche", 8, "Germany", false, ""},
        {"ZHW", "ZZ", "Lamborghini", 9, "Italy", false, ""},
        {"ZPB", "ZZ", "Lamborghini", 9, "Italy", false, ""},
        {"VF9", "ZZ", "Bugatti", 10, "Italy", false, ""},
        {"WDB", "ZZ", "Mercedes", 11, "Germany", false, ""},
        {"WMA", "ZZ", "MAN", 12, "Germany", false, ""},
        {"YS2", "ZZ", "Scania", 13, "Sweden", false, ""},
        {"YS3", "ZZ", "Scania bus", 13, "Sweden", false, ""},
        {"XLE", "ZZ", "Scania", 13, "Holland", false, ""},
        {"W09", "ZZ", "Artega", 14, "Germany", false, ""},
        {"ZDM", "ZZ", "Ducati", 15, "Italy", false, ""},
        {"LSV", "ZZ", "VW", 1, "China", false, ""},
        {"UH9", "ZZ", "Zenvo", 17, "Denmark", false, ""},
        {"VBK", "ZZ", "KTM", 18, "Austria", false, ""},
        {"WF0", "ZZ", "Ford", 19, "Germany", false, ""},
        {"LFV", "8R", "Audi", 2, "China", false, ""},
        {"LFV", "8V", "Audi", 2, "China", false, ""},
        {"LFV", "8Y", "Audi", 2, "China", false, ""},
        {"LFV", "8K", "Audi", 2, "China", false, ""},
        {"LFV", "4G", "Audi", 2, "China", false, ""},
        {"LFV", "8W", "Audi", 2, "China", false, ""},
        {"LFV", "FY", "Audi", 2, "China", false, ""},
        {"LFV", "1K", "VW", 1, "China", false, ""},
        {"XW8", "1Z", "Skoda", 4, "Russia", false, ""},
        {"XW8", "NE", "Skoda", 4, "Russia", false, ""},
        {"XW8", "5N", "VW", 1, "Russia", false, ""},
        {"PPV", "ZZ", "VW", 1, "Malaysia", false, ""},
    };
    for (const Case& c : cases) {
        Fresh f;
        // All but three rows expect false, so a look-up that merely left the flag untouched would
        // fail here.
        f.state.VehicleData.VINUS = true;  // FindMake starts from false
        std::string vin = Vin(c.wmi, c.model);
        // The make is both returned and stored in the record, and the two have to agree.
        EXPECT_EQ(FindMake(f.ctx, vin), c.make) << vin;
        EXPECT_EQ(f.state.VehicleData.Make.str(), c.make) << vin;
        EXPECT_EQ(f.state.MakeCode, c.code) << vin;
        EXPECT_EQ(f.state.CountryName, c.country) << vin;
        EXPECT_EQ(f.state.VehicleData.VINUS, c.vinUS) << vin;
        EXPECT_EQ(f.state.VehicleData.Variant.str(), c.variant) << vin;
    }
    // The cases above use 51 different identifiers, repeats with another model code not counted. A
    // row added to the table breaks this check until it gets a case of its own and the number is
    // raised.
    EXPECT_EQ(ManufacturerTable().size(), 51u);
}

// An identifier that is not found writes "Unknown" as the make and clears the US flag, but leaves
// MakeCode and CountryName as they were. A caller that goes on to FindPlant must therefore clear
// these two itself, as ReadCarFromFileName does; otherwise the plant would be looked up in the
// previous vehicle's list.
TEST(VehicleRoadMake, UnknownIdentifiersKeepTheRoadsValues) {
    struct Case {
        const char* vin;
        const char* why;
    } cases[] = {
        {" ", "the start-up call with one blank"},
        {"", "no VIN"},
        {"WV", "too short for an identifier"},
        {"wvwZZZ1KZAW123456", "identifiers compare case-sensitively"},
        {"XYZZZZ1KZAW123456", "not in the table"},
    };
    for (const Case& c : cases) {
        Fresh f;
        // Values no failed look-up would produce by itself, so that "left alone" can be told from
        // "reset to 0 or empty".
        f.state.MakeCode = 7;
        f.state.CountryName = "Spain";
        f.state.VehicleData.VINUS = true;
        EXPECT_EQ(FindMake(f.ctx, c.vin), "Unknown") << c.why;
        EXPECT_EQ(f.state.VehicleData.Make.str(), "Unknown") << c.why;
        EXPECT_FALSE(f.state.VehicleData.VINUS) << c.why;
        EXPECT_EQ(f.state.MakeCode, 7) << c.why;
        EXPECT_EQ(f.state.CountryName, "Spain") << c.why;
    }
}

// Thirty codes cover 1998 to 2027 with one year each, so J is read as 2018 and W as 1998; Z stands
// apart with 1900.
TEST(VehicleRoadModelYear, EveryLetter) {
    // Runs parallel to years: the character at an index belongs to the year at the same index. 'J'
    // at 0 goes with 2018, 'W' at 10 with 1998, 'A' at 22 with 2010 and 'Z' at 30 with 1900. A
    // character inserted in one list needs its partner at the same place in the other.
    const char* letters = "JKLMNPRSTVWXY123456789ABCDEFGHZ";
    const char* years[] = {"2018", "2019", "2020", "2021", "2022", "2023", "2024", "2025", "2026", "2027", "1998",
                           "1999", "2000", "2001", "2002", "2003", "2004", "2005", "2006", "2007", "2008", "2009",
                           "2010", "2011", "2012", "2013", "2014", "2015", "2016", "2017", "1900"};
    // The bound is the length of both lists and must grow with them.
    for (int i = 0; i < 31; ++i) {
        Fresh f;
        std::string vin = Vin("WVW", "1K", letters[i]);
        EXPECT_EQ(FindModelYear(f.ctx, vin), years[i]) << letters[i];
        EXPECT_EQ(f.state.VehicleData.MYear.str(), years[i]) << letters[i];
    }
    EXPECT_EQ(ModelYearLetters().size(), 31u);

    struct Case {
        std::string vin;
        // What MYear holds before the call. It matters only when the code is not found.
        const char* preset;
        // The returned text is what MYear holds after the call, or "Unknown" when that is empty.
        // For code Q an empty preset returns "Unknown" while the record stays empty, but a preset
        // of "2005" returns "2005". The word "Unknown" itself is not written into MYear.
        const char* result;
        const char* myear;
        const char* why;
    } cases[] = {
        {Vin("WVW", "1K", 'j'), "", "2018", "2018", "lower case is found"},
        {Vin("WVW", "1K", 'U'), "", "Unknown", "", "U is no year code"},
        {Vin("WVW", "1K", '0'), "", "Unknown", "", "0 is no year code"},
        {Vin("WVW", "1K", 'Q'), "", "Unknown", "", "Q is no year code"},
        {Vin("WVW", "1K", 'Q'), "2005", "2005", "2005", "an unknown code leaves MYear"},
        {"WVWZZZ1KZ", "", "Unknown", "", "a VIN shorter than 10 characters"},
    };
    for (const Case& c : cases) {
        Fresh f;
        f.state.VehicleData.MYear = c.preset;
        EXPECT_EQ(FindModelYear(f.ctx, c.vin), c.result) << c.why;
        EXPECT_EQ(f.state.VehicleData.MYear.str(), c.myear) << c.why;
    }
}

// The same key means different towns for different makes: 'a' is Ingolstadt for make 2 and Pacheco
// for make 6. Each row therefore presets the make code and the country instead of relying on
// FindMake.
TEST(VehicleRoadPlant, EveryPlantRow) {
    struct Case {
        int make;
        // Decides between two towns for some VW keys: 'p' is Zwickau, but São Bernardo do Campo
        // after Brazil or Mexico; 't' is Taubaté, but Pune after India; 'n' is Nizhny Novgorod,
        // but Yizheng after China. Audi's 'p' is split by Brazil in the same way.
        const char* countryBefore;  // what the make table set
        // Upper and lower case count as the same key, as the two Wolfsburg rows show; the
        // manufacturer look-up, in contrast, is exact about case.
        char key;
        const char* town;           // UTF-8
        // A plant can replace the country of the manufacturer's row: a VW from Germany with key
        // 'v' ends up in Portugal. Code that needs the country of the identifier has to read it
        // before FindPlant runs.
        const char* countryAfter;
    } cases[] = {
        // VW
        {1, "Germany", 'a', "aurangabad", "India"},
        {1, "Germany", 'b', "Brussels", "Belgium"},
        {1, "Germany", 'c', "Chattanooga", "USA"},
        {1, "Germany", 'e', "Emden", "Germany"},
        {1, "Germany", 'm', "Puebla", "Mexico"},
        {1, "Germany", 'w', "Wolfsburg", "Germany"},
        {1, "Germany", 'W', "Wolfsburg", "Germany"},
        {1, "Germany", 'd', "Bratislava", "Slovakia"},
        {1, "Germany", 'h', "Hannover", "Germany"},
        {1, "Germany", 'k', "Osnabrueck", "Germany"},
        {1, "Germany", 'p', "Zwickau", "Germany"},
        {1, "Brazil", 'p', "São Bernardo do Campo", "Brazil"},
        {1, "Mexico", 'p', "São Bernardo do Campo", "Brazil"},
        {1, "Germany", 'v', "Palmela", "Portugal"},
        {1, "Germany", '2', "Shanghai", "China"},
        {1, "Germany", '3', "Changchun", "China"},
        {1, "Germany", '8', "Dresden", "Germany"},
        {1, "Germany", 'x', "Poznan", "Polen"},
        {1, "Germany", 'z', "Solomonovo", "Ukraine"},
        {1, "Germany", 'g', "Kaluga", "Russia"},
        {1, "Germany", 'u', "Uitenhage", "South Africa"},
        {1, "Germany", '0', "Anchieta", "Brazil"},
        {1, "India", 't', "Pune", "India"},
        {1, "Germany", 't', "Taubaté", "Brazil"},
        {1, "Germany", '1', "Gyoer", "Hungary"},
        {1, "Germany", 'y', "Navara/Pamplona", "Spain"},
        {1, "Germany", 'l', "Pekan/Pahang", "Malaysia"},
        {1, "China", 'n', "Yizheng", "China"},
        {1, "Germany", 'n', "Nizhny Novgorod", "Russia"},
        {1, "Germany", 'r', "Martorell", "Spain"},
        {1, "Germany", '4', "Curitiba", "Brazil"},
        // Audi
        {2, "Germany", 'a', "Ingolstadt", "Germany"},
        {2, "Germany", 'b', "Brussels", "Belgium"},
        {2, "Germany", 'n', "Neckarsulm", "Germany"},
        {2, "Germany", 'k', "Osnabrueck", "Germany"},
        {2, "Germany", 'l', "Leipzig", "Germany"},
        {2, "Germany", '1', "Gyoer", "Hungary"},
        {2, "Germany", 'd', "Bratislava", "Slovakia"},
        {2, "Germany", 'r', "Martorell", "Spain"},
        {2, "Germany", '2', "San José Chiapa", "Mexico"},
        {2, "Germany", '3', "Changchun", "China"},
        {2, "Germany", '5', "Foshan", "China"},
        {2, "Germany", '4', "Curitiba", "Brazil"},
        {2, "Germany", 'y', "Aurangabad", "India"},
        {2, "Germany", 'p', "Zwickau", "Germany"},
        {2, "Brazil", 'p', "São Bernardo do Campo", "Brazil"},
        {2, "Germany", '6', "Qingdao", "China"},
        // Seat
        {3, "Spain", 'r', "Martorell", "Spain"},
        {3, "Spain", 'y', "Navara/pamplona", "Spain"},
        {3, "Spain", 'd', "Bratislava", "Slovakia"},
        {3, "Spain", 'v', "Palmela", "Portugal"},
        {3, "Spain", 'b', "Brussels", "Belgium"},
        {3, "Spain", '1', "Gyoer", "Spain"},
        {3, "Spain", '6', "Kvasiny", "Czech Rep"},
        {3, "Spain", 'a', "Hefei / Anhui", "China"},
        {3, "Spain", 'p', "Zwickau", "Spain"},
        // Skoda (the "9" row has its own test)
        {4, "Czech Rep", '0', "Mladá Boleslav", "Czech Rep"},
        {4, "Czech Rep", '1', "Mladá Boleslav", "Czech Rep"},
        {4, "Czech Rep", '2', "Mladá Boleslav", "Czech Rep"},
        {4, "Czech Rep", '3', "Mladá Boleslav", "Czech Rep"},
        {4, "Czech Rep", '4', "Mladá Boleslav", "Czech Rep"},
        {4, "Czech Rep", '5', "Kvasiny", "Czech Rep"},
        {4, "Czech Rep", '6', "Kvasiny", "Czech Rep"},
        {4, "Czech Rep", '7', "Vrchlabi", "Czech Rep"},
        {4, "Czech Rep", '8', "Vrchlabi", "Czech Rep"},
        {4, "Czech Rep", 'd', "Bratislava", "Slovakia"},
        {4, "Czech Rep", 'u', "Mladá Boleslav", "Czech Rep"},
        {4, "Czech Rep", 'x', "Poznan", "Polen"},
        {4, "Czech Rep", 'b', "Ukrajina", "Czech Rep"},
        {4, "Czech Rep", 'k', "Kaluga Rusko", "Czech Rep"},
        {4, "Czech Rep", 'z', "Solomonovo", "Ukraine"},
        {4, "Czech Rep", 'g', "Chakan", "India"},
        {4, "Czech Rep", 'h', "Kaluga Rusko", "Czech Rep"},
        {4, "Czech Rep", 'y', "Mladá Boleslav", "Czech Rep"},
        {4, "Czech Rep", 'l', "Aurangabad", "India"},
        {4, "Czech Rep", 'c', "Kvasiny", "Czech Rep"},
        {4, "Czech Rep", 'f', "Mladá Boleslav", "Czech Rep"},
        {4, "Czech Rep", 't', "Kvasiny", "Czech Rep"},
        // Bentley, VW commercial, Audi Quattro GmbH, Porsche
        {5, "England", 'c', "Crewe", "England"},
        {6, "Germany", 'h', "Hannover", "Germany"},
        {6, "Germany", '6', "Düsseldorf", "Germany"},
        {6, "Germany", '7', "Düsseldorf", "Germany"},
        {6, "Germany", '8', "Pacheco", "Argentina"},
        {6, "Germany", '9', "Wrzesnia", "Polen"},
        {6, "Germany", 'x', "Poznan", "Polen"},
        {6, "Germany", 'a', "Pacheco", "Argentina"},
        {6, "Germany", 's', "Silverton, Pretoria", "South Africa"},
        {7, "Germany", 'n', "Neckarsulm", "Germany"},
        {7, "Germany", 'd', "Bratislava", "Slovakia"},
        {7, "Germany", 'a', "Ingolstadt", "Germany"},
        {7, "Germany", '1', "Gyoer", "Hungary"},
        {8, "Germany", 'l', "Leipzig", "Germany"},
        {8, "Germany", 'd', "Bratislava", "Slovakia"},
        {8, "Germany", 's', "Salzgitter", "Germany"},
        // The small makes
        {9, "Italy", 'l', "Bologna", "Italy"},
        {10, "Italy", 'm', "Molsheim", "France"},
        {11, "Germany", 's', "Düsseldorf", "Germany"},
        {12, "Germany", '9', "Wrzesnia", "Polen"},
        {13, "Sweden", '1', "Södertälje", "Sweden"},
        {13, "Sweden", '2', "Södertälje", "Sweden"},
        {13, "Holland", '4', "Zwolle", "Holland"},
        {13, "Sweden", '5', "Zwolle", "Holland"},
        {13, "Sweden", '9', "Angers", "France"},
        {14, "Germany", 'd', "Delbrück", "Germany"},
        {18, "Austria", 'g', "Graz", "Austria"},
        {19, "Germany", 'x', "Poznan", "Polen"},
    };
    for (const Case& c : cases) {
        Fresh f;
        f.state.MakeCode = c.make;
        f.state.CountryName = c.countryBefore;
        // "XXX" is no known identifier, which shows that the plant look-up goes by MakeCode and
        // not by the start of the VIN.
        std::string vin = Vin("XXX", "ZZ", 'A', c.key);
        std::string why = "make " + std::to_string(c.make) + " plant " + c.key;
        // The decoder returns Windows-1252 while the expected towns are UTF-8, so they can only be
        // compared after conversion.
        EXPECT_EQ(Cp1252ToUtf8(FindPlant(f.ctx, vin)), c.town) << why;
        EXPECT_EQ(Cp1252ToUtf8(f.state.VehicleData.Produced.str()), c.town) << why;
        EXPECT_EQ(f.state.CountryName, c.countryAfter) << why;
    }
    // Accented towns are held in Windows-1252, one byte per character.
    Fresh f;
    f.state.MakeCode = 6;
    FindPlant(f.ctx, Vin("WV2", "ZZ", 'A', '6'));
    // Compared without conversion: ü has to be the single byte 0xFC, where UTF-8 would need the
    // two bytes 0xC3 0xBC. The difference also counts for the capacity of the field, which is
    // measured in bytes.
    EXPECT_EQ(f.state.VehicleData.Produced.str(), "D\xFC"
                                                  "sseldorf");
}

// When no plant is found, "Unknown" is only the return value: Produced stays empty and the country
// keeps its value. Code that reads the record must therefore test for an empty field, not for the
// word.
TEST(VehicleRoadPlant, MakesWithoutListAndUnknownKeys) {
    struct Case {
        int make;
        std::string vin;
        const char* why;
    } cases[] = {
        {0, Vin("XXX", "ZZ", 'A', 'w'), "no make"},
        {15, Vin("ZDM", "ZZ", 'A', 'a'), "Ducati has no list"},
        {16, Vin("WB1", "ZZ", 'A', 'a'), "BMW has no list"},
        {17, Vin("UH9", "ZZ", 'A', 'a'), "Zenvo has no list"},
        {1, Vin("WVW", "ZZ", 'A', 'q'), "VW has no plant q"},
        {1, "WVWZZZ1KZA", "a VIN shorter than 11 characters"},
    };
    for (const Case& c : cases) {
        Fresh f;
        // Set by hand, so the last case fails on the length of the VIN alone: it has 10
        // characters, and the plant would be the 11th.
        f.state.MakeCode = c.make;
        f.state.CountryName = "Italy";
        EXPECT_EQ(FindPlant(f.ctx, c.vin), "Unknown") << c.why;
        EXPECT_TRUE(f.state.VehicleData.Produced.empty()) << c.why;
        EXPECT_EQ(f.state.CountryName, "Italy") << c.why;
    }
}

// Key 9 is the one Skoda row that needs more than the make. With type 3U the town depends on the
// model year: 2001 gives Kvasiny, 2005 gives Sarajevo and changes the country to Bosnia. With type
// 3T4 it is Kvasiny, and with the type 1Z3 the town is "SK unknown" with the country unchanged.
TEST(VehicleRoadPlant, SkodaPlantNineAsksTheModelType) {
    // The model type decoder writes MType "3U" for model code 3U and "3T4" for
    // 3T; a code it does not know leaves what was there.
    struct Case {
        const char* model;
        const char* mtype;
        char year;  // VIN position 10
        const char* town;
        const char* country;
    } cases[] = {
        {"3U", "3U", '1', "Kvasiny", "Czech Rep"},
        {"3U", "3U", '5', "Sarajevo", "Bosnia"},
        {"3T", "3T4", '9', "Kvasiny", "Czech Rep"},
        {"QQ", "1Z3", '5', "SK unknown", "Czech Rep"},
    };
    for (const Case& c : cases) {
        Fresh f;
        std::string vin = Vin("TMB", c.model, c.year, '9');
        // Preset because the model type decoder is not called here; FindPlant takes the type from
        // the record, not from positions 7-8 of the VIN.
        f.state.VehicleData.MType = c.mtype;
        // The order is needed: FindPlant reads the make code and the year that these two calls
        // store. Without FindModelYear the 3U of 2005 would have an empty year and come out as
        // Kvasiny instead of Sarajevo.
        FindMake(f.ctx, vin);
        FindModelYear(f.ctx, vin);
        EXPECT_EQ(FindPlant(f.ctx, vin), c.town) << c.model << c.year;
        EXPECT_EQ(f.state.CountryName, c.country) << c.model << c.year;
    }
    // An empty model year sorts before every year.
    Fresh f;
    f.state.MakeCode = 4;
    f.state.VehicleData.MType = "3U";
    // FindModelYear is not called, so MYear is still empty, and the 3U is treated like an early
    // one.
    EXPECT_EQ(FindPlant(f.ctx, Vin("TMB", "3U", 'Q', '9')), "Kvasiny");
}

// Years are compared character by character and not as numbers. "200" is before "2002" because it
// is a prefix of it, the empty text is before everything else, and equal years are not before each
// other.
TEST(VehicleRoadModelYear, ComparedAsEightBitText) {
    EXPECT_TRUE(ModelYearBefore("", "2002"));
    EXPECT_TRUE(ModelYearBefore("2001", "2002"));
    EXPECT_TRUE(ModelYearBefore("200", "2002"));
    EXPECT_FALSE(ModelYearBefore("2002", "2002"));
    // Bytes have to be compared as unsigned. As a signed char 0xE9 would be -23 and sort before
    // '2', which is 50.
    EXPECT_FALSE(ModelYearBefore("\xE9", "2002")) << "a byte above 127 sorts after the digits";
    EXPECT_TRUE(ModelYearBefore("1900", "2002"));
}

// The name is cut up from the left: the prefix up to the first "-", then an optional plate, then
// the VIN. The length of the field after the prefix decides what it is: up to 14 characters it is
// a plate, from 15 on it is taken as the VIN itself. The prefix is accepted in any mix of case,
// and the remaining text comes back in upper case.
TEST(VehicleRoad, FileNameSplitting) {
    struct Case {
        const char* name;
        // What is left of the name after the parts already read. A VIN is removed only together
        // with a "-" after it: "LOG-AB12345-WVWZZZ1KZAW123456-01" leaves "01", while a VIN at the
        // very end stays and is returned as the rest.
        const char* result;
        // Empty when the VIN follows the prefix directly, and also when two "-" stand side by
        // side.
        const char* plate;
        const char* vin;
        bool vinMessage;
        const char* why;
    } cases[] = {
        {"LOG-AB12345-WVWZZZ1KZAW123456-01", "01", "AB12345", "WVWZZZ1KZAW123456", false, "plate and VIN"},
        {"fullsweep-wvwzzz1kzaw123456", "WVWZZZ1KZAW123456", "", "WVWZZZ1KZAW123456", false,
         "lower case, no plate, no - after the VIN"},
        {"Scan-WVWZZZ1KZAW123456-extra-more", "EXTRA-MORE", "", "WVWZZZ1KZAW123456", false,
         "a first field of 17 characters is no plate: it is the VIN"},
        {"LOG-123456789012345-rest", "REST", "", "123456789012345", false, "15 characters: the VIN"},
        {"LOG-12345678901234-WVWZZZ1KZAW123456-x", "X", "1234567890", "WVWZZZ1KZAW123456", false,
         "14 characters: a plate cut to 10"},
        {"LOG--WVWZZZ1KZAW123456-x", "X", "", "WVWZZZ1KZAW123456", false, "an empty plate"},
        {"LOG-AB-WVWZZZ1KZAW123456789-x", "X", "AB", "WVWZZZ1KZAW12345678", false, "a 20-character VIN cut to 19"},
        {"SCAN-ABC", "ABC", "", "", true, "no VIN"},
        {"LOG-AB-WVWZZZ1KZAW1234", "WVWZZZ1KZAW1234", "AB", "", true, "16 characters left: no VIN"},
        {"LOGWVWZZZ1KZAW123456", "LOGWVWZZZ1KZAW123456", "", "LOGWVWZZZ1KZAW123", false,
         "no - at all: nothing deleted, the first 17 characters are the VIN"},
    };
    for (const Case& c : cases) {
        Fresh f;
        EXPECT_EQ(ReadCarFromFileName(f.ctx, c.name), c.result) << c.why;
        EXPECT_EQ(f.state.VehicleData.Plate.str(), c.plate) << c.why;
        EXPECT_EQ(f.state.VehicleData.VIN.str(), c.vin) << c.why;
        // The whole list is compared, so a second message, or one for a good VIN, fails as well.
        EXPECT_EQ(f.ctx.display.messages, c.vinMessage ? std::vector<std::string>{"VIN is not okay!"}
                                                       : std::vector<std::string>{})
            << c.why;
        // The field is written even without a plate; it then holds the single blank that the
        // display puts in front.
        EXPECT_EQ(f.ctx.display.Text(VehicleField::dplate), std::string(" ") + c.plate) << c.why;
    }
}

// A name is accepted only if it begins with a known prefix: "xLOG-" has it in the wrong place and
// "FULL-" is only part of one. The result is "Wrong", and neither the display nor the vehicle
// record is filled.
TEST(VehicleRoad, WrongPrefixTouchesNothing) {
    for (const char* name : {"MyCar-WVWZZZ1KZAW123456-x", "", "xLOG-WVWZZZ1KZAW123456", "FULL-WVWZZZ1KZAW123456"}) {
        Fresh f;
        f.state.MakeCode = 4;
        f.state.CountryName = "Spain";
        EXPECT_EQ(ReadCarFromFileName(f.ctx, name), "Wrong") << name;
        // The make code and the country are emptied even for a refused name, so the values of an
        // earlier report do not survive the call.
        EXPECT_EQ(f.state.MakeCode, 0) << name;
        EXPECT_EQ(f.state.CountryName, "") << name;
        EXPECT_TRUE(f.ctx.display.fields.empty()) << name;
        EXPECT_TRUE(f.ctx.display.messages.empty()) << name;
        EXPECT_TRUE(f.state.VehicleData.VIN.empty()) << name;
        EXPECT_TRUE(f.state.VehicleData.Make.empty()) << name;
    }
}

// Follows one name through the whole road to the display. From WVWZZZ1KZAW123456 come VW with code
// 1 and Germany (WVW), 2010 (A in position 10) and Wolfsburg (W in position 11).
TEST(VehicleRoad, FieldsOfAReport) {
    Fresh f;
    // The two counts and the engine code do not come from the file name; they have to be in the
    // state before the call, which only copies them to the display.
    f.state.ModuleCount = 23;
    f.state.DtcCount = 4;
    f.state.VehicleData.Engine = "CBAB";
    ReadCarFromFileName(f.ctx, "LOG-AB12345-WVWZZZ1KZAW123456-01");
    const VehicleDisplay& d = f.ctx.display;
    EXPECT_EQ(d.Text(VehicleField::dvin), " WVWZZZ1KZAW123456");
    EXPECT_EQ(d.Text(VehicleField::dplate), " AB12345");
    EXPECT_EQ(d.Text(VehicleField::dmake), " VW");
    EXPECT_EQ(d.Text(VehicleField::dmyear), " 2010");
    EXPECT_EQ(d.Text(VehicleField::dproduced), " Wolfsburg");
    // Only the presence of the field is checked, not its text.
    EXPECT_TRUE(d.fields.count(VehicleField::dmodeltype));
    EXPECT_EQ(d.Text(VehicleField::dengine), "CBAB") << "no blank in front of the engine code";
    // The counts are shown without the blank in front that the VIN, plate, make, year and plant
    // fields get.
    EXPECT_EQ(d.Text(VehicleField::decu), "23");
    EXPECT_EQ(d.Text(VehicleField::ddtc), "4");
    // Four faults fall into the band from 3 to 5.
    EXPECT_EQ(d.fields.at(VehicleField::ddtc).colour, Rgb(0xA0A0A4));
    EXPECT_EQ(f.state.CountryName, "Germany");
    EXPECT_EQ(f.state.MakeCode, 1);

    // A US-built VW from Mexico.
    Fresh us;
    ReadCarFromFileName(us.ctx, "SCAN-3VWZZZ1KZAW123456");
    EXPECT_EQ(us.ctx.display.Text(VehicleField::dmake), " VW");
    EXPECT_EQ(us.ctx.display.Text(VehicleField::dvariant), " US ");
    // The VIN carries plant W, yet the country remains the one that belongs to 3VW.
    EXPECT_EQ(us.state.CountryName, "Mexico");
    EXPECT_TRUE(us.state.VehicleData.VINUS);

    // No VIN: the road goes on with Unknowns and no make from the report before.
    Fresh none;
    // Leftovers of an Audi report. FindMake would keep them for a missing VIN, and FindPlant would
    // then search Audi's list, so the road has to clear them before it starts decoding.
    none.state.MakeCode = 2;
    none.state.CountryName = "Germany";
    ReadCarFromFileName(none.ctx, "SCAN-ABC");
    EXPECT_EQ(none.ctx.display.Text(VehicleField::dmake), " Unknown");
    EXPECT_EQ(none.ctx.display.Text(VehicleField::dmyear), " Unknown");
    EXPECT_EQ(none.ctx.display.Text(VehicleField::dproduced), " Unknown");
    EXPECT_EQ(none.state.MakeCode, 0);
    EXPECT_EQ(none.state.CountryName, "");
    // No VIN was stored, so only the blank in front is left.
    EXPECT_EQ(none.ctx.display.Text(VehicleField::dvin), " ");
}

// The cases stand on both edges of the bands: 0 and below, 1 to 2, 3 to 5, 6 to 12, and 13 and
// above. The last band is open at the top, and a negative count is shown like 0.
TEST(VehicleRoad, FaultCountColourBands) {
    struct Case {
        int count;
        Rgb colour;
    } cases[] = {
        {-1, kSystemWindowColour}, {0, kSystemWindowColour}, {1, 0xC0C0C0}, {2, 0xC0C0C0}, {3, 0xA0A0A4},
        {5, 0xA0A0A4},  {6, 0x00FFFF}, {12, 0x00FFFF}, {13, 0xFF0000}, {200, 0xFF0000},
        {201, 0xFF0000},  // above 200 once kept the previous report's colour
        {5000, 0xFF0000},
    };
    for (const Case& c : cases) EXPECT_EQ(DtcCountColour(c.count), c.colour) << c.count;
}

// Assigning a longer text keeps its beginning and drops the rest without an error, so a caller
// that needs the full text must not read it back from the record. The capacities are 19 for the
// VIN, 10 for plate and model year, 30 for the plant and 5 for the software version. They explain
// the shortened plate and VIN in the file name cases.
TEST(VehicleRoad, RecordFieldsAreCutToTheirCapacity) {
    TGroups car;
    car.VIN = std::string(25, 'V');
    car.Plate = "ABCDEFGHIJKLMN";
    car.MYear = "20012002200320";
    car.Produced = std::string(40, 'p');
    car.Softwarevers = "123456";
    EXPECT_EQ(car.VIN.size(), 19u);
    EXPECT_EQ(car.Plate.str(), "ABCDEFGHIJ");
    EXPECT_EQ(car.MYear.size(), 10u);
    EXPECT_EQ(car.Produced.size(), 30u);
    EXPECT_EQ(car.Softwarevers.str(), "12345");
}

TEST(VehicleRoad, LamborghiniEnginesKeepTheirFiguresThroughTheEngineTable) {
    // The model rules set the engine code with figures; the engine look-up
    // that follows on the road must not empty them.
    Fresh urus;
    ReadCarFromFileName(urus.ctx, "SCAN-ZHWUA1ZL0JLA00001");
    const TGroups& car = urus.state.VehicleData;
    // The figures below belong to this engine code, so the test stops here if the code is wrong
    // and prints the model that was decoded instead.
    ASSERT_EQ(car.Engine.str(), "DHUA") << urus.ctx.display.Text(VehicleField::dmodel);
    // Figures are texts with a decimal comma, not numbers.
    EXPECT_EQ(urus.ctx.display.Text(VehicleField::dvol), "4,0");
    EXPECT_EQ(car.Power.str(), "650");
    EXPECT_EQ(car.Cyl.str(), "V8 tfs");
    EXPECT_EQ(urus.ctx.display.Text(VehicleField::dcyl), "V8 tfs");

    Fresh huracan;
    ReadCarFromFileName(huracan.ctx, "SCAN-ZHWEC1ZF0GLA00001");
    const TGroups& h = huracan.state.VehicleData;
    ASSERT_EQ(h.Engine.str(), "CSJ") << huracan.ctx.display.Text(VehicleField::dmodel);
    EXPECT_EQ(huracan.ctx.display.Text(VehicleField::dvol), "5,2");
    // The table supplies what it has, here the cylinders, but an empty column must not overwrite a
    // figure that the model rule has already set.
    EXPECT_EQ(h.Cyl.str(), "V10");
    // The CSJ row has no power of its own: the model rule's stays, with its hint.
    EXPECT_EQ(h.Power.str(), "610");
    EXPECT_EQ(huracan.ctx.display.Text(VehicleField::dpower), "610");
    // Indexing creates an empty entry if the field was never written; the next check then fails on
    // the missing hint.
    const auto& vol = huracan.ctx.display.fields[VehicleField::dvol];
    // Has to come before the hint is dereferenced in the next check.
    ASSERT_TRUE(vol.hint.has_value()) << "610 hp from 5,2 litres";
    // 610 hp divided by 5,2 litres is 117,3 hp per litre; only the whole number is looked for, so
    // the wording of the hint may change.
    EXPECT_NE(vol.hint->find("117"), std::string::npos) << *vol.hint;

    // 2015: the power is picked by VIN position 6.
    Fresh y2015;
    ReadCarFromFileName(y2015.ctx, "SCAN-ZHWEC3ZF0FLA00001");
    // Position 10 is F for 2015, against G for 2016 in the VIN above. Position 6 is 3 instead of
    // 1, and the power becomes 600 instead of 610 with the same engine code.
    ASSERT_EQ(y2015.state.VehicleData.Engine.str(), "CSJ") << y2015.ctx.display.Text(VehicleField::dmodel);
    EXPECT_EQ(y2015.state.VehicleData.Power.str(), "600");
    EXPECT_EQ(y2015.ctx.display.Text(VehicleField::dpower), "600");
}
