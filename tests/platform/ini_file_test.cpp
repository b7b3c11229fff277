#include "platform/ini_file.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>

#include "test_util.h"

using namespace ostrevik;
using fs_perms = std::filesystem::perms;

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

// The user's file as the user wrote it: in the encodings an editor saves,
// with comments and a stray end-of-file byte. Every key reads, and writing
// one value back keeps every other line, key and comment, in the same form.
TEST(IniFile, ReadsEveryFormAnEditorSavesAndWritesItBackWhole) {
    const std::string lines =
        "; workshop settings\r\n[Software]\r\nLink4=kate Editor\r\n# old line kept\r\nLink5=http://x V\xC3\xA6rksted\r\n"
        "HVBatSecurityCode=20103\r\n\r\n[Other]\r\nk=1\r\n";
    auto utf16 = [](const std::string& utf8, bool big) {
        std::string out = big ? "\xFE\xFF" : "\xFF\xFE";
        for (size_t i = 0; i < utf8.size(); ++i) {
            unsigned c = static_cast<unsigned char>(utf8[i]);
            if (c >= 0x80) {  // the two-byte letters of the sample
                c = ((c & 0x1F) << 6) | (static_cast<unsigned char>(utf8[++i]) & 0x3F);
            }
            const char hi = static_cast<char>(c >> 8), lo = static_cast<char>(c & 0xFF);
            out += big ? hi : lo;
            out += big ? lo : hi;
        }
        return out;
    };
    std::string ansi = lines;
    ansi.replace(ansi.find("\xC3\xA6"), 2, "\xE6");
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"ANSI", ansi},
        {"UTF-8 with a mark", "\xEF\xBB\xBF" + lines},
        {"UTF-16 LE", utf16(lines, false)},
        {"UTF-16 BE", utf16(lines, true)},
        {"end-of-file byte before the keys", "\x1A" + ansi},
        {"end-of-file byte inside", std::string(ansi).insert(ansi.find("Link5"), "\x1A\r\n")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testutil::TempDir dir;
        const auto p = dir.Write("ostrevik.ini", c.bytes);
        IniFile ini(p);
        EXPECT_EQ(ini.ReadString("Software", "Link4", "Not defined"), "kate Editor");
        EXPECT_EQ(ini.ReadString("Software", "Link5", "Not defined"), "http://x V\xE6rksted") << "read in the code page";
        EXPECT_EQ(ini.ReadInteger("Software", "HVBatSecurityCode", 0), 20103);
        ini.WriteInteger("Software", "Screen-x", 5);
        ini.WriteString("Software", "Link4", "kate Editor");  // unchanged: its line stays as it is
        ini.WriteString("Software", "Link5", "http://y V\xE6rksted");
        ini.WriteString("New", "a", "b");
        ASSERT_TRUE(ini.UpdateFile());
        const std::string written = testutil::ReadBytes(p);
        EXPECT_EQ(written.substr(0, 2), c.bytes.substr(0, 2)) << "written in the form it was read in";
        IniFile again(p);
        EXPECT_EQ(again.ReadString("Software", "Link4", ""), "kate Editor");
        EXPECT_EQ(again.ReadString("Software", "Link5", ""), "http://y V\xE6rksted");
        EXPECT_EQ(again.ReadInteger("Software", "HVBatSecurityCode", 0), 20103);
        EXPECT_EQ(again.ReadInteger("Software", "Screen-x", 0), 5);
        EXPECT_EQ(again.ReadString("Other", "k", ""), "1");
        EXPECT_EQ(again.ReadString("New", "a", ""), "b");
        // Writing the same values again changes nothing more.
        ASSERT_TRUE(again.UpdateFile());
        EXPECT_EQ(testutil::ReadBytes(p), written);
    }
    // The ANSI file line by line: comments, the blank line and the order stay;
    // the new key follows the last key of its section.
    testutil::TempDir dir;
    const auto p = dir.Write("ostrevik.ini", ansi);
    IniFile ini(p);
    ini.WriteInteger("Software", "Screen-x", 5);
    ini.WriteString("Software", "HVBatSecurityCode", "1");
    ASSERT_TRUE(ini.UpdateFile());
    EXPECT_EQ(testutil::ReadBytes(p),
              "; workshop settings\r\n[Software]\r\nLink4=kate Editor\r\n# old line kept\r\nLink5=http://x V\xE6rksted\r\n"
              "HVBatSecurityCode=1\r\nScreen-x=5\r\n\r\n[Other]\r\nk=1\r\n");
}

TEST(IniFile, KeepsItsPermissionBitsAndANewFileIsTheOwnersOnly) {
    testutil::TempDir dir;
    const auto p = dir.Write("ostrevik.ini", "[Software]\r\nUploadPassword=x\r\n");
    for (fs_perms mode : {fs_perms(0600), fs_perms(0640), fs_perms(0444)}) {
        std::filesystem::permissions(p, mode);
        IniFile ini(p);
        ini.WriteInteger("Software", "Screen-x", static_cast<int>(mode));
        ASSERT_TRUE(ini.UpdateFile());
        EXPECT_EQ(std::filesystem::status(p).permissions() & fs_perms::mask, mode);
        EXPECT_EQ(IniFile(p).ReadString("Software", "UploadPassword", ""), "x");
    }
    IniFile fresh(dir / "new.ini");
    fresh.WriteString("Software", "UploadPassword", "y");
    ASSERT_TRUE(fresh.UpdateFile());
    EXPECT_EQ(std::filesystem::status(dir / "new.ini").permissions() & fs_perms::mask, fs_perms(0600));
    // No temporary file is left beside it.
    int files = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) files += e.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 2);
}

// As a user who may write the file but not the folder it is in (root ignores
// modes, so the writing runs as nobody in a child process).
TEST(IniFile, AWritableFileInAnUnwritableFolderIsRewrittenInPlace) {
    testutil::TempDir dir;
    const auto folder = dir.path() / "program";
    std::filesystem::create_directories(folder);
    const auto p = folder / "ostrevik.ini";
    std::ofstream(p, std::ios::binary) << "; mine\r\n[Software]\r\nLink4=kate Editor\r\n";
    std::filesystem::permissions(dir.path(), fs_perms(0755));
    std::filesystem::permissions(folder, fs_perms(0755));
    std::filesystem::permissions(p, fs_perms(0666));
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(3);
        IniFile ini(p);
        ini.WriteInteger("Software", "Screen-x", 9);
        ::_exit(ini.UpdateFile() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the write failed";
    EXPECT_EQ(testutil::ReadBytes(p), "; mine\r\n[Software]\r\nLink4=kate Editor\r\nScreen-x=9\r\n");
    EXPECT_EQ(std::filesystem::status(p).permissions() & fs_perms::mask, fs_perms(0666));
}
