// The system clipboard as Drumelt fills it, both ways of handing text over:
// what a paste then reads through wxWidgets' text data object is the text,
// whole, and text a paste would not give whole is refused. Runs under a
// display (xvfb-run).
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>

#include <cstdlib>
#include <new>
#include <string>

#include "refusing_allocator.h"
#include "wx_clipboard_target.h"

using drumelt::WxClipboardTarget;
using drumelt_test::refuseFrom;

namespace {

// What a paste gets, as UTF-8.
std::string Pasted() {
    wxClipboardLocker locker;
    if (!locker) return "<clipboard closed>";
    wxTextDataObject data;
    if (!wxTheClipboard->GetData(data)) return "<no text>";
    return data.GetText().utf8_string();
}

TEST(DrumeltClipboard, BothHandoversGiveThePasteTheWholeText) {
    std::string large;
    for (int i = 0; large.size() < (3u << 20); ++i)
        large += "IDE" + std::to_string(i) + ",Kan\xc3\xa6l {" + std::to_string(i % 90) + "},\xe2\x82\xac,Redacted\n";
    struct Text {
        std::string utf8;
        const char* what;
    } texts[] = {
        {"Fullsweep: WVWZZZ1KZAW123456\n[CODE]\n", "plain lines"},
        {"Pelorn\xc2\xae 25 \xc2\xb0" "C \xe2\x80\x94 \xe5\x8c\x97\xe4\xba\xac \xf0\x9f\x9a\x97\n", "characters of two to four bytes"},
        {large, "3 MB of lines"},
    };
    for (const auto handover : {WxClipboardTarget::Handover::TextObject, WxClipboardTarget::Handover::Utf8Bytes}) {
        WxClipboardTarget clipboard(handover);
        for (const Text& text : texts) {
            SCOPED_TRACE(std::string(text.what) +
                         (handover == WxClipboardTarget::Handover::TextObject ? ", text object" : ", UTF-8 bytes"));
            ASSERT_TRUE(clipboard.SetText(text.utf8));
            EXPECT_TRUE(Pasted() == text.utf8) << "pasted " << Pasted().size() << " bytes of " << text.utf8.size();
            ASSERT_TRUE(clipboard.SetText("between"));
            // The text handed over to be kept rather than copied.
            ASSERT_TRUE(clipboard.TakeText(std::string(text.utf8)));
            EXPECT_TRUE(Pasted() == text.utf8) << "taken over: pasted " << Pasted().size() << " bytes";
        }
        // Refused, and the clipboard keeps what it had.
        EXPECT_FALSE(clipboard.SetText(std::string("before\0after", 12))) << "a U+0000 ends the text for a paste";
        EXPECT_FALSE(clipboard.SetText("caf\xe9")) << "bytes that are not UTF-8";
        EXPECT_FALSE(clipboard.TakeText(std::string("before\0after", 12)));
        EXPECT_TRUE(Pasted() == large);

        // A text whose copies the memory cannot hold is refused before the
        // system is handed it (which would end the program), and the
        // clipboard keeps what it had.
        ASSERT_TRUE(clipboard.SetText("kept"));
        refuseFrom = large.size();
        EXPECT_FALSE(clipboard.SetText(large));
        refuseFrom = 0;
        EXPECT_EQ(Pasted(), "kept");
    }
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(argc, argv)) return 1;
    const int result = RUN_ALL_TESTS();
    wxEntryCleanup();
    return result;
}
