#pragma once
// Helpers of the viewer window tests.
#include <gtest/gtest.h>
#include <wx/dnd.h>
#include <wx/grid.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/utils.h>

#include <cstdlib>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "gui/harness.h"
#include "platform/wx_text.h"

namespace viewertest {

// The harness's wait, with the longer default the large comparisons need.
inline bool WaitFor(const std::function<bool()>& cond, int ms = 5000) { return guitest::WaitFor(cond, ms); }

// Drops files on a control through its drop target, as a drag from the file manager ends.
inline void Drop(wxWindow* onto, const std::vector<std::string>& paths) {
    auto* target = dynamic_cast<wxFileDropTarget*>(onto->GetDropTarget());
    ASSERT_NE(target, nullptr) << "no drop target on this control";
    wxArrayString names;
    for (const auto& p : paths) names.Add(ostrevik::FromUtf8(p));
    EXPECT_TRUE(target->OnDropFiles(10, 10, names));
    guitest::Pump();
}

// The texts of one grid row (UTF-8).
inline std::vector<std::string> Row(wxGrid* grid, int row) {
    std::vector<std::string> cells;
    for (int c = 0; c < grid->GetNumberCols(); ++c) cells.push_back(ostrevik::ToUtf8(grid->GetCellValue(row, c)));
    return cells;
}

// With OSTREVIK_SNAPSHOT_DIR set, saves what the window shows on the screen
// as <name>.png there, so a developer can look at it.
inline void Snapshot(wxWindow* window, const std::string& name) {
    const char* dir = std::getenv("OSTREVIK_SNAPSHOT_DIR");
    if (!dir) return;
    window->Raise();
    WaitFor([] { return false; }, 300);
    wxRect r = window->GetScreenRect();
    wxBitmap bmp(r.width, r.height);
    wxMemoryDC mem(bmp);
    wxScreenDC screen;
    mem.Blit(0, 0, r.width, r.height, &screen, r.x, r.y);
    mem.SelectObject(wxNullBitmap);
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
    bmp.SaveFile(wxString::FromUTF8(std::string(dir) + "/" + name + ".png"), wxBITMAP_TYPE_PNG);
}

inline std::string Fixture(const std::string& name) { return testutil::Fixture("viewers/" + name).string(); }

}  // namespace viewertest

namespace viewertest {

// A click on a button, as the button reports it.
inline void Click(wxWindow* button) {
    wxCommandEvent e(wxEVT_BUTTON, button->GetId());
    e.SetEventObject(button);
    button->ProcessWindowEvent(e);
    guitest::Pump();
}

// The user picks an entry of a drop-down list.
inline void Choose(wxItemContainer* list, wxWindow* control, int index) {
    list->SetSelection(index);
    wxCommandEvent e(wxEVT_COMBOBOX, control->GetId());
    e.SetEventObject(control);
    e.SetInt(index);
    e.SetString(list->GetString(static_cast<unsigned>(index)));
    control->ProcessWindowEvent(e);
    guitest::Pump();
}

// A command of the main window's menus, as choosing it sends it.
inline void MenuCommand(wxWindow* frame, int id) {
    wxCommandEvent e(wxEVT_MENU, id);
    e.SetEventObject(frame);
    frame->ProcessWindowEvent(e);
    guitest::Pump();
}

}  // namespace viewertest
