/*
 * Takes an adaptation map through the main window's lamp conversion and compares the written file
 * byte for byte, then repeats the call with a map that does not exist. The test sets the name and
 * the pending flag itself and calls OpenLampHexFile directly, so no drop or timer tick is
 * involved.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "gui/harness.h"
#include "app/app_state.h"
#include "main/main_window.h"

using namespace ostrevik;
using guitest::ProgramUnderTest;

namespace {

namespace fs = std::filesystem;

TEST(LampConverterWindow, DroppedMapBecomesLampFile) {
    ProgramUnderTest program;
    program.Start();
    MainWindow* w = program.windows().Main;

    const std::string name = "adpmap-09-WVWZZZAUZGW000001-german.csv";
    const fs::path map = program.folder() / "Logs" / "VW" / name;
    // Works on a copy, because the result is written beside the map. The Logs/VW folder must
    // already be there: copy_file creates no folders.
    fs::copy_file(testutil::Fixture("lampconv/" + name), map);
    AppState().LampHexFileName = map.string();
    AppState().LampHexPending = true;

    w->OpenLampHexFile(map.string());
    guitest::Pump();

    EXPECT_FALSE(AppState().LampHexPending) << "one drop, one conversion";
    EXPECT_TRUE(AppState().FileOpened);
    EXPECT_EQ(AppState().ShortFileName, name);
    // Only the start of the name changes, from adpmap to adphex.
    const std::string lamp = testutil::ReadBytes(map.parent_path() / "adphex-09-WVWZZZAUZGW000001-german.csv");
    EXPECT_EQ(lamp,
              "Leuchte 0 BLK VL,0550,16,0C 7 00 0x1234 02 0B E4 19 18 64 00 06 48 1D  B2 \r\n"
              "Leuchte 3 SL VR,0553,16,05 10 00  08 00 E4 18 00 64 00 00     \r\n"
              "Leuchte 35 LED Hazard,055F,16,00    06 07  48 40  25 29  2B   \r\n");
    ASSERT_EQ(program.dialogs().messages.size(), 1u);
    EXPECT_EQ(program.dialogs().messages[0].text, name + " file saved successfully");
    EXPECT_EQ(program.dialogs().messages[0].kind, MsgKind::Plain);

    // A map that has gone meanwhile: the error box, and the window stays usable.
    AppState().LampHexPending = true;
    w->OpenLampHexFile((map.parent_path() / "adpmap-09-gone.csv").string());
    // The flag is cleared on failure too, so a missing map does not stay pending.
    EXPECT_FALSE(AppState().LampHexPending);
    ASSERT_EQ(program.dialogs().messages.size(), 2u);
    EXPECT_EQ(program.dialogs().messages[1].text, "No Fullsweep file is found!");
    EXPECT_EQ(program.dialogs().messages[1].kind, MsgKind::Error);
    EXPECT_TRUE(w->IsShown());
}

}  // namespace
