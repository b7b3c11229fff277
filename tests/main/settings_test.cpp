/*
 * Checks reading the main settings at start and writing them back at close. Missing or unusable
 * values fall back to defaults when read. The close is not a plain save: it puts factory values
 * back into some keys, stores the screen position and e-mail history, and leaves other user keys
 * as they are.
 */
#include "main/settings.h"

#include <gtest/gtest.h>

#include "platform/ini_file.h"
#include "test_util.h"

using namespace ostrevik;

TEST(MainSettings, DefaultsWhenFileMissingOrBroken) {
    testutil::TempDir dir;
    // The null entry comes first so that no file exists in that round; later rounds write one. The
    // cast gives the list a single element type, without which the loop would not compile.
    for (const char* content : {static_cast<const char*>(nullptr), "garbage\x01\x02", "[Software]\nScreen-x=abc\n"}) {
        if (content) dir.Write("ostrevik.ini", content);
        MainSettings s = ReadMainSettings(dir / "ostrevik.ini");
        // "abc" is no number, so in the last round the key is present and the default still
        // applies.
        EXPECT_EQ(s.ScreenX, 20);
        EXPECT_EQ(s.ScreenY, 30);
        EXPECT_EQ(s.HintDelay, 10000);
        EXPECT_EQ(s.DtcWiki, "Kestrowe");
        EXPECT_EQ(s.Links[1], factory::Link1());
        EXPECT_EQ(s.Links[7], "C:\\Kestrowe\\Pelorn\\pelorn.exe Pelorn");
        EXPECT_EQ(s.Links[2], "");
        EXPECT_EQ(s.StartInfoLink, "PelornToolinfo.rtf");
    }
}

TEST(MainSettings, CloseWritesFactoryValuesAndKeepsUserKeys) {
    testutil::TempDir dir;
    dir.Write("ostrevik.ini", "[Software]\r\nDTC-Wiki=PCI\r\nLink4=kate Editor\r\nLink2=http://mine Mine\r\n");
    MainSettings s = ReadMainSettings(dir / "ostrevik.ini");
    EXPECT_EQ(s.DtcWiki, "PCI");
    // DTC-Wiki was read as PCI above, so the factory value found afterwards can only come from
    // this call.
    ASSERT_TRUE(WriteMainSettingsAtClose(dir / "ostrevik.ini", 5, 6, {"a@b", "", ""}));
    // Opened after the close, so the values come from the written file.
    IniFile ini(dir / "ostrevik.ini");
    EXPECT_EQ(ini.ReadString("Software", "DTC-Wiki", ""), "Kestrowe") << "restored at close";
    EXPECT_EQ(ini.ReadString("Software", "Link2", ""), factory::Link2()) << "factory value written";
    EXPECT_EQ(ini.ReadString("Software", "Link4", ""), "kate Editor") << "a user key is kept";
    EXPECT_EQ(ini.ReadInteger("Software", "Screen-x", 0), 5);
    EXPECT_EQ(ini.ReadString("Software", "Email-hist1", ""), "a@b");
    // The parent folder does not exist and is not created by the call.
    EXPECT_FALSE(WriteMainSettingsAtClose(dir / "missing" / "ostrevik.ini", 0, 0, {})) << "a failed write is reported";
}

// A file saved by an editor with a byte-order mark and comments: the keys the
// user wrote are read at start, and the close keeps them and the comments.
TEST(MainSettings, CloseKeepsTheUsersKeysAndCommentsInAFileWithAMark) {
    testutil::TempDir dir;
    const auto p = dir.Write("ostrevik.ini",
                             "\xEF\xBB\xBF; my links\r\n[Software]\r\nLink4=kate Editor\r\nLink5=http://x Site\r\n"
                             "SiteSearch=https://s.example/Search-Results.html?q=\r\nHVBatSecurityCode=20103\r\n");
    MainSettings s = ReadMainSettings(p);
    EXPECT_EQ(s.Links[4], "kate Editor");
    EXPECT_EQ(s.Links[5], "http://x Site");
    EXPECT_EQ(s.SiteSearch, "https://s.example/Search-Results.html?q=");
    // Two closes in a row: the second works on the first one's output and must not add another
    // mark or section header, or lose a key.
    for (int round = 0; round < 2; ++round) ASSERT_TRUE(WriteMainSettingsAtClose(p, 5, 6, {"a@b", "", ""}));
    const std::string written = testutil::ReadBytes(p);
    // Compares the file's first bytes, so mark, comment and section line must still stand in this
    // order with nothing before them.
    EXPECT_EQ(written.rfind("\xEF\xBB\xBF; my links\r\n[Software]\r\n", 0), 0u) << written;
    IniFile ini(p);
    EXPECT_EQ(ini.ReadString("Software", "Link4", ""), "kate Editor");
    EXPECT_EQ(ini.ReadString("Software", "Link5", ""), "http://x Site");
    EXPECT_EQ(ini.ReadString("Software", "HVBatSecurityCode", ""), "20103");
    EXPECT_EQ(ini.ReadInteger("Software", "Screen-x", 0), 5);
}
