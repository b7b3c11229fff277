#pragma once
// FileDrumelt: the collector behind Drumelt's window. It reads a Fullsweep
// report's VIN and module addresses, finds the channel maps of that VIN in the
// map folder, and builds the forum post from the report and the chosen maps.
//
// Use: ReadVin, IsVinValid, then FindMaps and GetMapFiles for the list; later
// BuildPost with the ticked paths, and CopySegmentToClipboard for the other
// segments. The clipboard is reached through a ClipboardTarget the window
// installs (tests install a fake). After BuildPost, postFileWritten and
// lastCopyOk tell whether ChannelMapsPost.txt and the clipboard took the post;
// nothing here shows a message.
#include <wx/string.h>

#include <cstdint>
#include <vector>

#include "drumelt_text.h"

namespace drumelt {

inline constexpr const char* kPostFileName = "ChannelMapsPost.txt";
// The maps' text a clipboard segment may hold before the next map starts a new one.
inline constexpr int32_t kSegmentLimit = 250000;
inline constexpr const char* kRedactedText = "Redacted by Kestrowe for User Privacy";

class ClipboardTarget {
public:
    virtual ~ClipboardTarget() = default;
    // Replaces the clipboard's content with the text; false when the clipboard could not be used.
    virtual bool SetText(const wxString& text) = 0;
};

class FileDrumelt {
public:
    virtual ~FileDrumelt() = default;

    bool segmented = false;
    wxString vin;
    std::vector<wxString> moduleAddresses;
    std::vector<wxString> mapFiles;
    std::vector<wxString> segments;
    std::vector<int32_t> segmentLineCounts;
    // Outcome of the last BuildPost / CopySegmentToClipboard.
    bool postFileWritten = false;
    bool lastCopyOk = false;

    void SetClipboard(ClipboardTarget* target) { clipboard_ = target; }

    void ReadVin(const wxString& reportPath);
    bool IsVinValid() const;
    uint32_t FindMaps(const wxString& reportPath, const wxString& mapFolder, bool measuringValues, bool showAll);
    std::vector<wxString> GetMapFiles() const { return mapFiles; }
    std::vector<wxString> ReadScanAddresses(const wxString& reportPath) const;
    static wxString GetMapAddress(const wxString& fileName);
    static wxString GetFileName(const wxString& path);

    int32_t BuildPost(const wxString& reportPath, const wxString& mapFolder, const std::vector<wxString>& chosenMaps);
    static wxString EscapeBrackets(wxString line);
    static wxString RedactLine(const wxString& line);
    // An index that names no segment copies nothing and gives 0.
    int32_t CopySegmentToClipboard(int32_t index);
    std::vector<wxString> GetSegments() const { return segments; }

    // The plain files directly inside the folder (no hidden ones), each as the
    // folder joined with the name, sorted by name ignoring case.
    static std::vector<wxString> ListMapFolder(const wxString& mapFolder);
    // Where ChannelMapsPost.txt goes: the folder joined with the name.
    static wxString PostFilePath(const wxString& mapFolder);
    // The saved post file's text: every segment followed by CR LF.
    wxString SavedPostText() const;

private:
    ClipboardTarget* clipboard_ = nullptr;
};

// Joins a folder text and a name with exactly the separator needed.
wxString JoinPath(const wxString& folder, const wxString& name);

}  // namespace drumelt
