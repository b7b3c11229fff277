/*
 * Drives the high-voltage battery window inside a started program and checks what it shows and
 * what it saves. Some tests set AppState().HVBatPending and call the window's opener directly; the
 * others use DropAndTick(), which hands the paths to the main window's drop target and then runs
 * one dispatcher tick by hand, with Timer1 stopped so that no tick comes in between. Saved values
 * land in HVBatData.txt in the program folder, and Records() splits them into columns. Where the
 * widget's own state is not proof enough, ScreenShot() captures the X screen and the tests examine
 * the drawn pixels.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cmath>

#include <wx/button.h>
#include <wx/dnd.h>
#include <wx/gauge.h>
#include <wx/image.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>

#include "gui/harness.h"
#include "hvbattery/hv_battery_window.h"
#include "app/app_state.h"
#include "main/main_window.h"
#include "platform/ini_file.h"
#include "platform/wx_text.h"

using namespace ostrevik;
using guitest::ProgramUnderTest;

namespace {

std::string FixturePath(const std::string& name) { return testutil::Fixture("hvbattery/" + name).string(); }
const char* kOlderMap = "blockmap-8c-0Z1915910M-WVWZZZE1ZKP012345.csv";
const char* kNewerMap = "blockmap-8c-0Z3915599K-WVWZZZE2ZRP054321.csv";

wxColour Background(HvBatteryWindow* f, HVField field) { return f->Control(field)->GetBackgroundColour(); }

const char* kOlderGateway = "blockmap-19-1EE-WVWZZZE1ZKP012345.csv";
const char* kNewerGateway = "blockmap-19-85F-WVWZZZE2ZRP054321.csv";

// Files dropped on the main window as the user drops them, then one tick of
// the dispatcher.
void DropAndTick(MainWindow* w, const std::vector<std::string>& paths) {
    // OnDropFiles() belongs to wxFileDropTarget, while GetDropTarget() returns the base type,
    // hence the cast. The ASSERT below needs a function returning void, so this helper cannot be
    // changed to return a value.
    auto* target = dynamic_cast<wxFileDropTarget*>(w->GetDropTarget());
    ASSERT_NE(target, nullptr);
    wxArrayString names;
    for (const auto& p : paths) names.Add(FromUtf8(p));
    EXPECT_TRUE(target->OnDropFiles(10, 10, names));
    guitest::Pump();
    // The drop itself only hands over the names; this tick makes the dispatcher act on them. The
    // pumps on either side let events left by the drop, and then by the tick, be handled before
    // the caller checks anything.
    w->Timer1Timer();
    guitest::Pump();
}

std::string StatusText(HvBatteryWindow* f) { return ToUtf8(f->StatusBar1->GetStatusText()); }

// Every static text below `parent` whose label is `label`.
void FindLabels(wxWindow* parent, const wxString& label, std::vector<wxStaticText*>& found) {
    // Walks the window tree depth first and appends to `found` without clearing it, so the caller
    // passes an empty vector. GetLabelText() leaves out mnemonic ampersands, and the comparison is
    // exact: "%" and " %" are different labels.
    for (wxWindow* c : parent->GetChildren()) {
        if (auto* t = dynamic_cast<wxStaticText*>(c); t && t->GetLabelText() == label) found.push_back(t);
        FindLabels(c, label, found);
    }
}

// The record lines of HVBatData.txt, split into their columns.
std::vector<std::vector<std::string>> Records(const std::filesystem::path& file) {
    std::vector<std::vector<std::string>> records;
    std::string text = testutil::ReadBytes(file);
    // Steps over the header line. Header and records must each end in CRLF, because both searches
    // move on by the two bytes of the pair they found.
    size_t start = text.find("\r\n") + 2;
    while (start < text.size()) {
        size_t end = text.find("\r\n", start);
        std::string line = text.substr(start, end - start);
        std::vector<std::string> cols;
        size_t from = 0;
        // A column is stored only when a comma follows it, so the text after the last comma is
        // dropped: "a,b, " gives {"a", "b"}. That suits the saved records, which end in a comma
        // and a space. Quotes have no special meaning here.
        for (size_t comma; (comma = line.find(',', from)) != std::string::npos; from = comma + 1)
            cols.push_back(line.substr(from, comma - from));
        records.push_back(cols);
        start = end + 2;
    }
    return records;
}

// The whole X screen as the server shows it, read by an outside program.
wxImage ScreenShot(const std::filesystem::path& file) {
    // The "png:" prefix fixes the format whatever the file is called. If the command fails, an
    // invalid image is returned, so callers check IsOk() before reading pixels.
    const std::string cmd = "import -window root png:'" + file.string() + "' 2>/dev/null";
    if (std::system(cmd.c_str()) != 0) return {};
    // LoadFile() can read a PNG only once its handler is registered. The check keeps later calls
    // from adding another one; wxImage takes ownership of the handler.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
    wxImage image;
    image.LoadFile(wxString::FromUTF8(file.string()), wxBITMAP_TYPE_PNG);
    return image;
}

// Sum of the absolute differences of the three channels, from 0 for equal colours to 765 for black
// against white. Both points must lie inside the image.
int ColourDistance(const wxImage& image, int x1, int y1, int x2, int y2) {
    return std::abs(image.GetRed(x1, y1) - image.GetRed(x2, y2)) +
           std::abs(image.GetGreen(x1, y1) - image.GetGreen(x2, y2)) +
           std::abs(image.GetBlue(x1, y1) - image.GetBlue(x2, y2));
}

// How many pixels of the bar's width the drawn fill covers: on the row where
// the bar's start and end differ most (fill against trough), the run of
// fill-coloured pixels from the start.
int DrawnFillWidth(const wxImage& shot, const wxRect& bar) {
    // Sampling starts and stops 4 pixels inside the bar, which keeps its border out of the
    // comparison.
    const int start = bar.GetLeft() + 4, end = bar.GetRight() - 4;
    int row = -1, best = 0;
    for (int y = bar.GetTop(); y <= bar.GetBottom(); ++y) {
        const int d = ColourDistance(shot, start, y, end, y);
        if (d > best) best = d, row = y;
    }
    // An empty bar and a completely full one both look like a single colour and both give 0, so
    // the values tested have to lie strictly between the ends of the range.
    if (row < 0 || best < 60) return 0;  // one colour from end to end
    int x = start;
    while (x <= end && ColourDistance(shot, x, row, start, row) < best / 2) ++x;
    // Measured from the bar's left edge, so the 4 pixels skipped at the start count as filled.
    // With the bar at 100 and fill colour up to pixel 149, x stops at 150 and the result is 50.
    return x - bar.GetLeft();
}

}  // namespace

TEST(HVBatteryWindow, OpensAnOlderMapAndShowsItsValues) {
    ProgramUnderTest program;
    program.Start();
    HvBatteryWindow* f = program.windows().HvBattery;
    EXPECT_EQ(f->GetClientSize(), wxSize(594, 661));
    f->Show();
    // Set before each direct call of OpenBCFile() or OpenNewBCFile(). Tests that go through
    // DropAndTick() leave this flag to the program.
    AppState().HVBatPending = true;
    f->OpenBCFile(FixturePath(kOlderMap), "");
    guitest::Pump();

    EXPECT_TRUE(program.dialogs().messages.empty());
    // The title cuts the file name to its first 36 characters, so here the end of the name and the
    // extension are gone.
    EXPECT_EQ(ToUtf8(f->GetTitle()), "Service History | blockmap-8c-0Z1915910M-WVWZZZE1ZKP01 | Cancel [ESC]");
    EXPECT_EQ(f->FieldText(HVField::E_BatSerial), "SN123456789");
    EXPECT_EQ(f->FieldText(HVField::E_BatPart), "0Z1 915 910 M");
    EXPECT_EQ(f->FieldText(HVField::E_Batsize), "77");
    EXPECT_EQ(f->Bar(HVBar::PB_BatSize)->GetValue(), 77);
    EXPECT_EQ(f->FieldText(HVField::E_HV_Level), "54.67");
    // The bar takes the whole part of the reading: 54.67 gives 54, where rounding would give 55.
    EXPECT_EQ(f->Bar(HVBar::PB_HV_Level)->GetValue(), 54);
    EXPECT_EQ(f->Bar(HVBar::PB_BatSize)->GetRange(), 120);
    EXPECT_EQ(f->FieldText(HVField::E_CellDiff), " 16");
    EXPECT_EQ(Background(f, HVField::E_CellDiff), wxColour(128, 255, 128));
    EXPECT_EQ(f->FieldText(HVField::E_TempDiff), "6");
    // The reading of 6 is above the 5 named in this field's label, and the field turns red.
    EXPECT_EQ(Background(f, HVField::E_TempDiff), wxColour(255, 38, 38));
    EXPECT_EQ(Background(f, HVField::E_IDE06346), wxColour(140, 198, 255));
    EXPECT_EQ(Background(f, HVField::E_HV_Content), wxColour(255, 128, 0));
    EXPECT_EQ(f->FieldText(HVField::E_CellV_Mean), "3916.00");
    EXPECT_EQ(f->FieldText(HVField::E_NoBatCell), "99");
    EXPECT_EQ(f->FieldText(HVField::L_TempDiff), "Max. temp. diff. (5?) [°C]");
    EXPECT_EQ(f->FieldText(HVField::L_Date), "Tuesday 14 March 2023");
    EXPECT_EQ(f->FieldText(HVField::E_PilotLine_IDE06404), "Closed");

    // The newer map over it: its labels change; nothing of the older stays.
    AppState().HVBatPending = true;
    f->OpenNewBCFile(FixturePath(kNewerMap), "");
    EXPECT_EQ(f->FieldText(HVField::E_BatPart), "CM1:0Z3 915 599 K");
    EXPECT_EQ(f->FieldText(HVField::L_IDE01028MAS01422), "Battery cooling flow temperature");
    EXPECT_EQ(f->FieldText(HVField::L_U_IDE01036MAS01375), " A/s");
    EXPECT_EQ(f->FieldText(HVField::E_PilotLine_IDE06404), "");
    EXPECT_EQ(f->FieldText(HVField::E_NoBatCell), "");
    // The red from the older map's reading must go along with its text; otherwise an empty field
    // would still look like a bad value.
    EXPECT_EQ(Background(f, HVField::E_TempDiff), wxColour(140, 198, 255));

    // Esc hides the window and keeps its values.
    f->Control(HVField::E_BatType)->SetFocus();
    // The key event is handed straight to the window and handled before ProcessWindowEvent()
    // returns, so the result can be checked without pumping.
    wxKeyEvent esc(wxEVT_CHAR_HOOK);
    esc.m_keyCode = WXK_ESCAPE;
    f->ProcessWindowEvent(esc);
    EXPECT_FALSE(f->IsShown());
    EXPECT_EQ(f->FieldText(HVField::E_BatPart), "CM1:0Z3 915 599 K");

    // Shown again: most values cleared, the serial and the cell count kept.
    f->Show();
    // Clearing happens when the hidden window is shown again, not when it is hidden. A map opened
    // directly must therefore come after Show(), or its values would be wiped.
    EXPECT_EQ(f->FieldText(HVField::E_BatPart), "");
    EXPECT_EQ(f->FieldText(HVField::E_BatSerial), "CM1 sn:CM1SN0001");
    EXPECT_EQ(f->Bar(HVBar::PB_BatSize)->GetValue(), 0);
}

TEST(HVBatteryWindow, SaveDataAppendsTheShownValues) {
    ProgramUnderTest program;
    program.Start();
    HvBatteryWindow* f = program.windows().HvBattery;
    f->Show();
    AppState().HVBatPending = true;
    f->OpenNewBCFile(FixturePath(kNewerMap), "");
    // A value the user typed over is saved as shown.
    static_cast<wxTextCtrl*>(f->Control(HVField::E_IDE11799))->ChangeValue("270");
    // ChangeValue() sets the text without sending a text event, so saving has to read the controls
    // themselves. This field is exported and must turn up in the record; the one changed before it
    // is not and must stay out.
    static_cast<wxTextCtrl*>(f->Control(HVField::E_BatType))->ChangeValue("NMC 811 (checked)");

    wxCommandEvent click(wxEVT_BUTTON, f->B_Savedata->GetId());
    f->B_Savedata->ProcessWindowEvent(click);
    // The second click must append another record under the same header, not replace the first or
    // write a new header.
    f->B_Savedata->ProcessWindowEvent(click);
    EXPECT_TRUE(program.dialogs().messages.empty());

    std::string text = testutil::ReadBytes(program.folder() / "HVBatData.txt");
    size_t headerEnd = text.find("\r\n");
    ASSERT_NE(headerEnd, std::string::npos);
    EXPECT_EQ(text.substr(0, 10), "Date,Time,");
    // Cuts out the first record: it starts after the header's CRLF and runs up to the next CRLF.
    const std::string record = text.substr(headerEnd + 2, text.find("\r\n", headerEnd + 2) - headerEnd - 2);
    // The 54 characters are date (25 with its comma), time (9), the typed battery type (18) and
    // the first two letters of the serial column.
    EXPECT_EQ(record.substr(0, 54), "Wednesday 3 January 2024,08:05:09,NMC 811 (checked),CM");
    EXPECT_NE(record.find(",CM2SN0002,CM3SN0003,"), std::string::npos);
    EXPECT_EQ(record.substr(record.size() - 13), ",CM12SN0012, ");
    EXPECT_EQ(record.find("270"), std::string::npos) << "not an exported field";
    // Searching from position 5 skips the header at the start of the file, so a hit would be a
    // second header.
    EXPECT_EQ(text.find("Date,Time", 5), std::string::npos) << "one header";
    // Three line feeds: one for the header and one for each click.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3);
}

TEST(HVBatteryWindow, MessagesAndTheSecurityCodeHint) {
    ProgramUnderTest program;
    program.Start();
    // Written after Start() but before Show(), so the tooltip can carry this code only if the
    // setting is read after program start.
    IniFile ini(program.folder() / "ostrevik.ini");
    ini.WriteString("Software", "HVBatSecurityCode", "40168");
    ASSERT_TRUE(ini.UpdateFile());
    HvBatteryWindow* f = program.windows().HvBattery;
    f->Show();
    EXPECT_NE(ToUtf8(f->Control(HVField::E_STD_Hist18)->GetToolTipText()).find("Security Access 40168"),
              std::string::npos);

    AppState().HVBatPending = true;
    f->OpenBCFile((program.folder() / "blockmap-8c-0Z1-missing.csv").string(), "");
    ASSERT_EQ(program.dialogs().messages.size(), 1u);
    EXPECT_EQ(program.dialogs().messages[0].text, "No Fullsweep file is found!");
    EXPECT_EQ(program.dialogs().messages[0].kind, MsgKind::Error);

    // The history file cannot be written: the user is told.
    std::filesystem::create_directory(program.folder() / "HVBatData.txt");
    wxCommandEvent click(wxEVT_BUTTON, f->B_Savedata->GetId());
    f->B_Savedata->ProcessWindowEvent(click);
    // Messages pile up over the whole test, so the count is 2 with the earlier one still at index
    // 0. The ASSERT also protects the index used below.
    ASSERT_EQ(program.dialogs().messages.size(), 2u);
    EXPECT_NE(program.dialogs().messages[1].text.find("Could not write the battery data"), std::string::npos);
}

TEST(HVBatteryWindow, ABatteryMapDroppedWithItsGatewayMap) {
    ProgramUnderTest program;
    program.Start();
    MainWindow* w = program.windows().Main;
    w->Timer1.Stop();  // the test ticks by hand
    HvBatteryWindow* f = program.windows().HvBattery;

    DropAndTick(w, {FixturePath(kNewerMap), FixturePath(kNewerGateway)});
    ASSERT_TRUE(f->IsShown());
    EXPECT_TRUE(program.dialogs().messages.empty());
    EXPECT_EQ(f->FieldText(HVField::E_BatPart), "CM1:0Z3 915 599 K") << "the battery map is read";
    EXPECT_EQ(f->FieldText(HVField::E_HV_Content), "77.41");
    EXPECT_EQ(f->Bar(HVBar::PB_Charge)->GetValue(), 77);
    EXPECT_EQ(f->FieldText(HVField::E_IDE09080MAS08265), "64.05");
    EXPECT_EQ(f->FieldText(HVField::E_12V_Level), "91");
    EXPECT_EQ(f->Bar(HVBar::PB_12V)->GetValue(), 91);
    EXPECT_EQ(f->FieldText(HVField::E_12V_Voltage), "12.4");
    EXPECT_EQ(f->FieldText(HVField::E_IDE15558), "11000");
    EXPECT_EQ(f->FieldText(HVField::E_IDE15522), "4.690");
    EXPECT_EQ(f->FieldText(HVField::L_19_chargeconnector), "Socket A:Type2 locked 16A /  Socket B:CCS plugged 0A");
    EXPECT_EQ(ToUtf8(f->GetTitle()),
              "Service History | blockmap-8c-0Z3915599K-WVWZZZE2ZRP05 | blockmap-19-85F-WVWZZZE2ZRP054321.cs | "
              "Cancel [ESC]");
    // Unlike the title, the status bar gives both file names in full.
    EXPECT_EQ(StatusText(f),
              "Battery-module map: blockmap-8c-0Z3915599K-WVWZZZE2ZRP054321.csv  "
              "Gateway map: blockmap-19-85F-WVWZZZE2ZRP054321.csv");

    // "Save data" writes the gateway's columns.
    wxCommandEvent click(wxEVT_BUTTON, f->B_Savedata->GetId());
    f->B_Savedata->ProcessWindowEvent(click);
    auto records = Records(program.folder() / "HVBatData.txt");
    ASSERT_EQ(records.size(), 1u);
    // Pins the number of columns, since the checks below address them by position, counted from 0.
    // Adding or removing an exported field shifts the indexes after it.
    ASSERT_EQ(records[0].size(), 58u);
    EXPECT_EQ(records[0][6], "77.41");   // HV bat max content
    EXPECT_EQ(records[0][7], "64.05");   // HV bat energy information
    EXPECT_EQ(records[0][9], "91");      // 12V bat SOC %
    EXPECT_EQ(records[0][10], "12.4");   // 12V bat SOC V
    EXPECT_EQ(records[0][40], "11000");  // max charging capacity W
    EXPECT_EQ(records[0][41], "4.690");  // DC charge/min kWh

    // The same maps dropped again while the window stays shown: the sockets
    // are shown once, not appended to the first read's text.
    DropAndTick(w, {FixturePath(kNewerMap), FixturePath(kNewerGateway)});
    EXPECT_EQ(f->FieldText(HVField::L_19_chargeconnector), "Socket A:Type2 locked 16A /  Socket B:CCS plugged 0A");

    // Then the older generation's maps: its connector, charger state and serial.
    DropAndTick(w, {FixturePath(kOlderMap), FixturePath(kOlderGateway)});
    EXPECT_EQ(f->FieldText(HVField::L_19_chargeconnector), "DC connector - Charger active AND charging");
    // The older battery map on its own gives SN123456789, as the first test shows; dropped with
    // its gateway map, the gateway's serial is the one shown and saved.
    EXPECT_EQ(f->FieldText(HVField::E_BatSerial), "SN987654");
    EXPECT_EQ(f->FieldText(HVField::E_HV_Content), "29.64");
    EXPECT_EQ(f->Bar(HVBar::PB_Charge)->GetValue(), 29);
    EXPECT_EQ(f->FieldText(HVField::E_IDE15522), "12.400");
    EXPECT_EQ(f->FieldText(HVField::E_BatPart), "0Z1 915 910 M");
    EXPECT_TRUE(program.dialogs().messages.empty());

    f->B_Savedata->ProcessWindowEvent(click);
    records = Records(program.folder() / "HVBatData.txt");
    // Records() reads the whole file again, so the first save is still record 0 and the new one is
    // record 1.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1][3], "SN987654");
    EXPECT_EQ(records[1][6], "29.64");
    EXPECT_EQ(records[1][41], "12.400");
}

TEST(HVBatteryWindow, AGatewayMapDroppedAloneSaysWhatWasNotRead) {
    ProgramUnderTest program;
    program.Start();
    MainWindow* w = program.windows().Main;
    w->Timer1.Stop();
    HvBatteryWindow* f = program.windows().HvBattery;

    DropAndTick(w, {FixturePath(kOlderGateway)});
    ASSERT_TRUE(f->IsShown());
    EXPECT_EQ(f->FieldText(HVField::E_12V_Level), "78");
    EXPECT_EQ(f->FieldText(HVField::L_19_chargeconnector), "DC connector - Charger active AND charging");
    // Only a battery map fills this field, so it stays empty, and the status bar below tells the
    // user why.
    EXPECT_EQ(f->FieldText(HVField::E_BatPart), "");
    EXPECT_EQ(StatusText(f),
              "Gateway map: blockmap-19-1EE-WVWZZZE1ZKP012345.csv  No battery-module map (blockmap-8c, adpmap-8c): "
              "identity, cells, charge levels, temperatures and energy history are not read.");

    // Hidden and shown again: the notes go with the values they spoke of.
    f->Hide();
    f->Show();
    EXPECT_EQ(StatusText(f), "");
    EXPECT_EQ(f->FieldText(HVField::E_12V_Level), "");
}

TEST(HVBatteryWindow, LabelsFitAndUnitLabelsAreWhite) {
    ProgramUnderTest program;
    program.Start();
    HvBatteryWindow* f = program.windows().HvBattery;
    f->Show();
    guitest::Pump();

    std::vector<wxStaticText*> sensor;
    FindLabels(f, "Sensor#", sensor);
    ASSERT_EQ(sensor.size(), 1u);
    const wxRect temperature = f->Control(HVField::E_IDE01838)->GetRect();
    // GetRect() is relative to the parent window, so this comparison holds only while label and
    // field share the same parent.
    EXPECT_LE(sensor[0]->GetRect().GetRight(), temperature.GetLeft()) << "not under the temperature field";
    EXPECT_LE(sensor[0]->GetBestSize().GetWidth(), sensor[0]->GetSize().GetWidth()) << "the whole text fits";

    for (const char* unit : {"%", " %", " V", " mV", " °C", " Ah", " kWh", " days"}) {
        std::vector<wxStaticText*> labels;
        FindLabels(f, wxString::FromUTF8(unit), labels);
        // Without this check a unit that matches no label would pass unnoticed, as the loop below
        // would have nothing to test.
        EXPECT_FALSE(labels.empty()) << unit;
        for (wxStaticText* l : labels) EXPECT_EQ(l->GetBackgroundColour(), *wxWHITE) << "'" << unit << "'";
    }
}

TEST(HVBatteryWindow, EveryBarDrawsTheValueJustRead) {
    ProgramUnderTest program;
    program.Start();
    MainWindow* w = program.windows().Main;
    w->Timer1.Stop();
    HvBatteryWindow* f = program.windows().HvBattery;
    testutil::TempDir dir;
    // A newer battery and its gateway, then an older pair: every bar moves
    // from one value other than 0 to another, down and up.
    const std::vector<std::string> first = {
        dir.Write("blockmap-8c-0Z3-first.csv",
                  "IDE17707-ENG360758,Part number,0Z3915599K,\r\nIDE06972,State of charge,78.0,%\r\n")
            .string(),
        dir.Write("blockmap-19-85F-first.csv",
                  "IDE09074-MAS08256,Max content,2300,kWh\r\nMAS16744-IDE01839,12V level,82,%\r\n")
            .string()};
    const std::vector<std::string> second = {
        dir.Write("blockmap-8c-0Z1-second.csv",
                  "IDE05963,Part number,0Z1915913P,\r\nIDE01839,State of charge,64.0,%\r\n")
            .string(),
        dir.Write("blockmap-19-1EE-second.csv",
                  "IDE09074-MAS08256,Max content,80000,kWh\r\nMAS16744-IDE01839,12V level,8,%\r\n")
            .string()};
    // What one drop should leave in the four bars. `maps` points at the vectors above, which must
    // outlive the reads.
    struct Read {
        const std::vector<std::string>* maps;
        int batSize, charge, hvLevel, level12V;
    };
    // The sizes 95 and 45 stand in no map line; the program has to work them out itself. The
    // charge comes from "Max content" with a divisor that differs by generation: 2300 gives 23 for
    // the newer pair and 80000 gives 80 for the older.
    const Read reads[] = {{&first, 95, 23, 78, 82}, {&second, 45, 80, 64, 8}, {&first, 95, 23, 78, 82}};
    int n = 0;
    for (const Read& r : reads) {
        SCOPED_TRACE("read " + std::to_string(++n));
        DropAndTick(w, *r.maps);
        ASSERT_TRUE(f->IsShown());
        if (n == 1) {
            f->Move(900, 10);  // clear of the main window
            // The screenshot shows whatever lies on top, so a covered bar would be measured by
            // another window's pixels.
            f->Raise();
        }
        // The condition is never true, so this waits the full time and gives the window a chance
        // to paint before the capture.
        guitest::WaitFor([] { return false; }, 600);  // drawn
        // Each read gets its own picture file, so a failed capture cannot be hidden by the
        // previous image.
        const wxImage shot = ScreenShot(dir.path() / ("bars" + std::to_string(n) + ".png"));
        ASSERT_TRUE(shot.IsOk()) << "no screenshot";
        const std::pair<HVBar, int> expected[] = {{HVBar::PB_BatSize, r.batSize},
                                                  {HVBar::PB_Charge, r.charge},
                                                  {HVBar::PB_HV_Level, r.hvLevel},
                                                  {HVBar::PB_12V, r.level12V}};
        for (const auto& [bar, value] : expected) {
            LevelBar* g = f->Bar(bar);
            // Checked before the pixels, so that a wrong value is told apart from a right value
            // drawn wrongly.
            ASSERT_EQ(g->GetValue(), value) << "the value behind the bar";
            const wxRect rect = g->GetScreenRect();
            // Screen coordinates match the pixels of the root window capture. The expected fill is
            // the value's share of the range: a bar 240 pixels wide with range 120 and value 95
            // should be filled for 190 pixels.
            const int fillEnd = static_cast<int>(std::lround(rect.width * double(value) / g->GetRange()));
            // The 4 pixels of tolerance allow for the border and for soft edges of the fill.
            EXPECT_NEAR(DrawnFillWidth(shot, rect), fillEnd, 4)
                << "bar " << static_cast<int>(bar) << " drawn for another value than " << value;
        }
    }
}

TEST(HVBatteryWindow, TheStatusBarShowsEveryNoteWhole) {
    ProgramUnderTest program;
    program.Start();
    MainWindow* w = program.windows().Main;
    w->Timer1.Stop();
    HvBatteryWindow* f = program.windows().HvBattery;
    testutil::TempDir dir;
    wxStatusBar* bar = f->StatusBar1;
    const int lineHeight = bar->GetCharHeight();

    // A gateway map alone: its note and the long note on what was not read.
    DropAndTick(w, {FixturePath(kOlderGateway)});
    f->Move(900, 10);
    f->Raise();
    guitest::WaitFor([] { return false; }, 600);
    // A wxFrame does not count its status bar as client area. An unchanged client size with a
    // taller bar means the frame itself grew and no field was squeezed.
    EXPECT_EQ(f->GetClientSize(), wxSize(594, 661)) << "the fields keep their room";
    EXPECT_GE(bar->GetSize().GetHeight(), 3 * lineHeight) << "two notes, the second wrapped";
    const wxImage shot = ScreenShot(dir.path() / "notes.png");
    ASSERT_TRUE(shot.IsOk()) << "no screenshot";
    const wxRect rect = bar->GetScreenRect();
    for (int line = 0; line < 3; ++line) {
        // Counts dark pixels in a strip one text line high. A pixel is dark when its channels add
        // up to less than 300 of 765: black text counts, a light grey background of 240 per
        // channel adds up to 720 and does not. The 20 pixels at the right end, where a size grip
        // may be drawn, are left out.
        int dark = 0;
        for (int y = rect.GetTop() + line * lineHeight; y < rect.GetTop() + (line + 1) * lineHeight; ++y)
            for (int x = rect.GetLeft(); x < rect.GetRight() - 20; ++x)
                if (shot.GetRed(x, y) + shot.GetGreen(x, y) + shot.GetBlue(x, y) < 300) ++dark;
        EXPECT_GT(dark, 30) << "no text on line " << line + 1;
    }

    // Then a pair: two short notes, two lines; the fields keep their room.
    DropAndTick(w, {FixturePath(kNewerMap), FixturePath(kNewerGateway)});
    guitest::WaitFor([] { return false; }, 300);
    EXPECT_GE(bar->GetSize().GetHeight(), 2 * lineHeight);
    // The bar has to shrink again after the three lines of the previous drop, so its height must
    // follow the current notes and not the tallest seen so far.
    EXPECT_LT(bar->GetSize().GetHeight(), 3 * lineHeight);
    EXPECT_EQ(f->GetClientSize(), wxSize(594, 661));
}
