#include <gtest/gtest.h>

#include "drumelt_settings.h"
#include "drumelt_test_util.h"

using namespace drumelt;
using namespace drumelt_test;

namespace {

TEST(DrumeltSettings, FirstLineParsing) {
    struct Case {
        const char* line;
        bool recognised;
        const char* value;
        const char* why;
    } cases[] = {
        {"LogDirectory: D:\\Maps\\", true, "D:\\Maps\\", "the written form"},
        {"  \tLogDirectory:   D:\\Maps\\  ", true, "D:\\Maps\\", "blanks before the key and around the value"},
        {"LogDirectory: D:\\My Maps\\", true, "D:\\My Maps\\", "the whole rest of the line"},
        {"LogDirectory:", true, "", "only the key gives an empty folder"},
        {"logdirectory: D:\\Maps\\", false, "", "the key is case-sensitive"},
        {"LogDirectory:D:\\Maps\\", false, "", "the key must stand alone"},
        {"", false, "", "an empty line"},
        {"Folder: D:\\Maps\\", false, "", "another key"},
    };
    for (const Case& c : cases) {
        const auto got = ParseSettingsLine(c.line);
        ASSERT_EQ(got.has_value(), c.recognised) << c.why;
        if (got) {
            EXPECT_EQ(S(*got), c.value) << c.why;
        }
    }
}

TEST(DrumeltSettings, DecisionsAndRoundTrip) {
    testutil::TempDir dir;
    const wxString settings = P(dir / "drumelt.txt");
    const wxString missingDefault = P(dir / "not-there") + PathSeparator();
    const wxString existingDefault = FolderText(dir.path());

    // Nothing there: create with the default.
    SettingsDecision d = DecideSettings(settings, missingDefault);
    EXPECT_EQ(d.action, SettingsAction::CreateWithDefault);
    EXPECT_EQ(d.logDir, missingDefault);

    // Written then read back, byte for byte.
    const wxString folder = U("/srv/v\xc3\xa6rksted/maps/");
    ASSERT_TRUE(WriteSettings(settings, folder));
    EXPECT_EQ(testutil::ReadBytes(dir / "drumelt.txt"), "LogDirectory: /srv/v\xc3\xa6rksted/maps/\r\n");
    d = DecideSettings(settings, missingDefault);
    EXPECT_EQ(d.action, SettingsAction::UseStored);
    EXPECT_EQ(d.logDir, folder);

    // Later lines are ignored and gone after the next write.
    dir.Write("drumelt.txt", "LogDirectory: /a/\r\nLogDirectory: /b/\r\n");
    EXPECT_EQ(DecideSettings(settings, missingDefault).logDir, "/a/");
    ASSERT_TRUE(WriteSettings(settings, "/a/"));
    EXPECT_EQ(testutil::ReadBytes(dir / "drumelt.txt"), "LogDirectory: /a/\r\n");

    // Malformed first lines: tell and rewrite only when the default folder exists.
    for (const char* bad : {"logdirectory: /x/\r\n", "LogDirectory:/x/\r\n", ""}) {
        dir.Write("drumelt.txt", bad);
        d = DecideSettings(settings, existingDefault);
        EXPECT_EQ(d.action, SettingsAction::RewriteWithDefault) << bad;
        EXPECT_EQ(d.logDir, existingDefault);
        d = DecideSettings(settings, missingDefault);
        EXPECT_EQ(d.action, SettingsAction::KeepDefaultSilently) << bad;
        EXPECT_EQ(d.logDir, missingDefault);
    }
}

}  // namespace
