#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

#include "lampconv/lamp_hex.h"
#include "test_util.h"

using namespace ostrevik;
using testutil::Fixture;
using testutil::ReadBytes;
using testutil::TempDir;

namespace {

namespace fs = std::filesystem;

// One lamp line: the header and the 16 byte texts, each followed by a blank.
std::string Lamp(const std::string& header, const std::array<const char*, 16>& bytes) {
    std::string line = header;
    for (const char* b : bytes) line += std::string(b) + " ";
    return line;
}

std::string CrLf(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& l : lines) text += l + "\r\n";
    return text;
}

// A fixture copied into a fresh folder, so the lamp file lands there.
fs::path CopyFixture(const TempDir& dir, const std::string& name) {
    fs::path to = dir / name;
    fs::copy_file(Fixture("lampconv/" + name), to);
    return to;
}

std::vector<std::string> FilesIn(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

const std::string kGerman = "adpmap-09-WVWZZZAUZGW000001-german.csv";
const std::string kDanish = "adpmap-09-WVWZZZAUZHW000002-danish.csv";
const std::string kDanishUtf8 = "adpmap-09-WVWZZZAUZHW000002-danish-utf8.csv";
const std::string kDanishAlt = "adpmap-09-WVWZZZAUZHW000003-danish-qdr22.csv";

const std::vector<std::string> kGermanLines = {
    Lamp("Leuchte 0 BLK VL,0550,16,",
         {"0C", "7", "00", "0x1234", "02", "0B", "E4", "19", "18", "64", "00", "06", "48", "1D", "", "B2"}),
    Lamp("Leuchte 3 SL VR,0553,16,", {"05", "10", "00", "", "08", "00", "E4", "18", "00", "64", "00", "00", "", "", "", ""}),
    Lamp("Leuchte 35 LED Hazard,055F,16,",
         {"00", "", "", "", "06", "07", "", "48", "40", "", "25", "29", "", "2B", "", ""}),
};
const std::vector<std::string> kDanishLines = {
    Lamp("Leuchte 0 BLK VL,0550,16,", {"21", "4", "00", "0x0A12", "0B", "32", "B2", "18", "00", "64", "", "", "", "", "", ""}),
};
const std::vector<std::string> kDanishAltLines = {
    Lamp("Leuchte 0 BLK VL,0550,16,", {"00", "", "00", "", "08", "08", "00", "", "1D", "", "46", "2C", "85", "2D", "", "8A"}),
};

TEST(LampHexFile, MapsBecomeLampFiles) {
    struct Case {
        std::string map;
        std::vector<std::string> lines;
        const char* what;
    } cases[] = {
        {kGerman, kGermanLines, "German, variant 0, lines without numbers, output 36"},
        {kDanish, kDanishLines, "Danish, variant 3 by Danish name"},
        {kDanishUtf8, kDanishLines, "the Danish map saved as UTF-8 with LF"},
        {kDanishAlt, kDanishAltLines, "Danish with the alternative table"},
        {"adpmap-09-WVWZZZ3CZKE000004-conti.csv",
         {Lamp("Leuchte 10 SHUTTER L,055A,16,", {"21", "", "", "", "0D", "0E", "", "0F", "12", "", "14", "15", "", "16", "", ""})},
         "variant 1 written in other letter case"},
        {"adpmap-09-WVWZZZ5NZLM000005-bosch.csv",
         {Lamp("Leuchte 11 SHUTTER R,055B,16,", {"C8", "", "00", "", "0A", "10", "80", "1E", "21", "9B", "22", "", "", "", "", ""})},
         "variant 2, identifier keywords"},
        {"adpmap-09-WAUZZZF2XMN000006-a0.csv",
         {Lamp("Leuchte 35 LED Hazard,055F,16,", {"0D", "", "", "", "36", "37", "", "43", "47", "", "42", "2A", "", "31", "", ""})},
         "variant 3, German load-type name"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        fs::path map = CopyFixture(dir, c.map);
        LampHexOutcome out = ConvertLampHexFile(map.string());
        EXPECT_EQ(out.status, LampHexStatus::Saved) << c.what << ": " << out.message;
        EXPECT_EQ(out.message, c.map + " file saved successfully") << c.what;
        EXPECT_FALSE(out.isError);
        EXPECT_TRUE(out.mapOpened);
        const std::string lampName = "adphex" + c.map.substr(6);
        EXPECT_EQ(out.outputPath, dir / lampName) << c.what;
        EXPECT_EQ(ReadBytes(dir / lampName), CrLf(c.lines)) << c.what;
        EXPECT_EQ(FilesIn(dir.path()), (std::vector<std::string>{lampName, c.map})) << c.what;
    }
}

TEST(LampHexFile, EachConversionStartsFresh) {
    // An alternative-table map and a high AB dimming sum earlier in the run
    // change nothing in the maps converted after them.
    TempDir dir;
    fs::path german = CopyFixture(dir, kGerman);
    fs::path alt = CopyFixture(dir, kDanishAlt);
    fs::path danish = CopyFixture(dir, kDanish);
    ASSERT_EQ(ConvertLampHexFile(german.string()).status, LampHexStatus::Saved);
    ASSERT_EQ(ConvertLampHexFile(alt.string()).status, LampHexStatus::Saved);
    ASSERT_EQ(ConvertLampHexFile(danish.string()).status, LampHexStatus::Saved);
    EXPECT_EQ(ReadBytes(dir / ("adphex" + kDanishAlt.substr(6))), CrLf(kDanishAltLines));
    EXPECT_EQ(ReadBytes(dir / ("adphex" + kDanish.substr(6))), CrLf(kDanishLines));
}

TEST(LampHexFile, LampFileName) {
    struct Case {
        const char* map;
        const char* lamp;
    } cases[] = {
        {"/w/scans/adpmap-09-WVWZZZAUZGW000001.csv", "/w/scans/adphex-09-WVWZZZAUZGW000001.csv"},
        {"/w/scans/ADPMAP-09-x.CSV", "/w/scans/adphex-09-x.CSV"},
        {"/w/scans/adpmap", "/w/scans/adphex"},
        {"/w/scans/a.csv", "/w/scans/adphex"},
    };
    for (const auto& c : cases) EXPECT_EQ(LampHexFilePath(c.map), fs::path(c.lamp)) << c.map;
}

TEST(LampHexFile, NothingToDoWithoutAMap) {
    for (const char* name : {"", "adpmap-09*.csv"}) {
        LampHexOutcome out = ConvertLampHexFile(name);
        EXPECT_EQ(out.status, LampHexStatus::Ignored) << name;
        EXPECT_EQ(out.message, "") << name;
        EXPECT_FALSE(out.mapOpened);
    }
}

TEST(LampHexFile, FailuresWriteNothing) {
    const std::string earlier = "an earlier lamp file\r\n";
    struct Case {
        const char* mapName;
        const char* content;  // nullptr: no map file at all
        LampHexStatus status;
        const char* message;
        const char* why;
    } cases[] = {
        {"adpmap-09-missing.csv", nullptr, LampHexStatus::MapNotOpened, "No Fullsweep file is found!", "no map"},
        {"adpmap-09-bad.csv", ";EV_BCMMQB,001\r\nE-Leuchte 0-Lasttyp 0,5 ,16\r\nE-Leuchte 0-Dimmwert AB 0,viel ,16\r\n",
         LampHexStatus::ConversionFailed, "'viel' is not a valid integer value", "a number that does not convert"},
        {"adpmap-09-nolamps.csv", ";EV_BCMMQB,001\r\nENG1-ENG2-Innenlicht,5 ,16\r\n", LampHexStatus::NoLampLines,
         "adpmap-09-nolamps.csv holds no lamp lines. No lamp file was saved.", "a map without lamp lines"},
        {"adpmap-09-empty.csv", "", LampHexStatus::NoLampLines,
         "adpmap-09-empty.csv holds no lamp lines. No lamp file was saved.", "an empty map"},
        {"adpmap-09-short.csv", "E-Leuchte 0-Lichtfunktion A 0,Brake lamp ,16\r\n", LampHexStatus::NothingToWrite,
         "adpmap-09-short.csv holds no lamp output with enough configuration data. No lamp file was saved.",
         "lamp lines, but too few bytes"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        fs::path map = dir / c.mapName;
        if (c.content) dir.Write(c.mapName, c.content);
        fs::path lamp = dir / ("adphex" + std::string(c.mapName).substr(6));
        dir.Write(lamp.filename().string(), earlier);
        auto before = FilesIn(dir.path());

        LampHexOutcome out = ConvertLampHexFile(map.string());
        EXPECT_EQ(out.status, c.status) << c.why;
        EXPECT_EQ(out.message, c.message) << c.why;
        EXPECT_TRUE(out.isError) << c.why;
        EXPECT_EQ(out.mapOpened, c.content != nullptr) << c.why;
        EXPECT_EQ(ReadBytes(lamp), earlier) << c.why << ": the earlier lamp file stays as it was";
        EXPECT_EQ(FilesIn(dir.path()), before) << c.why << ": no file left behind";
    }
}

TEST(LampHexFile, TheMapIsNeverOverwritten) {
    // A name that starts "adphex" would give the lamp file the map's own name.
    TempDir dir;
    fs::copy_file(Fixture("lampconv/" + kGerman), dir / "adphex-09-copy.csv");
    const std::string map = ReadBytes(dir / "adphex-09-copy.csv");
    LampHexOutcome out = ConvertLampHexFile((dir / "adphex-09-copy.csv").string());
    EXPECT_EQ(out.status, LampHexStatus::OutputIsMap);
    EXPECT_EQ(out.message, "The lamp file would replace the map itself, so nothing was saved: adphex-09-copy.csv");
    EXPECT_TRUE(out.isError);
    EXPECT_EQ(ReadBytes(dir / "adphex-09-copy.csv"), map);
    EXPECT_EQ(FilesIn(dir.path()), std::vector<std::string>{"adphex-09-copy.csv"});
}

TEST(LampHexFile, LampFileThatCannotBeWritten) {
    // A folder stands where the lamp file should go.
    TempDir dir;
    fs::path map = CopyFixture(dir, kGerman);
    fs::create_directory(dir / ("adphex" + kGerman.substr(6)));
    LampHexOutcome out = ConvertLampHexFile(map.string());
    EXPECT_EQ(out.status, LampHexStatus::OutputNotCreated);
    EXPECT_EQ(out.message, "No Fullsweep file is found!");
    EXPECT_TRUE(out.isError);
    EXPECT_EQ(FilesIn(dir.path()), (std::vector<std::string>{"adphex" + kGerman.substr(6), kGerman}));
}

TEST(LampHexFile, NothingStandingAtATemporaryNameIsWrittenThrough) {
    // A shared folder where someone planted, at every name an earlier writer
    // used for its temporary file (the lamp file's name, ".tmp" and a number
    // below 100000), a link to a file of theirs or a file of their own.
    TempDir shared, outside;
    const fs::path victim = outside.Write("victim.txt", "keep me");
    const fs::path german = CopyFixture(shared, kGerman);
    const fs::path danish = CopyFixture(shared, kDanish);
    {
        const std::string lamp = LampHexFilePath(german).string();
        for (int n = 0; n < 100000; ++n) {
            const std::string name = lamp + ".tmp" + std::to_string(n);
            if (n % 2 == 0) {
                ASSERT_EQ(::symlink(victim.c_str(), name.c_str()), 0);
            } else {
                const int fd = ::open(name.c_str(), O_CREAT | O_EXCL | O_WRONLY, 0644);
                ASSERT_GE(fd, 0);
                ASSERT_EQ(::write(fd, "planted", 7), 7);
                ::close(fd);
            }
        }
    }
    const size_t planted = 100000 + 2;
    // One map, then another, then the first again over its own lamp file,
    // which keeps its permission bits.
    EXPECT_EQ(ConvertLampHexFile(german.string()).status, LampHexStatus::Saved);
    EXPECT_EQ(ConvertLampHexFile(danish.string()).status, LampHexStatus::Saved);
    fs::permissions(LampHexFilePath(german), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read,
                    fs::perm_options::replace);
    EXPECT_EQ(ConvertLampHexFile(german.string()).status, LampHexStatus::Saved);
    EXPECT_EQ(ReadBytes(LampHexFilePath(german)), CrLf(kGermanLines));
    EXPECT_EQ(ReadBytes(LampHexFilePath(danish)), CrLf(kDanishLines));
    EXPECT_EQ(fs::status(LampHexFilePath(german)).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(ReadBytes(victim), "keep me");
    size_t entries = 0;
    char buf[4096];
    for (const auto& e : fs::directory_iterator(shared.path())) {
        ++entries;
        const std::string name = e.path().string();
        if (name.find(".tmp") == std::string::npos) continue;
        ssize_t got = ::readlink(name.c_str(), buf, sizeof buf);
        if (got < 0) {
            const int fd = ::open(name.c_str(), O_RDONLY | O_NOFOLLOW);
            ASSERT_GE(fd, 0) << name;
            got = ::read(fd, buf, sizeof buf);
            ::close(fd);
            ASSERT_EQ(std::string(buf, got > 0 ? static_cast<size_t>(got) : 0), "planted") << name;
        } else {
            ASSERT_EQ(std::string(buf, static_cast<size_t>(got)), victim.string()) << name;
        }
    }
    EXPECT_EQ(entries, planted + 2) << "the two lamp files and nothing else came";
}

}  // namespace
