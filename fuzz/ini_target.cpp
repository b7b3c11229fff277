// The settings reader: whatever ostrevik.ini holds, reads give a value or the
// default, and a written key reads back after the file is written and read.
#include "ostrevik_fuzz.h"

#include "platform/ini_file.h"

using namespace ostrevik;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::ClearWorkFolder();
    const auto path = fuzz::WriteInput("ostrevik.ini", fuzz::Bytes(data, size));
    IniFile ini(path);
    const std::vector<std::string> keys = ini.SectionKeys("Software");
    std::vector<std::string> values;
    for (const std::string& key : keys) {
        values.push_back(ini.ReadString("Software", key, "<none>"));
        (void)ini.ReadInteger("Software", key, 7);
    }
    ini.WriteString("Software", "FuzzKey", "C:\\Pelorn\\Logs");
    ini.WriteInteger("Software", "FuzzNumber", -42);
    FUZZ_CHECK(ini.UpdateFile(), "the settings file can be written");

    IniFile again(path);
    FUZZ_CHECK(again.ReadString("Software", "FuzzKey", "") == "C:\\Pelorn\\Logs", "a written text reads back");
    FUZZ_CHECK(again.ReadInteger("Software", "FuzzNumber", 0) == -42, "a written number reads back");
    return 0;
}
