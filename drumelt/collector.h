#pragma once
// FileDrumelt: the collector behind Drumelt's window. It reads a Fullsweep
// report's VIN and module addresses (report_scan.cpp), finds the channel maps
// of that VIN in the map folder (map_search.cpp), and builds the forum post
// from the report and the chosen maps (post_builder.cpp).
//
// Use: ReadVin, IsVinValid, then FindMaps and GetMapFiles for the list; later
// BuildPost with the ticked paths, and CopySegmentToClipboard for the other
// segments. The clipboard is reached through a ClipboardTarget the window
// installs (tests install a fake). After BuildPost, postFileWritten and
// lastCopyOk tell whether ChannelMapsPost.txt and the clipboard took the post,
// unreadFiles names the files that gave an empty block, and outOfMemory says
// the post could not be built at all; nothing here shows a message.
//
// The post is written to ChannelMapsPost.txt as it is built (to a file of the
// system's own where that file cannot be written) and kept there, not in
// memory: the segments are places in that file, read back when one is copied
// (segment 1 too, once the build is done) or the post is saved.
#include <wx/string.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "drumelt_text.h"
#include "map_search.h"
#include "post_builder.h"
#include "report_scan.h"

namespace drumelt {

class FileDrumelt {
public:
    FileDrumelt() = default;
    // One window's collector: its post file and report are its own.
    FileDrumelt(const FileDrumelt&) = delete;
    FileDrumelt& operator=(const FileDrumelt&) = delete;
    virtual ~FileDrumelt() = default;

    bool segmented = false;
    wxString vin;
    std::vector<wxString> moduleAddresses;
    std::vector<wxString> mapFiles;
    PostSegments segments;
    std::vector<int32_t> segmentLineCounts;
    // Outcome of the last BuildPost / CopySegmentToClipboard.
    bool postFileWritten = false;
    bool lastCopyOk = false;
    bool outOfMemory = false;
    // The last BuildPost stopped because the progress callback said so: no
    // post, and ChannelMapsPost.txt is the one from before.
    bool cancelled = false;
    // The report and maps of the last build that could not be read, by file name.
    std::vector<wxString> unreadFiles;
    // The maps' text a segment holds before the next map starts a new one. A
    // window test lowers it to make a post of thousands of segments from small maps.
    int32_t segmentLimit = kSegmentLimit;

    void SetClipboard(ClipboardTarget* target) { clipboard_ = target; }
    // Called now and then while BuildPost works, with the work done and the
    // work there is (the same unit, done never above total); false stops the build.
    using Progress = std::function<bool(uint64_t done, uint64_t total)>;
    void SetProgress(Progress progress) { progress_ = std::move(progress); }

    void ReadVin(const wxString& reportPath);
    bool IsVinValid() const;
    uint32_t FindMaps(const wxString& reportPath, const wxString& mapFolder, bool measuringValues, bool showAll);
    std::vector<wxString> GetMapFiles() const { return mapFiles; }
    std::vector<wxString> ReadScanAddresses(const wxString& reportPath) const;
    static wxString GetMapAddress(const wxString& fileName);
    static wxString GetFileName(const wxString& path);

    int32_t BuildPost(const wxString& reportPath, const wxString& mapFolder, const std::vector<wxString>& chosenMaps);
    // The same for rows of the last search's list (row n stands for entry n of
    // mapFiles): two files whose names read alike each give their own block.
    int32_t BuildPostOfRows(const wxString& reportPath, const wxString& mapFolder, const std::vector<size_t>& rows);
    static wxString EscapeBrackets(wxString line);
    static wxString RedactLine(const wxString& line);
    // An index that names no segment copies nothing and gives 0.
    int32_t CopySegmentToClipboard(int32_t index);
    PostSegments GetSegments() const { return segments; }
    // The saved post file: every segment followed by CR LF. False when it could not be written.
    bool SavePost(const wxString& path) const;

    // Where ChannelMapsPost.txt goes: the folder joined with the name.
    static wxString PostFilePath(const wxString& mapFolder);
    // The file a path of GetMapFiles stands for (a name that is not UTF-8 keeps
    // its own bytes); the first of several that read alike.
    std::filesystem::path MapPath(const wxString& mapFile) const;

private:
    int32_t BuildPost(const wxString& reportPath, const wxString& mapFolder, const std::vector<wxString>& chosenMaps,
                      const std::vector<std::filesystem::path>& paths);
    // Builds the post into `f` as it goes, noting every segment's place; false
    // when `f` did not take it. `report` is the report's text, null when it
    // could not be read.
    bool WritePost(std::FILE* f, const std::string* report, const wxString& reportPath, const std::vector<wxString>& chosenMaps,
                   const std::vector<std::filesystem::path>& paths, std::vector<PostSegments::Place>& places);
    // True while the report ReadVin read last is unchanged: its text is on hand.
    bool ReportOnHand(const wxString& reportPath) const;
    // Hands text to the clipboard; false when it did not take it.
    bool HandToClipboard(std::string&& text);
    // Tells the progress callback; throws BuildCancelled when it says stop.
    void ReportProgress(uint64_t done);
    void ForgetPost();

    ClipboardTarget* clipboard_ = nullptr;
    Progress progress_;
    uint64_t progressTotal_ = 0;
    uint64_t nextProgress_ = 0;
    // The bytes of the report read for the build, which the progress counts first.
    uint64_t progressRead_ = 0;
    // The report ReadVin read last, its text, its addresses and its size and
    // time then: the search and the build that follow use them instead of
    // reading it again.
    wxString lastReport_;
    std::string lastReportText_;
    std::vector<wxString> lastReportAddresses_;
    std::optional<FileStamp> lastReportStamp_;
    // The file behind each entry of mapFiles, entry by entry: names that are
    // not UTF-8 can read alike and still be different files.
    std::vector<std::filesystem::path> mapFilePaths_;
};

}  // namespace drumelt
