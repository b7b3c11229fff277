// The toolkit's own message boxes, shown as the program shows them, without a
// window manager (as the tests run): every box stands in front of the window
// the user is in, and a real click on its button answers it. Above all the lamp converter's box after two maps dropped together:
// the comparison window comes to the front first, and its box must not open
// behind it.
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <cstdlib>
#include <fstream>
#include <functional>

#include "gui/harness.h"
#include "main/main_window.h"
#include "platform/wx_platform.h"
#include "viewers/adaptation_compare_window.h"

// Last: Xlib's macros would clash with names in the program's headers.
#include <gdk/gdkx.h>
#include <X11/Xlib.h>

using namespace ostrevik;
using guitest::ProgramUnderTest;
using guitest::Settle;
using guitest::WaitFor;
namespace fs = std::filesystem;

namespace {

Window XidOf(GtkWidget* widget) {
    GdkWindow* w = widget ? gtk_widget_get_window(widget) : nullptr;
    return w ? GDK_WINDOW_XID(w) : 0;
}
Window XidOf(wxWindow* window) { return XidOf(static_cast<GtkWidget*>(window->GetHandle())); }

// The top-level X windows from the bottom of the stack to its top.
std::vector<Window> Stack() {
    Display* display = GDK_DISPLAY_XDISPLAY(gdk_display_get_default());
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    std::vector<Window> stack;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
        stack.assign(children, children + count);
        XFree(children);
    }
    return stack;
}

int StackPlace(const std::vector<Window>& stack, Window w) {
    for (size_t i = 0; i < stack.size(); ++i)
        if (stack[i] == w) return static_cast<int>(i);
    return -1;
}

// The message box on the screen now, if any.
GtkWidget* OpenBox() {
    GtkWidget* found = nullptr;
    GList* tops = gtk_window_list_toplevels();
    for (GList* l = tops; l; l = l->next) {
        auto* w = static_cast<GtkWidget*>(l->data);
        if (GTK_IS_MESSAGE_DIALOG(w) && gtk_widget_get_mapped(w)) found = w;
    }
    g_list_free(tops);
    return found;
}

// The toolkit's boxes as the program shows them. While a box is open it is
// looked at: which window it belongs to, whether it stands above every other
// shown window of the program; then its OK button is clicked through the X
// server. A box the click does not reach is closed after a while, so that
// the test ends, and counts as not answered.
class LookedAtBoxes : public DialogService {
public:
    struct Box {
        std::string text;
        wxWindow* parent = nullptr;
        bool onTop = false;           // above every shown window of the program
        std::string below;            // the title of a window above it
        bool answeredByClick = false;
    };
    std::vector<Box> boxes;

    MsgResult Message(const std::string& text, MsgKind kind, MsgButtons buttons, const std::string& caption) override {
        return Message(text, kind, buttons, caption, MsgResult::Ok);
    }
    MsgResult Message(const std::string& text, MsgKind kind, MsgButtons buttons, const std::string& caption,
                      MsgResult def) override {
        Box shown;
        shown.text = text;
        shown.parent = DialogParent();
        boxes.push_back(shown);
        const size_t index = boxes.size() - 1;
        int ticks = 0;
        bool pressed = false;
        wxTimer look;
        look.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            GtkWidget* box = OpenBox();
            ++ticks;
            if (!box) return;
            if (!pressed && ticks >= 5) {
                Box& b = boxes[index];
                const std::vector<Window> stack = Stack();
                const int place = StackPlace(stack, XidOf(box));
                b.onTop = place >= 0;
                for (wxWindow* top : wxTopLevelWindows) {
                    if (!top->IsShown() || top->GetLabel() == "source") continue;
                    if (StackPlace(stack, XidOf(top)) > place) {
                        b.onTop = false;
                        b.below = top->GetLabel().utf8_string();
                    }
                }
                // The user clicks the box's OK button where the screen shows
                // it: a box covered by another window never gets the click.
                GtkWidget* ok = gtk_dialog_get_widget_for_response(GTK_DIALOG(box), GTK_RESPONSE_OK);
                int x = 0, y = 0, bx = 0, by = 0;
                gdk_window_get_origin(gtk_widget_get_window(box), &x, &y);
                if (ok) gtk_widget_translate_coordinates(ok, box, 0, 0, &bx, &by);
                GtkAllocation a{};
                if (ok) gtk_widget_get_allocation(ok, &a);
                wxUIActionSimulator sim;
                sim.MouseMove(x + bx + a.width / 2, y + by + a.height / 2);
                wxMilliSleep(150);
                sim.MouseClick();
                pressed = true;
            } else if (ticks >= 40) {
                // Left unanswered by the key: closed so the test goes on.
                gtk_dialog_response(GTK_DIALOG(box), GTK_RESPONSE_OK);
                boxes[index].answeredByClick = false;
                pressed = false;
                ticks = -1000;
                closedByTest_ = true;
            }
        });
        look.Start(100);
        closedByTest_ = false;
        const MsgResult r = NativeDialogs().Message(text, kind, buttons, caption, def);
        look.Stop();
        boxes[index].answeredByClick = pressed && !closedByTest_;
        return r;
    }
    std::vector<std::string> OpenFiles(const FileDialogRequest&) override { return {}; }
    std::optional<std::string> SaveFile(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<std::string> ChooseFolder(const std::string&, const std::string&) override { return std::nullopt; }

private:
    bool closedByTest_ = false;
};

// A channel map of the lamp controller that holds no lamp line, written as
// Pelorn writes one.
void WriteMapWithoutLamps(const fs::path& p, const std::string& value) {
    std::ofstream(p, std::ios::binary) << ";Pelorn Version 26.3.0 (x64),Data version: DS353.0\r\n"
                                          ";Wednesday,12,March,2025,10:15:31:12345\r\n"
                                          ";EV_BCMMQB,001,Central Electrics\r\n"
                                          ";Address 09: Cent. Elect.,Part No SW: 5Q0937084CQ\r\n"
                                          ";Channel,Value,Unit\r\n"
                                          "ENG117001-ENG117002-Terminal 30-Voltage,"
                                       << value << " ,16\r\n";
}

}  // namespace

TEST(ToolWindowBoxes, EveryBoxStandsInFrontOfTheWindowTheUserIsIn) {
    if (std::system("command -v xdotool >/dev/null 2>&1") != 0) GTEST_SKIP() << "xdotool is not installed";
    ProgramUnderTest program;
    program.Start();
    LookedAtBoxes boxes;
    SetDialogs(&boxes);
    MainWindow* w = program.windows().Main;
    w->Move(20, 30);
    AdaptationCompareWindow* compare = program.windows().AdaptationCompare;
    compare->Move(60, 120);  // over the main window, where the boxes open
    guitest::DragSource source;
    ASSERT_TRUE(WaitFor([&] { return source.Ready() && w->IsShownOnScreen(); }));
    const fs::path logs = program.folder() / "Logs";
    const fs::path before = logs / "adpmap-09-5Q0937084CQ-WVWZZZAUZKW000017-before.csv";
    const fs::path after = logs / "adpmap-09-5Q0937084CQ-WVWZZZAUZKW000017-after.csv";
    WriteMapWithoutLamps(before, "12.1");
    WriteMapWithoutLamps(after, "12.4");
    const std::string noLamps = "adpmap-09-5Q0937084CQ-WVWZZZAUZKW000017-after.csv holds no lamp lines. "
                                "No lamp file was saved.";

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE("round " + std::to_string(round + 1));
        // 1. The two maps dropped together on the main window: the comparison
        // comes to the front, then the lamp converter speaks.
        boxes.boxes.clear();
        w->Raise();
        Settle(300);
        ASSERT_TRUE(source.DragOnto({before.string(), after.string()}, w->Richedit));
        ASSERT_TRUE(WaitFor([&] { return compare->IsShownOnScreen() && !boxes.boxes.empty() && !OpenBox(); }, 15000))
            << "no box came";
        ASSERT_EQ(boxes.boxes.size(), 1u);
        const LookedAtBoxes::Box& lamp = boxes.boxes[0];
        EXPECT_NE(lamp.text.find(" holds no lamp lines. No lamp file was saved."), std::string::npos) << lamp.text;
        EXPECT_EQ(lamp.parent, compare) << "the box belongs to the window in front";
        EXPECT_TRUE(lamp.onTop) << "the box opened behind \"" << lamp.below << "\"";
        EXPECT_TRUE(lamp.answeredByClick) << "the click on the box's OK button did not reach it";

        // 2. A file the program does not take, dropped on the main window the
        // user works in, the comparison window still open beside it.
        boxes.boxes.clear();
        compare->Move(640, 330);  // beside the main window, below the drag source
        w->Raise();
        Settle(300);
        const fs::path odd = logs / "notes.doc";
        std::ofstream(odd) << "x";
        ASSERT_TRUE(source.DragOnto(odd.string(), w->Richedit));
        ASSERT_TRUE(WaitFor([&] { return !boxes.boxes.empty() && !OpenBox(); }, 15000)) << "no box came";
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(boxes.boxes[0].text, "Hey.. this is not an supported file!");
        EXPECT_EQ(boxes.boxes[0].parent, w) << "the drop's box belongs to the main window";
        EXPECT_TRUE(boxes.boxes[0].onTop) << "the box opened behind \"" << boxes.boxes[0].below << "\"";
        EXPECT_TRUE(boxes.boxes[0].answeredByClick) << "the click on the box's OK button did not reach it";
        compare->Hide();
        compare->Move(60, 120);
        Settle(300);
    }
    SetDialogs(&program.dialogs());
}
