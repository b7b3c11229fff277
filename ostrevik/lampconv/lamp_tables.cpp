#include "lamp_tables.h"

#include <utility>

#include "platform/cp1252.h"
#include "platform/pascal_text.h"

namespace ostrevik {

namespace {

// The rows as written (UTF-8 source text), row i = code i. The texts are data:
// trailing commas, missing closing parentheses, words without umlauts and
// texts cut short are what the module's maps hold and must stay as they are.

constexpr const char* kLightFunctionNames[] = {
    "not active",  // 0
    "aktiv 100%",  // 1
    "Blinken links Hellphase",  // 2
    "Blinken links Dunkelphase",  // 3
    "Blinken rechts Hellphase",  // 4
    "Blinken rechts Dunkelphase",  // 5
    "Blinken links aktiv (beide Phasen)",  // 6
    "Blinken rechts aktiv (beide Phasen)",  // 7
    "Standlicht allgemein (Schlusslicht: Positionslicht: Begrenzungslicht)",  // 8
    "Parklicht links (beidseitiges Parklicht aktiviert li & re)",  // 9
    "Parking light right",  // 10
    "Abblendlicht links",  // 11
    "Abblendlicht rechts",  // 12
    "Left high beam",  // 13
    "Right high beam",  // 14
    "Lichthupe generell",  // 15
    "Lichthupe bei bereits aktivem Abblendlicht oder bereits aktivem Dauerfahrlicht",  // 16
    "Lichthupe bei nicht aktivem Abblendlicht und nicht aktivem Dauerfahrlicht",  // 17
    "Nebellicht links",  // 18
    "Nebellicht rechts",  // 19
    "Daytime running lamps",  // 20
    "Daytime running lights",  // 21
    "Abbiegelicht links",  // 22
    "Abbiegelicht rechts",  // 23
    "Brake lamp",  // 24
    "Rueckfahrlicht",  // 25
    "Nebelschlusslicht wenn kein Anhaenger gesteckt",  // 26
    "Nebelschlusslicht wenn kein Anhaenger gesteckt und Rechtsverkehr",  // 27
    "Nebelschlusslicht wenn kein Anhaenger gesteckt und Linksverkehr",  // 28
    "Fernlicht über Assistent aktiviert",  // 29
    "Coming Home oder Leaving Home aktiv",  // 30
    "Standlicht vorn (Positionslicht: Begrenzungslicht)",  // 31
    "Nebelschlusslicht auch wenn ein Anhaenger gesteckt",  // 32
    "Rear lid open",  // 33
    "Rear lid closed",  // 34
    "CCP-Lichtfunktion: Nach Kl.30-Reset auf 0 initialisiert und ueber CCP aenderbar",  // 35
    "Quittierungsfunktion 1",  // 36
    "Klemme 30G",  // 37
    "Dimmer terminal 58xs",  // 38
    "Dimmer terminal 58xt",  // 39
    "Klemme 15 mit Nachlauf bis Fahrzeugstillstand",  // 40
    "Interior lighting",  // 41
    "Luggage compartment light",  // 42
    "Footwell lamp",  // 43
    "Ambientelicht 5",  // 44
    "Ambientelicht 1",  // 45
    "Ambientelicht 2",  // 46
    "Ambientelicht 3",  // 47
    "Ambientelicht 4",  // 48
    "Periphery lighting",  // 49
    "Tuerausstiegslicht hinten links",  // 50
    "Tuerausstiegslicht hinten rechts",  // 51
    "Fahrzeug mit Automatik Start-Stopp ist im Stopp-Modu",  // 52
    "Klemme 75 Variante a_vfzg",  // 53
    "Tuerausstiegslicht vorne links",  // 54
    "Tuerausstiegslicht vorne rechts",  // 55
    "Tuerausstiegslicht links",  // 56
    "Tuerausstiegslicht rechts",  // 57
    "beidseitiges Dauerparklicht",  // 58
    "Klemme 75 Variante vfzg",  // 59
    "Blinken links aktiv (beide Phasen): Auf- und Abdimmend mit p_t_blinken_rampe",  // 60
    "Blinken rechts aktiv (beide Phasen): Auf- und Abdimmend mit p_t_blinken_rampe",  // 61
    "Schlusslicht aktiv ohne Bremslicht aktiv: ist deaktiviert: wenn Bremslicht aktiv ist !!!",  // 62
    "Aktive Blinkfunktion hat ein auf 1 gesetztes zugeordnetes Bit in pa_dynamisch_blinken",  // 63
    "Motorraumlicht",  // 64
    "Fahrzeug ist nicht fahrbereit (Motor läuft nicht: Elektroantrieb nicht aktiv o.ä.)",  // 65
    "Handbremse ist angezogen",  // 66
    "Klemme 15 ohne Nachlauf",  // 67
    "Debug-Lichtfunktion (in Anlehnung an CCP)",  // 68
    "Debug-Lichtfunktion Fehlerspeicher",  // 69
    "Versorgungsbedarf der",  // 70
    "Dimmer terminal 58xd",  // 71
    "Unknown (72",  // 72
    "Unknown (73",  // 73
    "Unknown (74",  // 74
    "Unknown (75",  // 75
    "Unknown (76",  // 76
    "Unknown (77",  // 77
};

constexpr const char* kLightFunctionNamesDanish[] = {
    "Ikke aktiv",  // 0
    "100 % aktiv",  // 1
    "Venstre blinklys lysfase",  // 2
    "Venstre blinklys mørkfase",  // 3
    "Højre blinklys lysfase",  // 4
    "Højre blinklys mørkfase",  // 5
    "Venstre blinklys aktiv (Begge faser)",  // 6
    "Højre blinklys aktiv (Begge faser)",  // 7
    "Positionslys generelt (Baglys: Positionslys: Begrænsningslys)",  // 8
    "Venstre parkeringslys (Parkeringslys aktiveret i begge sider V & H),",  // 9
    "Højre parkeringslys",  // 10
    "Venstre nærlys",  // 11
    "Højre nærlys",  // 12
    "Fjernlys i venstre side",  // 13
    "Fjernlys i højre side",  // 14
    "Overhalingslys generelt",  // 15
    "Overhalingslys ved allerede aktiv nærlys eller allerede aktiv kørelys",  // 16
    "Overhalingslys ved ikke aktiv nærlys eller ikke aktiv kørelys",  // 17
    "Tågeforlys i venstre side",  // 18
    "Tågeforlys i højre side",  // 19
    "Dagskørelys",  // 20
    "Permanent kørelys",  // 21
    "Drejelys venstre",  // 22
    "Drejelys højre",  // 23
    "Bremselys",  // 24
    "Baklys",  // 25
    "Tågebaglys uden anhænger tilkoblet",  // 26
    "Tågebaglys uden anhænger tilkoblet og højrekørsel",  // 27
    "Tågebaglys uden anhænger tilkoblet og venstrekørsel",  // 28
    "Fjernlys aktiveret via Assistent",  // 29
    "Coming Home eller Leaving Home aktiv",  // 30
    "Parkeringslys foran (Positionslys: Begrænsningslys)",  // 31
    "Tågebaglys også med anhænger tilkoblet",  // 32
    "Bagklap åben",  // 33
    "Bagklap lukket",  // 34
    "CCP-Lysfunktion: Efter kl.30-reset initialiseret til 0 og kan ændres via CCP",  // 35
    "Kvitteringsfunktion 1",  // 36
    "Kl. 30G",  // 37
    "Dæmpning kl. 58xs",  // 38
    "Dæmpning kl. 58xt",  // 39
    "Kl. 15 med efterløb indtil køretøj står stille",  // 40
    "Kabinelys",  // 41
    "Bagagerumslys",  // 42
    "Fodrumslys",  // 43
    "Ambientelys 5",  // 44
    "Ambientelys 1",  // 45
    "Ambientelys 2",  // 46
    "Ambientelys 3",  // 47
    "Ambientelys 4",  // 48
    "Områdebelysning",  // 49
    "Venstre dørudstigningslys bagved",  // 50
    "Højre dørudstigningslys bagved,",  // 51
    "Køretøj med automatiks Start-Stop er i Stop tilstand",  // 52
    "Kl. 75 variant a_v køretøj",  // 53
    "Venstre dørudstigningslys foran",  // 54
    "Højre dørudstigningslys foran",  // 55
    "Venstre dørudstigningslys",  // 56
    "Højre dørudstigningslys,",  // 57
    "langtidsparkeringslys begge sider",  // 58
    "Kl. 75 variant køretøj hastighed",  // 59
    "Venstre blinkning (begge faser): Op- og neddæmpning med p_t blinklys rampe",  // 60
    "Højre blinkning (begge faser): Op- og neddæmpning med p_t blinklys rampe",  // 61
    "Baglys aktiv uden bremselys aktiv: er deaktiveret: når bremselys er aktiv !!!",  // 62
    "Aktiv blinkfunktion har en på 1 aktiveret tilknyttet Bit i pa dynamisk blinklys",  // 63
    "Motorrumslys",  // 64
    "Køretøj er ikke køreklar (Motor er ikke igang: Elektrofremdrivning ikke aktiv eller tilsvarende)",  // 65
    "Håndbremse er aktiveret",  // 66
    "Kl. 15 uden efterløb",  // 67
    "Debug-lysfunktion (baseret på CCP)",  // 68
    "Debug-lysfunktion fejllager",  // 69
    "Forsyningskrav for LCM modulerne",  // 70
    "Dæmpning kl. 58xd",  // 71
    "Ukendt (72)",  // 72
    "Ukendt (73)",  // 73
    "Ukendt (74)",  // 74
    "Ukendt (75)",  // 75
    "Ukendt (76)",  // 76
    "Ukendt (77)",  // 77
};

// The alternative Danish table is the Danish one with German texts in these rows.
constexpr std::pair<int, const char*> kLightFunctionNamesDanishAltRows[] = {
    {8, "Standlicht allgemein (Schlusslicht: Positionslicht: Begrenzungslicht)"},
    {29, "Fernlicht über Assistent aktiviert"},
    {35, "CCP-Lichtfunktion: Nach Kl.30-Reset auf 0 initialisiert und ueber CCP aenderbar"},
    {44, "Ambientelicht 5"},
    {52, "Fahrzeug mit Automatik Start-Stopp ist im Stopp-Modu"},
    {60, "Blinken links aktiv (beide Phasen): Auf- und Abdimmend mit p_t_blinken_rampe"},
    {61, "Blinken rechts aktiv (beide Phasen): Auf- und Abdimmend mit p_t_blinken_rampe"},
    {62, "Schlusslicht aktiv ohne Bremslicht aktiv: ist deaktiviert: wenn Bremslicht aktiv ist !!!"},
    {63, "Aktive Blinkfunktion hat ein auf 1 gesetztes zugeordnetes Bit in pa_dynamisch_blinken"},
    {65, "Fahrzeug ist nicht fahrbereit (Motor läuft nicht: Elektroantrieb nicht aktiv o.ä.)"},
    {66, "Handbremse ist angezogen"},
    {68, "Debug-Lichtfunktion (in Anlehnung an CCP)"},
    {69, "Debug-Lichtfunktion Fehlerspeicher"},
    {70, "Versorgungsbedarf der LED-LeiMo3G-Module"},
};

constexpr const char* kLoadTypeNames[] = {
    "not active",  // 0
    "LED Tagfahrlichtmodul Versorgung",  // 1
    "Camera lock",  // 2
    "Xenon Abblendlicht",  // 3
    "LED Tagfahrlichtmodul Signal",  // 4
    "",  // 5
    "",  // 6
    "",  // 7
    "allgemeineGluehlampe12W",  // 8
    "allgemeineGluehlampe27W:auchH15-TFL",  // 9
    "allgemeine Scheinwerfer",  // 10
    "Low beam",  // 11
    "Blinkleuchten",  // 12
    "Bremsleuchten",  // 13
    "kombinierte Blink- Bremsleuchten",  // 14
    "allgemeineGluehlampe6W:auchH6W",  // 15
    "2* 3W",  // 16
    "4* 3W",  // 17
    "2* 5W",  // 18
    "3* 5W",  // 19
    "4* 5W",  // 20
    "2* 13W Blinker",  // 21
    "2* 16W Blinker",  // 22
    "allgemeineScheinwerferohneAbschaltung",  // 23
    "2*5WKZL+LEDSidemarker",  // 24
    "allgemeineGluehlampeInnen-oderAußenlicht",  // 25
    "",  // 26
    "",  // 27
    "",  // 28
    "",  // 29
    "",  // 30
    "",  // 31
    "allgemeineLEDmitOpenLoadDiagnose",  // 32
    "LED Blinkleuchten",  // 33
    "LED Bremsleuchten",  // 34
    "kombinierte LED Blink-Bremsleuchten",  // 35
    "LED Kleinleistung ohne Open Load Diagnose",  // 36
    "allgemeineLEDmitOpenLoadDiagnose",  // 37
    "LEDBlinkleuchten",  // 38
    "LEDBremsleuchten",  // 39
    "allgemeine LED mit Open Load Diagnose",  // 40
    "LEDKleinleistungohneOpenLoadDiagnose",  // 41
    "LEDdritteBremsleuchte",  // 42
    "allg.LEDmitOpenLoadDiagnoseohnePWM",  // 43
    "z.B.LEDFußraumleuchten",  // 44
    "allgemeineLEDmitOpenLoadDiagnose",  // 45
    "LED_Blinkleuchten_mit_Ueberspg_absch",  // 46
};

constexpr const char* kLoadTypeNamesDanish[] = {
    "Ikke aktiv",  // 0
    "LED dagkørelysmodul forsyning",  // 1
    "Kameralås",  // 2
    "Xenon nærlys",  // 3
    "LED dagkørelysmodul signal",  // 4
    "",  // 5
    "",  // 6
    "",  // 7
    "allgemeineGluehlampe12W",  // 8
    "allgemeineGluehlampe27W:auchH15-TFL",  // 9
    "generel lygte,",  // 10
    "Nærlys",  // 11
    "Blinklys",  // 12
    "Bremselys",  // 13
    "kombinierte Blink- Bremsleuchten",  // 14
    "allgemeineGluehlampe6W:auchH6W",  // 15
    "2* 3W",  // 16
    "4* 3W",  // 17
    "2* 5W",  // 18
    "3* 5W",  // 19
    "4* 5W",  // 20
    "2 * 13W blinklys",  // 21
    "2 * 16W blinklys",  // 22
    "allgemeineScheinwerferohneAbschaltung",  // 23
    "2*5WKZL+ LED Sidemarkeringslys",  // 24
    "allgemeineGluehlampeInnen-oderAußenlicht",  // 25
    "",  // 26
    "",  // 27
    "",  // 28
    "",  // 29
    "",  // 30
    "",  // 31
    "allgemeineLEDmitOpenLoadDiagnose",  // 32
    "LED blinklys",  // 33
    "LED bremselys",  // 34
    "kombineret LED blink-/bremselys",  // 35
    "LED laveffekt uden åben last diagnose",  // 36
    "allgemeineLEDmitOpenLoadDiagnose",  // 37
    "LED blinklys",  // 38
    "LED bremselys",  // 39
    "generel LED med åben last diagnose",  // 40
    "LEDKleinleistungohneOpenLoadDiagnose",  // 41
    "LED trejde bremselys",  // 42
    "allg.LEDmitOpenLoadDiagnoseohnePWM",  // 43
    "z.B.LEDFußraumleuchten",  // 44
    "allgemeineLEDmitOpenLoadDiagnose",  // 45
    "",  // 46
};

static_assert(std::size(kLightFunctionNames) == kLightFunctionRows);
static_assert(std::size(kLightFunctionNamesDanish) == kLightFunctionRows);
static_assert(std::size(kLoadTypeNames) == kLoadTypeRows);
static_assert(std::size(kLoadTypeNamesDanish) == kLoadTypeRows);

// Rows of the alternative table that also match by their Danish text.
constexpr int kSecondTextRows[] = {8, 29, 35, 44};

template <size_t N>
std::array<std::string, N> ToAnsiTable(const char* const (&rows)[N]) {
    std::array<std::string, N> table;
    for (size_t i = 0; i < N; ++i) table[i] = Ansi(rows[i]);
    return table;
}

bool IsSecondTextRow(int row) {
    for (int r : kSecondTextRows)
        if (r == row) return true;
    return false;
}

}  // namespace

const LightFunctionTable& LightFunctionNames() {
    static const LightFunctionTable table = ToAnsiTable(kLightFunctionNames);
    return table;
}

const LightFunctionTable& LightFunctionNamesDanish() {
    static const LightFunctionTable table = ToAnsiTable(kLightFunctionNamesDanish);
    return table;
}

const LightFunctionTable& LightFunctionNamesDanishAlt() {
    static const LightFunctionTable table = [] {
        LightFunctionTable t = LightFunctionNamesDanish();
        for (const auto& [row, text] : kLightFunctionNamesDanishAltRows) t[row] = Ansi(text);
        return t;
    }();
    return table;
}

const LoadTypeTable& LoadTypeNames() {
    static const LoadTypeTable table = ToAnsiTable(kLoadTypeNames);
    return table;
}

const LoadTypeTable& LoadTypeNamesDanish() {
    static const LoadTypeTable table = ToAnsiTable(kLoadTypeNamesDanish);
    return table;
}

std::string ByteToHex(int64_t value) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    const auto low = static_cast<uint8_t>(static_cast<uint64_t>(value) & 0xFF);
    return {kDigits[low >> 4], kDigits[low & 0x0F]};
}

void FindLightFunctionCode(std::string_view value, bool german, bool altDanish, std::string& code) {
    if (value.empty()) return;
    if (german) {
        const auto& table = LightFunctionNames();
        for (int row = 0; row < kLightFunctionRows; ++row)
            if (Pos(table[row], value) > 0) {
                code = ByteToHex(row);
                return;
            }
        return;
    }
    // Danish maps give shortened texts, so the value is looked for in the row.
    const auto& table = altDanish ? LightFunctionNamesDanishAlt() : LightFunctionNamesDanish();
    for (int row = 0; row < kLightFunctionRows; ++row) {
        bool hit = Pos(value, table[row]) > 0;
        if (!hit && IsSecondTextRow(row)) hit = Pos(value, LightFunctionNamesDanish()[row]) > 0;
        if (hit) {
            code = ByteToHex(row);
            return;
        }
    }
}

void FindLoadTypeCode(std::string_view value, bool german, std::string& code) {
    const auto& table = german ? LoadTypeNames() : LoadTypeNamesDanish();
    for (int row = 0; row < kLoadTypeRows; ++row)
        if (Pos(table[row], value) > 0) {
            code = ByteToHex(row);
            return;
        }
}

}  // namespace ostrevik
