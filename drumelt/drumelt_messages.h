#pragma once
// Every message box Drumelt shows: its caption and text. The window only
// shows them; captions marked `translate` pass through the translation lookup.
#include <wx/string.h>

#include <cstdint>
#include <vector>

namespace drumelt {

struct Message {
    wxString caption;
    wxString text;
    bool translate = true;  // the caption goes through the translation lookup
};

Message DefaultDirectoryMessage(const wxString& logDir);
Message SelectMapsMessage();
// After a report search found nothing; `fromModeChange` adds the line about the Settings tab.
Message NoMapsMessage(bool fromModeChange);
Message NotFullsweepMessage();
Message AboutMessage();

Message NoMapsTickedMessage();
Message SegmentedNotice();
// After a build: `ticked` maps chosen, `lines` lines in segment 1.
Message BuildSuccessMessage(int32_t ticked, int32_t lines, bool segmented);
// After copying a segment again; `segmentIndex` from 0, or -1 when the post has one segment.
Message RecopySuccessMessage(int32_t segmentIndex, int32_t lines);
// What went wrong with the clipboard and/or ChannelMapsPost.txt; captioned as a
// failed copy only when the clipboard did not take the post.
Message CopyFailureMessage(bool clipboardOk, bool fileOk, const wxString& postFilePath);
// The report and maps that could not be read while the post was built (each
// gave an empty block): the first `named` by name (at least one, at most
// kUnreadFilesNamed), then how many more. The window names as many as its
// screen has room for.
inline constexpr size_t kUnreadFilesNamed = 50;
Message UnreadFilesMessage(const std::vector<wxString>& fileNames, size_t named = kUnreadFilesNamed);
// The post was too large to build in the memory there is.
Message OutOfMemoryMessage();
Message SettingsNotWrittenMessage(const wxString& settingsPath);
Message HelpPageMissingMessage(const wxString& pagePath);
Message SavedMessage(const wxString& path);
Message SaveFailedMessage(const wxString& path);

}  // namespace drumelt
