// The manufacturer, model-year and plant tables, row by row in the order they
// are searched: the first equal key wins, so the order matters.
#include <map>

#include "resources/strings_vehicle.h"
#include "vehicle/vehicle_decoding.h"

namespace ostrevik {

using namespace txt;

const std::vector<ManufacturerRow>& ManufacturerTable() {
    static const std::vector<ManufacturerRow> rows = {
        // wmi, make, code, country, VINUS, Variant, {model codes}, alternative make, code
        {"1VW", "VW US", 1, USA, true, nullptr, {}, nullptr, 0},                     // 1
        {"1V1", "VW US Commercial", 1, USA, false, nullptr, {}, nullptr, 0},         // 2
        {"1V2", "VW US", 1, USA, false, nullptr, {}, nullptr, 0},                    // 3
        {"3VW", "VW", 1, Mexico, true, "US ", {}, nullptr, 0},                       // 4
        {"3VV", "VW", 1, Mexico, true, "US ", {}, nullptr, 0},                       // 5
        {"3U5", "Audi", 2, Mexico, false, nullptr, {}, nullptr, 0},                  // 6
        {"8AW", "VW", 6, Argentina, false, nullptr, {"B2"}, "VW", 1},                // 7
        {"8BW", "VW", 1, Brazil, false, nullptr, {}, nullptr, 0},                    // 8
        {"9BW", "VW", 1, Brazil, false, nullptr, {}, nullptr, 0},                    // 9
        {"93V", "Audi", 2, Brazil, false, nullptr, {}, nullptr, 0},                  // 10
        {"99A", "Audi", 2, Brazil, false, nullptr, {}, nullptr, 0},                  // 11
        {"AAV", "VW", 1, SouthAfrica, false, nullptr, {}, nullptr, 0},               // 12
        {"MEX", "VW", 1, India, false, nullptr, {"PA", "PB"}, "Skoda", 4},           // 13
        {"WVW", "VW", 1, Germany, false, nullptr, {}, nullptr, 0},                   // 14
        {"VWV", "VW", 1, Spain, false, nullptr, {}, nullptr, 0},                     // 15
        {"WVG", "VW", 1, Germany, false, nullptr, {}, nullptr, 0},                   // 16
        {"WV1", "VW Commercial", 6, Germany, false, nullptr, {}, nullptr, 0},        // 17
        {"WV2", "VW Bus/Van", 6, Germany, false, nullptr, {}, nullptr, 0},           // 18
        {"WV3", "VW Commercial", 6, Germany, false, nullptr, {}, nullptr, 0},        // 19
        {"WV4", "VW Commercial", 6, SouthAfrica, false, nullptr, {}, nullptr, 0},    // 20
        {"WV5", "VW Commercial/Truck", 6, Germany, false, nullptr, {}, nullptr, 0},  // 21
        {"WA1", "Audi", 2, Germany, false, nullptr, {}, nullptr, 0},                 // 22
        {"WAU", "Audi", 2, Germany, false, nullptr, {}, nullptr, 0},                 // 23
        {"WUA", "Audi Quattro GmbH", 7, Germany, false, nullptr, {}, nullptr, 0},    // 24
        {"WU1", "Audi Quattro GmbH", 7, USA, false, nullptr, {}, nullptr, 0},        // 25
        {"TRU", "Audi", 2, Hungary, false, nullptr, {}, nullptr, 0},                 // 26
        {"VSS", "Seat", 3, Spain, false, nullptr, {}, nullptr, 0},                   // 27
        {"TMB", "Skoda", 4, CzechRep, false, nullptr, {}, nullptr, 0},               // 28
        {"SCB", "Bentley", 5, England, false, nullptr, {}, nullptr, 0},              // 29
        {"SJA", "Bentley", 5, England, false, nullptr, {}, nullptr, 0},              // 30
        {"SCA", "Rolls-Royce", 5, England, false, nullptr, {}, nullptr, 0},          // 31
        {"WB1", "BMW", 16, Germany, false, nullptr, {}, nullptr, 0},                 // 32
        {"WP1", "Porsche", 8, Germany, false, nullptr, {}, nullptr, 0},              // 33
        {"WP0", "Porsche", 8, Germany, false, nullptr, {}, nullptr, 0},              // 34
        {"ZHW", "Lamborghini", 9, Italy, false, nullptr, {}, nullptr, 0},            // 35
        {"ZPB", "Lamborghini", 9, Italy, false, nullptr, {}, nullptr, 0},            // 36
        {"VF9", "Bugatti", 10, Italy, false, nullptr, {}, nullptr, 0},               // 37
        {"WDB", "Mercedes", 11, Germany, false, nullptr, {}, nullptr, 0},            // 38
        {"WMA", "MAN", 12, Germany, false, nullptr, {}, nullptr, 0},                 // 39
        {"YS2", "Scania", 13, Sweden, false, nullptr, {}, nullptr, 0},               // 40
        {"YS3", "Scania bus", 13, Sweden, false, nullptr, {}, nullptr, 0},           // 41
        {"XLE", "Scania", 13, Holland, false, nullptr, {}, nullptr, 0},              // 42
        {"W09", "Artega", 14, Germany, false, nullptr, {}, nullptr, 0},              // 43
        {"ZDM", "Ducati", 15, Italy, false, nullptr, {}, nullptr, 0},                // 44
        {"LSV", "VW", 1, China, false, nullptr, {}, nullptr, 0},                     // 45
        {"UH9", "Zenvo", 17, Denmark, false, nullptr, {}, nullptr, 0},               // 46
        {"VBK", "KTM", 18, Austria, false, nullptr, {}, nullptr, 0},                 // 47
        {"WF0", "Ford", 19, Germany, false, nullptr, {}, nullptr, 0},                // 48
        {"LFV", "VW", 1, China, false, nullptr, {"8R", "8V", "8Y", "8K", "4G", "8W", "FY"}, "Audi", 2},  // 49
        {"XW8", "VW", 1, Russia, false, nullptr, {"1Z", "NE"}, "Skoda", 4},          // 50
        {"PPV", "VW", 1, Malaysia, false, nullptr, {}, nullptr, 0},                  // 51
    };
    return rows;
}

const std::vector<ModelYearRow>& ModelYearLetters() {
    static const std::vector<ModelYearRow> rows = {
        {"J", "2018"}, {"K", "2019"}, {"L", "2020"}, {"M", "2021"}, {"N", "2022"}, {"P", "2023"},
        {"R", "2024"}, {"S", "2025"}, {"T", "2026"}, {"V", "2027"}, {"W", "1998"}, {"X", "1999"},
        {"Y", "2000"}, {"1", "2001"}, {"2", "2002"}, {"3", "2003"}, {"4", "2004"}, {"5", "2005"},
        {"6", "2006"}, {"7", "2007"}, {"8", "2008"}, {"9", "2009"}, {"A", "2010"}, {"B", "2011"},
        {"C", "2012"}, {"D", "2013"}, {"E", "2014"}, {"F", "2015"}, {"G", "2016"}, {"H", "2017"},
        {"Z", "1900"},
    };
    return rows;
}

namespace {

// A row whose town depends on the country the make table found.
PlantRow IfCountry(const char* key, const char* country, const char* town, const char* elseTown,
                   const char* elseCountry) {
    return PlantRow{key, town, nullptr, country, elseTown, elseCountry, false};
}

const std::map<int, std::vector<PlantRow>>& PlantLists() {
    static const std::map<int, std::vector<PlantRow>> lists = {
        {1,  // VW
         {{"a", "aurangabad", India},
          {"b", "Brussels", Belgium},
          {"c", "Chattanooga", USA},
          {"e", "Emden", nullptr},
          {"m", "Puebla", Mexico},
          {"w", "Wolfsburg", nullptr},
          {"d", "Bratislava", Slovakia},
          {"h", "Hannover", nullptr},
          {"k", "Osnabrueck", nullptr},
          IfCountry("p", Germany, "Zwickau", "São Bernardo do Campo", Brazil),
          {"v", "Palmela", Portugal},
          {"2", "Shanghai", China},
          {"3", "Changchun", China},
          {"8", "Dresden", nullptr},
          {"x", "Poznan", Polen},
          {"z", "Solomonovo", Ukraine},
          {"g", "Kaluga", Russia},
          {"u", "Uitenhage", SouthAfrica},
          {"0", "Anchieta", Brazil},
          IfCountry("t", India, "Pune", "Taubaté", Brazil),
          {"1", "Gyoer", Hungary},
          {"y", "Navara/Pamplona", Spain},
          {"l", "Pekan/Pahang", Malaysia},
          IfCountry("n", China, "Yizheng", "Nizhny Novgorod", Russia),
          {"r", "Martorell", Spain},
          {"4", "Curitiba", Brazil}}},
        {2,  // Audi
         {{"a", "Ingolstadt", nullptr},
          {"b", "Brussels", Belgium},
          {"n", "Neckarsulm", nullptr},
          {"k", "Osnabrueck", nullptr},
          {"l", "Leipzig", nullptr},
          {"1", "Gyoer", Hungary},
          {"d", "Bratislava", Slovakia},
          {"r", "Martorell", Spain},
          {"2", "San José Chiapa", Mexico},
          {"3", "Changchun", China},
          {"5", "Foshan", China},
          {"4", "Curitiba", Brazil},
          {"y", "Aurangabad", India},
          IfCountry("p", Germany, "Zwickau", "São Bernardo do Campo", Brazil),
          {"6", "Qingdao", China}}},
        {3,  // Seat
         {{"r", "Martorell", nullptr},
          {"y", "Navara/pamplona", nullptr},
          {"d", "Bratislava", Slovakia},
          {"v", "Palmela", Portugal},
          {"b", "Brussels", Belgium},
          {"1", "Gyoer", nullptr},
          {"6", "Kvasiny", CzechRep},
          {"a", "Hefei / Anhui", China},
          {"p", "Zwickau", nullptr}}},
        {4,  // Skoda
         {{"0", "Mladá Boleslav", nullptr},
          {"1", "Mladá Boleslav", nullptr},
          {"2", "Mladá Boleslav", nullptr},
          {"3", "Mladá Boleslav", nullptr},
          {"4", "Mladá Boleslav", nullptr},
          {"5", "Kvasiny", nullptr},
          {"6", "Kvasiny", nullptr},
          {"7", "Vrchlabi", nullptr},
          {"8", "Vrchlabi", nullptr},
          PlantRow{"9", "", nullptr, nullptr, nullptr, nullptr, true},
          {"d", "Bratislava", Slovakia},
          {"u", "Mladá Boleslav", nullptr},
          {"x", "Poznan", Polen},
          {"b", "Ukrajina", nullptr},
          {"k", "Kaluga Rusko", nullptr},
          {"z", "Solomonovo", Ukraine},
          {"g", "Chakan", India},
          {"h", "Kaluga Rusko", nullptr},
          {"y", "Mladá Boleslav", nullptr},
          {"l", "Aurangabad", India},
          {"c", "Kvasiny", nullptr},
          {"f", "Mladá Boleslav", nullptr},
          {"T", "Kvasiny", nullptr}}},
        {5,  // Bentley, Rolls-Royce
         {{"c", "Crewe", nullptr}}},
        {6,  // VW commercial
         {{"h", "Hannover", nullptr},
          {"6", "Düsseldorf", nullptr},
          {"7", "Düsseldorf", nullptr},
          {"8", "Pacheco", Argentina},
          {"9", "Wrzesnia", Polen},
          {"x", "Poznan", Polen},
          {"a", "Pacheco", Argentina},
          {"s", "Silverton, Pretoria", SouthAfrica}}},
        {7,  // Audi Quattro GmbH
         {{"n", "Neckarsulm", nullptr},
          {"d", "Bratislava", Slovakia},
          {"a", "Ingolstadt", nullptr},
          {"1", "Gyoer", Hungary}}},
        {8,  // Porsche
         {{"l", "Leipzig", nullptr}, {"d", "Bratislava", Slovakia}, {"s", "Salzgitter", nullptr}}},
        {9, {{"l", "Bologna", nullptr}}},          // Lamborghini
        {10, {{"m", "Molsheim", France}}},         // Bugatti
        {11, {{"s", "Düsseldorf", nullptr}}},      // Mercedes
        {12, {{"9", "Wrzesnia", Polen}}},          // MAN
        {13,  // Scania
         {{"1", "Södertälje", nullptr},
          {"2", "Södertälje", nullptr},
          {"4", "Zwolle", Holland},
          {"5", "Zwolle", Holland},
          {"9", "Angers", France}}},
        {14, {{"d", "Delbrück", nullptr}}},        // Artega
        {18, {{"g", "Graz", nullptr}}},            // KTM
        {19, {{"x", "Poznan", Polen}}},            // Ford
    };
    return lists;
}

}  // namespace

const std::vector<PlantRow>& PlantTable(int makeCode) {
    static const std::vector<PlantRow> none;
    auto it = PlantLists().find(makeCode);
    return it == PlantLists().end() ? none : it->second;
}

}  // namespace ostrevik
