// The tool windows' fonts given in pixels: each face, height and weight is
// found once, and a copy handed out is the program's to change.
#include <gtest/gtest.h>
#include <wx/dcmemory.h>

#include "platform/wx_platform.h"

using namespace ostrevik;

TEST(PixelFont, EachFontIsFoundOnceAndIsTheOneWxWidgetsFinds) {
    for (int px : {11, 12, 13, 14}) {
        for (bool bold : {false, true}) {
            wxFontInfo info(wxSize(0, px));
            info.FaceName("Arial");
            if (bold) info.Bold();
            const wxFont fresh(info);
            const wxFont first = PixelFont("Arial", px, bold);
            const wxFont again = PixelFont("Arial", px, bold);
            EXPECT_EQ(first.GetPointSize(), fresh.GetPointSize()) << px << (bold ? " bold" : "");
            EXPECT_EQ(first.GetWeight(), fresh.GetWeight());
            EXPECT_EQ(first.GetFaceName(), fresh.GetFaceName());
            EXPECT_TRUE(again.IsSameAs(first)) << "found once, handed out again";
        }
    }
    EXPECT_FALSE(PixelFont("Arial", 13).IsSameAs(PixelFont("Arial", 13, true)));
    EXPECT_FALSE(PixelFont("Arial", 13).IsSameAs(PixelFont("Tahoma", 13)));

    wxFont changed = PixelFont("Arial", 13);
    changed.MakeBold();
    EXPECT_EQ(PixelFont("Arial", 13).GetWeight(), wxFONTWEIGHT_NORMAL) << "a changed copy leaves the one kept";
}
