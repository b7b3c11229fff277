// The language keyword sets of the Fullsweep report and the alternator table,
// in the row order of the documented tables. Texts are written as they read in
// UTF-8 and turned into Windows-1252 once: the Polish texts are Pelorn's code
// page 1250 output as a Windows-1252 system decodes it; the Czech part number,
// the Chinese and the Russian texts cannot be held by the code page and so
// never match a line.
#include <array>

#include "report/report_reader.h"
#include "platform/cp1252.h"
#include "platform/pascal_text.h"

namespace ostrevik {

namespace {

struct RowText {
    int index;
    const char* shown;  // nullptr: the detected code itself
    std::array<const char*, 2> detect;
    const char* language;
    // Address, Part number, Fault found, Faults found, Fault status, Component,
    // Labels, Alternator, Mileage
    std::array<const char*, 9> kw;
    const char* faultsFound2;  // nullptr: the row leaves it as it is
};

// One row per index; rows 3-7 and 10-11 share their keyword set.
constexpr std::array<RowText, 21> kRows = {{
    {1, " US", {"Windows Based", "Pelorn Mobile"}, "English",
     {"Address", "Part No", "Fault Found", "Faults Found", "Fault Status: ", "Component", "Labels", "Alternator", "Mileage:"},
     nullptr},
    {2, "QDR", {"QDR", nullptr}, "Danish",
     {"Styreenhed ", "Styreenhedsnr", "fejl fundet", "fejlkoder fundet", "Fejl status  : ", "Komponent\t",
      "Forklaringsfil", "Generator", "Kørestrækning:"},
     nullptr},
    {3, nullptr, {"DRV", nullptr}, "German",
     {"Adresse", "Teilenummer", "Fehler gefunden", "Fehlercodes gefunden", "Fehlerstatus: ", "Bauteil", "Labeldatei",
      "Generator", "Kilometerstand:"},
     nullptr},
    {4, nullptr, {"PCI", nullptr}, "German",
     {"Adresse", "Teilenummer", "Fehler gefunden", "Fehlercodes gefunden", "Fehlerstatus: ", "Bauteil", "Labeldatei",
      "Generator", "Kilometerstand:"},
     nullptr},
    {5, nullptr, {"AIB", nullptr}, "German",
     {"Adresse", "Teilenummer", "Fehler gefunden", "Fehlercodes gefunden", "Fehlerstatus: ", "Bauteil", "Labeldatei",
      "Generator", "Kilometerstand:"},
     nullptr},
    {6, nullptr, {"MFT", nullptr}, "German",
     {"Adresse", "Teilenummer", "Fehler gefunden", "Fehlercodes gefunden", "Fehlerstatus: ", "Bauteil", "Labeldatei",
      "Generator", "Kilometerstand:"},
     nullptr},
    {7, nullptr, {"RKS", nullptr}, "German",
     {"Adresse", "Teilenummer", "Fehler gefunden", "Fehlercodes gefunden", "Fehlerstatus: ", "Bauteil", "Labeldatei",
      "Generator", "Kilometerstand:"},
     nullptr},
    {8, "AKP", {"AKP", nullptr}, "Polish",
     {"Adres", "Oznaczenie elementu", "Znaleziono", "iloœæ znalezionych b³êdów", "Stan b³êdu: ", "Komponent",
      "Plik etykiet", "Alternator", "Przebieg:"},
     "Znaleziono"},
    {9, "AER", {"AER", nullptr}, "Swedish",
     {"Adress", "Artikelnr", "fel funnet", "Funna fel", "Felstatus: ", "Komponent", "Labels", "Alternator",
      "Mätarställning:"},
     nullptr},
    {10, nullptr, {"SVO", nullptr}, "Czech",
     {"Adresa", "Řídící jednotka", "nalezena chyba", "závad nalezeno", "Stav závad: ", "Díl", "Labely", "Alternator",
      "Kilometre:"},
     nullptr},
    {11, nullptr, {"IHR", nullptr}, "Czech",
     {"Adresa", "Řídící jednotka", "nalezena chyba", "závad nalezeno", "Stav závad: ", "Díl", "Labely", "Alternator",
      "Kilometre:"},
     nullptr},
    {12, "PRI", {"PRI", nullptr}, "Dutch",
     {"Adres", "Onderdeelnr", "Fout Gevonden", "foutcodes gevonden", "Fout Status: ", "Component", "Labels", "Dynamo",
      "KM-stand:"},
     nullptr},
    {13, "ITT", {"ITT", nullptr}, "Italian",
     {"Indirizzo", "N°. di Ricambio", "Fault Found", "difetti riscontrati", "Stato dei Guasti: ", "Componente",
      "Etichette", "Alternator", "Chilometraggio:"},
     nullptr},
    {14, "HGJ", {"HGJ", nullptr}, "Hungarian",
     {"Cím", "VAG szám", "hibakódot talált", "hibakódot talált", "Hiba állapota: ", "Komponens", "Címke",
      "Alternátor", "megtett Km:"},
     nullptr},
    {15, "FRM", {"FRM", "Logiciel d'Èmulation de VAG/VAS sous Windows(R)"}, "French",
     {"Adresse", "No. piËce Log", "Code défaut trouvé", "Code défaut trouvé", "Etat du défaut: ", "Pièce", "Labels",
      "Alternator", "Kilométrage:"},
     nullptr},
    {16, "JOI", {"JOI", "Emulator VAG/VAS bazat pe Windows"}, "Romanian",
     {"Adresa", "Numar VAG", "cod a gãsit", "coduri de defecte", "Stare defect: ", "Component", "Eticheta",
      "Alternator", "rulaj:"},
     nullptr},
    {17, "EST", {"EST", nullptr}, "Spanish",
     {"Dirección", "N°. de Parte", "Avería detectada", "Averías detectadas", "Estado de Avería: ", "Componente",
      "Etiquetas", "Alternator", "Kilometraje:"},
     nullptr},
    {18, "ZHS", {"ZHS", nullptr}, "Chinese",
     {"地址", "零件号", "个故障码", "找到 1 个故障码", "故障状态: ", "组件", "标签", "交流发电机", ""},
     "个故障码已找到"},
    {19, "PTT", {"PTT", nullptr}, "Portuguese",
     {"Endereço", "N° de Peça", "Avarias detectadas", "Faults Found", "Estado de Avaria: ", "Componente", "Etiquetas",
      "Alternator", "Quilometragem:"},
     nullptr},
    {20, "HZH", {"HZH", nullptr}, "Dutch",
     {"Adres", "Onderdeel No", "Fout Gevonden", "Fouten Gevonden", "Fout Status: ", "Component", "Labels", "Dynamo",
      "Kilometrage:"},
     nullptr},
    {21, "RUS", {"RUS", nullptr}, "Russian",
     {"Адрес", "Номер детали ПО", "неисправность", "неисправность", "Статус неисправности: ", "Компонент",
      "Файл QML", "Alternator", ""},
     nullptr},
}};

// AlternatorRatingTable: type code and rating text, in table order.
constexpr std::array<std::pair<const char*, const char*>, 24> kAlternatorRatings = {{
    {"00", " - 110 Amp"},     {"01", " - Unknown Amp"},  {"02", " - 110 Amp"},     {"03", " - 140 Amp"},
    {"04", " - Unknown Amp"}, {"05", " - 180 Amp"},      {"06", " - Unknown Amp"}, {"07", " - Unknown Amp"},
    {"08", " - Unknown Amp"}, {"09", " - 180 Amp"},      {"0A", " - Unknown Amp"}, {"0B", " - Unknown Amp"},
    {"0C", " - Unknown Amp"}, {"0D", " - 100-150 Amp"},  {"0E", " - 120-180 Amp"}, {"0F", " - Unknown Amp"},
    {"10", " - Unknown Amp"}, {"11", " - 160-250 Amp"},  {"12", " - Unknown Amp"}, {"13", " - 140 Amp"},
    {"14", " - 140 Amp"},     {"15", " - Unknown Amp"},  {"16", " - Unknown Amp"}, {"1F", " - 140 Amp"},
}};

std::vector<LanguageRow> BuildRows() {
    std::vector<LanguageRow> rows;
    rows.reserve(kRows.size());
    for (const RowText& t : kRows) {
        LanguageRow r;
        r.index = t.index;
        r.shown = t.shown ? t.shown : t.detect[0];
        for (const char* d : t.detect)
            if (d) r.detect.push_back(Ansi(d));
        r.language = t.language;
        ReportKeywords& k = r.keywords;
        k.Address = Ansi(t.kw[0]);
        k.PartNumber = Ansi(t.kw[1]);
        k.FaultFound = Ansi(t.kw[2]);
        k.FaultsFound = Ansi(t.kw[3]);
        k.FaultStatus = Ansi(t.kw[4]);
        k.Component = Ansi(t.kw[5]);
        k.Labels = Ansi(t.kw[6]);
        k.Alternator = Ansi(t.kw[7]);
        k.Mileage = Ansi(t.kw[8]);
        r.setsFaultsFound2 = t.faultsFound2 != nullptr;
        if (t.faultsFound2) k.FaultsFound2 = Ansi(t.faultsFound2);
        rows.push_back(std::move(r));
    }
    return rows;
}

}  // namespace

const std::vector<LanguageRow>& LanguageRows() {
    static const std::vector<LanguageRow> rows = BuildRows();
    return rows;
}

ReportKeywords DefaultKeywords(const OstrevikState& state) {
    ReportKeywords k;
    k.Address = "Address";
    k.PartNumber = "Part No";
    k.FaultFound = "Fault Found";
    k.FaultsFound = "Faults Found";
    k.FaultStatus = "Fault Status: ";
    k.Component = "Component";
    k.Labels = "Labels";
    k.Mileage.clear();
    k.Alternator = state.AlternatorKeyword;
    k.FaultsFound2 = state.SecondFaultsFoundKeyword;
    return k;
}

std::string AlternatorRating(std::string_view typeCode) {
    std::vector<std::string> keys;
    for (const auto& [code, rating] : kAlternatorRatings) keys.emplace_back(code);
    int i = CaseIndexOf(typeCode, keys);
    return i < 0 ? std::string() : std::string(kAlternatorRatings[static_cast<size_t>(i)].second);
}

std::string AlternatorMaker(std::string_view makerCode) {
    if (makerCode == "00") return " Bosch ";
    if (makerCode == "01") return " Valeo ";
    if (makerCode == "02") return " Unknown ";
    return {};
}

}  // namespace ostrevik
