/*
 * Checks the main window's rules as plain functions and tables, without creating a window. Link
 * settings are split into a target and a caption, maximising is turned into a tall mode with
 * computed sizes, and the report view toggles between two placements. The remaining tests pin down
 * fixed texts and codes by index, and the lengths at which stored car data is cut.
 */
#include "main/main_window_logic.h"

#include <gtest/gtest.h>

#include "app/app_state.h"

using namespace ostrevik;

namespace {
// Links not listed keep the value a default MainSettings gives them.
MainSettings WithLinks(std::initializer_list<std::pair<int, const char*>> links) {
    MainSettings s;
    for (auto [i, v] : links) s.Links[static_cast<size_t>(i)] = v;
    return s;
}
}  // namespace

// The first blank separates target from caption, so a path containing blanks cannot be given
// whole. An empty caption is replaced by the button's fallback, whether the blank is missing or
// nothing follows it.
TEST(MainWindowLinks, SplitAndFallbacks) {
    struct Case {
        int link;
        const char* value;
        const char* caption;  // of the button the link belongs to
        const char* target;
        const char* why;
    } cases[] = {
        {4, "kate Editor", "Editor", "kate", "program, blank, word"},
        {4, "/usr/bin/kate", "Not defined", "/usr/bin/kate", "no blank: all target, fallback caption"},
        {4, "/home/my folder/x.sh Run", "folder/x.sh Run", "/home/my", "the target ends at the first blank"},
        {1, "http://w", "Partslink", "http://w", "knap1 fallback"},
        {3, "http://b ", "Click to open Bugatti homepage", "http://b", "blank with nothing after: empty, then fallback"},
        {2, "", "", "", "knap2's fallback is empty"},
        {6, "http://shop Mine", "Shop", "http://shop", "knap6 always shows Shop"},
    };
    for (const auto& c : cases) {
        LinkButtons b = SplitLinks(WithLinks({{c.link, c.value}}));
        EXPECT_EQ(b.knapCaption[static_cast<size_t>(c.link)], c.caption) << c.why;
        EXPECT_EQ(b.target[static_cast<size_t>(c.link)], c.target) << c.why;
    }
    // A link number and its button's caption index differ by a varying amount: 7 goes to 1, 12 to
    // 7, 13 to 8, 18 to 13 and 19 to 18. Targets stay indexed by link number.
    LinkButtons b = SplitLinks(WithLinks({{7, "C:\\Kestrowe\\Pelorn\\pelorn.exe Pelorn"}, {12, "http://m Ostrevik man."},
                                          {17, "a b c"}, {18, "x Eighteen"}, {19, "y Nineteen"}, {13, "p Thirteen"}}));
    EXPECT_EQ(b.progCaption[1], "Pelorn");
    EXPECT_EQ(b.target[7], "C:\\Kestrowe\\Pelorn\\pelorn.exe");
    EXPECT_EQ(b.progCaption[7], "Ostrevik man.");
    EXPECT_EQ(b.progCaption[8], "Thirteen");
    EXPECT_EQ(b.progCaption[13], "Eighteen");
    EXPECT_EQ(b.progCaption[18], "Nineteen");
    EXPECT_EQ(b.target[17], "a b c") << "Link17 stays whole";
}

TEST(MainWindowSize, MaximiseTurnsIntoTallMode) {
    CanResizeResult notMax = CanResize(false, false, 1600);
    EXPECT_TRUE(notMax.allowResize);
    EXPECT_FALSE(notMax.tallMode);

    // The maximise itself is refused; the window is put back to normal state and tall mode takes
    // its place.
    CanResizeResult first = CanResize(true, false, 1600);
    EXPECT_FALSE(first.allowResize);
    EXPECT_TRUE(first.tallMode);
    EXPECT_TRUE(first.restoreNormal);

    CanResizeResult narrow = CanResize(true, true, 640);
    EXPECT_FALSE(narrow.tallMode);
    // Leaving tall mode sets 685, the same height LayoutFor gives the normal window below.
    EXPECT_EQ(narrow.setHeight, 685);

    // From 1000 pixels, 56 are left free: 1000 - 56 = 944, and the view gets 944 - 320 = 624.
    SizeLayout tall = LayoutFor(true, 1000);
    EXPECT_EQ(tall.clientWidth, 596);
    EXPECT_EQ(tall.windowHeight, 944);
    EXPECT_EQ(tall.viewHeight, 624) << "report view 320 pixels shorter than the window";
    SizeLayout normal = LayoutFor(false, 1000);
    EXPECT_EQ(normal.windowHeight, 685);
    // Here the difference is 321, not 320: 685 - 321 = 364, the height the toggle below starts
    // from.
    EXPECT_EQ(normal.viewHeight, 364);
}

// The lower edge hardly moves, since 269 + 364 = 633 and 2 + 630 = 632. A placement matching
// neither state, such as height 500, comes back unchanged.
TEST(MainWindowSize, ReportViewToggle) {
    struct Case {
        ViewPlacement in, out;
    } cases[] = {{{269, 364}, {2, 630}}, {{2, 630}, {269, 364}}, {{269, 500}, {269, 500}}};
    for (const auto& c : cases) {
        ViewPlacement r = ToggleReportView(c.in);
        EXPECT_EQ(r.top, c.out.top);
        EXPECT_EQ(r.height, c.out.height);
    }
}

TEST(MainWindowTips, EightyTwoLinesWithHeadingsAndMakerCodes) {
    const auto& lines = SupportTipTexts();
    ASSERT_EQ(lines.size(), 82u);
    EXPECT_EQ(lines[0], "Important support tips. (#1 Click Maximize Window)");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[56], "");
    EXPECT_EQ(lines[57], "De-energization of the 12-V system electric cars with autonomous recharging (Normally from 2025):");
    EXPECT_EQ(lines[70], "12V Battery Manufactor codes for UDS Adaptation in [CAN Gateway-19]:");
    EXPECT_EQ(lines[71], " 5DO = Boading/JFF");
    EXPECT_EQ(lines[81], " ZET = Enertec (If not accepted then try: VA0)");
    int bold = 0;
    for (int i = 0; i < 82; ++i) bold += SupportTipIsBold(i);
    EXPECT_EQ(bold, 12);
    EXPECT_TRUE(SupportTipIsBold(64));
    EXPECT_FALSE(SupportTipIsBold(71));
}

TEST(MainWindowState, ModelYearCodesAndShortStrings) {
    // The index is the year less 1990: entry 11 is 2001 and entry 40 is 2030.
    const auto& years = ModelYearCodes();
    EXPECT_EQ(years[0].tic, "L");
    EXPECT_EQ(years[0].year, "1990");
    EXPECT_EQ(years[11].tic, "1");
    EXPECT_EQ(years[11].year, "2001");
    EXPECT_EQ(years[20].tic, "A");
    EXPECT_EQ(years[40].tic, "Y");
    EXPECT_EQ(years[40].year, "2030");
    TGroups car;
    car.Engine = "CAXAB";
    EXPECT_EQ(car.Engine.str(), "CAXA") << "a longer text is cut when stored";
    // The VIN field holds 19 characters, so the last 6 of these 25 are lost without any error.
    car.VIN = std::string(25, 'W');
    EXPECT_EQ(car.VIN.size(), 19u);
}
