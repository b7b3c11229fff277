// Drumelt's report reading, map search and post building on one report and
// one map of its VIN: the input is the report, then "\n=====\n", then the map.
// The inputs are never changed, and a post reported as written is never empty.
#include "drumelt_fuzz.h"

#include "collector.h"

using namespace drumelt;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::ClearWorkFolder();
    const auto [report, map] = fuzz::SplitTwo(fuzz::Bytes(data, size));
    const auto reportPath = fuzz::WriteInput("Fullsweep-WVWZZZAUZKW000017.txt", report);
    const wxString folder = fuzz::Native(fuzz::WorkFolder());

    FileDrumelt d;
    d.ReadVin(fuzz::Native(reportPath));
    // The map carries the VIN the report gives, as Pelorn names it.
    std::string vin = d.vin.utf8_string().substr(0, 40);
    for (char& c : vin)
        if (c == '/' || c == '\0') c = '_';
    const auto mapPath = fuzz::WriteInput("adpmap-17-" + vin + "-20240101.csv", map);
    const uint32_t found = d.FindMaps(fuzz::Native(reportPath), folder, false, true);
    FUZZ_CHECK(found == d.mapFiles.size(), "the count is the list's");
    std::vector<wxString> chosen = d.mapFiles;
    if (chosen.empty()) chosen.push_back(fuzz::Native(mapPath));
    d.BuildPost(fuzz::Native(reportPath), folder, chosen);

    FUZZ_CHECK(fuzz::ReadBack(reportPath) == report, "the report is never changed");
    FUZZ_CHECK(fuzz::ReadBack(mapPath) == map, "the map is never changed");
    const auto postPath = fuzz::WorkFolder() / kPostFileName;
    if (d.postFileWritten) {
        const std::string post = fuzz::ReadBack(postPath);
        FUZZ_CHECK(!post.empty(), "a post reported as written is not empty");
        fuzz::CheckUtf8(post, "the post file is UTF-8");
    }
    for (std::string_view segment : d.segments) fuzz::CheckUtf8(segment, "segments are UTF-8");
    return 0;
}
