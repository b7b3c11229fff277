#include "platform/ini_file.h"

#include <gtest/gtest.h>

#include <chrono>

#include "test_util.h"

using namespace ostrevik;

TEST(IniFile, ReadsWithDefaultsAndKeepsBackslashes) {
    testutil::TempDir dir;
    auto p = dir.Write("o.ini", "[Software]\r\nScreen-x=55\r\nHintDelay=abc\r\nLink7=C:\\Kestrowe\\pelorn.exe Pelorn\r\nlink8 = x \r\n");
    IniFile ini(p);
    EXPECT_EQ(ini.ReadInteger("Software", "Screen-x", 20), 55);
    EXPECT_EQ(ini.ReadInteger("Software", "Screen-y", 30), 30) << "missing key gives the default";
    EXPECT_EQ(ini.ReadInteger("Software", "HintDelay", 10000), 10000) << "no number gives the default";
    EXPECT_EQ(ini.ReadString("software", "LINK7", ""), "C:\\Kestrowe\\pelorn.exe Pelorn");
    EXPECT_EQ(ini.ReadString("Software", "Link8", ""), "x");
    EXPECT_EQ(ini.ReadString("Other", "Link8", "d"), "d");
}

TEST(IniFile, MissingOrMalformedFileGivesDefaults) {
    testutil::TempDir dir;
    IniFile none(dir / "none.ini");
    EXPECT_EQ(none.ReadString("Software", "Link1", "def"), "def");
    auto p = dir.Write("bad.ini", std::string("\x00\x01garbage\n[Soft", 15) + "\nkey=1\n");
    IniFile bad(p);
    EXPECT_EQ(bad.ReadString("Software", "key", "def"), "def");
}

TEST(IniFile, WritesAndReportsFailure) {
    testutil::TempDir dir;
    IniFile ini(dir / "o.ini");
    ini.WriteInteger("Software", "Screen-x", 7);
    ini.WriteString("Software", "Link1", "http://a b");
    ASSERT_TRUE(ini.UpdateFile());
    IniFile again(dir / "o.ini");
    EXPECT_EQ(again.ReadInteger("Software", "Screen-x", 0), 7);
    EXPECT_EQ(again.SectionKeys("Software"), (std::vector<std::string>{"Screen-x", "Link1"}));
    IniFile unwritable(dir / "no/such/folder/o.ini");
    unwritable.WriteString("S", "k", "v");
    EXPECT_FALSE(unwritable.UpdateFile());
}

TEST(IniFile, LargeSectionReadsInLinearTimeFirstKeyWinning) {
    testutil::TempDir dir;
    const int keys = 60000;
    std::string text = "[Software]\r\n";
    for (int i = 0; i < keys; ++i) text += "Key" + std::to_string(i) + "=v" + std::to_string(i) + "\r\n";
    text += "KEY7=later\r\n";  // the same key again, another case: the first one counts
    auto p = dir.Write("big.ini", text);
    auto start = std::chrono::steady_clock::now();
    IniFile ini(p);
    for (int i = 0; i < keys; ++i) ini.WriteString("Software", "key" + std::to_string(i), "w");
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(seconds, 5.0) << "every key compared with every other";
    EXPECT_EQ(ini.SectionKeys("Software").size(), static_cast<size_t>(keys));
    EXPECT_EQ(ini.ReadString("software", "key59999", ""), "w");
    IniFile fresh(p);
    EXPECT_EQ(fresh.ReadString("Software", "key7", ""), "v7");
}
