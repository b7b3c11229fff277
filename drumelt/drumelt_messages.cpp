/*
 * Builds the caption and text of the window's message boxes as Message values and shows nothing
 * itself. The window hands each result to its dialog service, looking the caption up for
 * translation only when the third field is true; the text is shown as built here. Where one event
 * has several outcomes, flags or a segment index from the caller choose the wording.
 */
#include "drumelt_messages.h"

#include <algorithm>

namespace drumelt {

Message DefaultDirectoryMessage(const wxString& logDir) {
    return {"Default Directory", "Couldn't find logs folder. Default set to " + logDir, true};
}

Message SelectMapsMessage() {
    return {"Select your maps!", "Please select the maps you wish to copy onto your post.", true};
}

Message NoMapsMessage(bool fromModeChange) {
    wxString text = "No Files with matching VIN found!\nPlease double check where your Map Files are saved.";
    if (fromModeChange) text += "\nYou can change where the Drumelt will search for Maps in the Settings tab.";
    return {"No maps found!", text, true};
}

Message NotFullsweepMessage() {
    return {"Not an Fullsweep?",
            "Could not validate VIN!\nPlease ensure that you have selected an Unmodified Fullsweep.", true};
}

Message AboutMessage() {
    return {"About",
            "Drumelt 0.9.4.0 - collects a vehicle's channel maps into one forum post.\n"
            "This software utilizes the wxWidgets framework.",
            true};
}

// The false here makes this caption appear exactly as written, unlike the others.
Message NoMapsTickedMessage() { return {"Oops?", "You did not select any maps to copy.", false}; }

Message SegmentedNotice() {
    return {"Copy Successful! - Segmented",
            "The copy is too large for a forum post and has been divided.\n"
            "The first portion has been copied to the clipboard.\n"
            "Please use the drop down next to [Copy!] to select each individual part of the copy.",
            true};
}

// A segmented build names segment 1 because the window selects the first segment after building.
Message BuildSuccessMessage(int32_t ticked, int32_t lines, bool segmented) {
    if (segmented)
        return {"Copy Successful",
                wxString::Format("%d file(s) were selected!\nSuccessfully copied from segment: 1.\n%d Lines copied!",
                                 ticked, lines),
                true};
    return {"Copy Successful", wxString::Format("%d file(s) were selected!\n %d Lines copied", ticked, lines), true};
}

Message RecopySuccessMessage(int32_t segmentIndex, int32_t lines) {
    // The index counts from 0 and the text from 1, so index 2 reads "segment: 3". A negative
    // index, which the window passes for an undivided post, leaves the segment out.
    if (segmentIndex >= 0)
        return {"Copy Successful",
                wxString::Format("Successfully copied from segment: %d.\n%d Lines copied!", segmentIndex + 1, lines),
                true};
    return {"Copy Successful", wxString::Format("%d Lines copied!", lines), true};
}

// Called only when at least one flag is false; with both true the text would be empty. With both
// false the two sentences share one box under "Copy Failed". The path is used only when fileOk is
// false, so a caller reporting a clipboard failure alone may pass an empty one.
Message CopyFailureMessage(bool clipboardOk, bool fileOk, const wxString& postFilePath) {
    wxString text;
    if (!clipboardOk) text += "The post could not be put on the clipboard.";
    if (!fileOk) {
        if (!text.empty()) text += "\n";
        text += "The post could not be written to " + postFilePath;
    }
    // With the post on the clipboard, only the file failed: the copy itself must not read as failed.
    return {clipboardOk ? "Save Failed" : "Copy Failed", text, true};
}

Message UnreadFilesMessage(const std::vector<wxString>& fileNames, size_t namedAtMost) {
    wxString text = "These files could not be read; the post holds an empty block for each:";
    // The limit is first brought into 1 to kUnreadFilesNamed, then cut to the number of names.
    // With three names and a limit of 0, one name is listed, followed by "and 2 more." The clamp
    // needs kUnreadFilesNamed to be at least 1.
    const size_t named = std::min(fileNames.size(), std::clamp<size_t>(namedAtMost, 1, kUnreadFilesNamed));
    for (size_t i = 0; i < named; ++i) text << "\n" << fileNames[i];
    // The box must fit the screen; the post's empty blocks mark the rest.
    if (fileNames.size() > named) text << "\n" << wxString::Format("and %zu more.", fileNames.size() - named);
    return {"Files Not Read", text, true};
}

Message OutOfMemoryMessage() {
    return {"Copy Failed",
            "There is not enough memory to build the post from these maps.\nPlease select fewer maps and try again.",
            true};
}

Message SettingsNotWrittenMessage(const wxString& settingsPath) {
    return {"Save Failed", "The map folder could not be stored in " + settingsPath, true};
}

Message HelpPageMissingMessage(const wxString& pagePath) {
    return {"Quick Help Guide", "The quick help page is missing; it belongs beside the program at:\n" + pagePath, true};
}

// On GTK this caption depends on the hook behind ShowMessage to appear as the box's title.
Message SavedMessage(const wxString& path) { return {"Message", "Saved successfully at: " + path, true}; }

Message SaveFailedMessage(const wxString& path) { return {"Save Failed", "Could not save the post at: " + path, true}; }

}  // namespace drumelt
