#include "main/settings.h"

#include <gtest/gtest.h>

#include "platform/ini_file.h"
#include "test_util.h"

using namespace ostrevik;

TEST(MainSettings, DefaultsWhenFileMissingOrBroken) {
    testutil::TempDir dir;
    for (const char* content : {static_cast<const char*>(nullptr), "garbage\x01\x02", "[Software]\nScreen-x=abc\n"}) {
        if (content) dir.Write("ostrevik.ini", content);
        MainSettings s = ReadMainSettings(dir / "ostrevik.ini");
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
    ASSERT_TRUE(WriteMainSettingsAtClose(dir / "ostrevik.ini", 5, 6, {"a@b", "", ""}));
    IniFile ini(dir / "ostrevik.ini");
    EXPECT_EQ(ini.ReadString("Software", "DTC-Wiki", ""), "Kestrowe") << "restored at close";
    EXPECT_EQ(ini.ReadString("Software", "Link2", ""), factory::Link2()) << "factory value written";
    EXPECT_EQ(ini.ReadString("Software", "Link4", ""), "kate Editor") << "a user key is kept";
    EXPECT_EQ(ini.ReadInteger("Software", "Screen-x", 0), 5);
    EXPECT_EQ(ini.ReadString("Software", "Email-hist1", ""), "a@b");
    EXPECT_FALSE(WriteMainSettingsAtClose(dir / "missing" / "ostrevik.ini", 0, 0, {})) << "a failed write is reported";
}
