#pragma once
// The main window's rules that need no window: link captions, the two size
// modes, the report view's height toggle, the support tips.
#include <array>
#include <string>
#include <vector>

#include "main/settings.h"

namespace ostrevik {

// Button captions and link targets after the start-up split and fallbacks.
struct LinkButtons {
    // Captions of knap1..knap6 (index 1..6).
    std::array<std::string, 7> knapCaption{};
    // Captions of Prog1..Prog18 (index; empty where the button keeps its design caption).
    std::array<std::string, 19> progCaption{};
    // Targets per link setting (index 1..19); Link17 stays whole.
    std::array<std::string, 20> target{};
};
// Splits the links of `settings` in the start-up order and applies the
// fallback captions. The design captions of the buttons are empty.
LinkButtons SplitLinks(const MainSettings& settings);

// The size modes. Window heights are outer heights.
constexpr int kClientWidth = 596;
constexpr int kNormalWindowHeight = 685;
constexpr int kNormalViewHeight = 364;
constexpr int kNormalViewTop = 269;
constexpr int kTallViewHeight = 630;
constexpr int kTallViewTop = 2;

struct CanResizeResult {
    bool allowResize = true;
    bool tallMode = false;
    bool restoreNormal = false;  // return the window to the normal state
    int setHeight = -1;          // a height to set, -1 for none
};
// The rule of a maximise request: acts only while the window is maximised.
CanResizeResult CanResize(bool maximised, bool tallMode, int requestedWidth);

struct SizeLayout {
    int clientWidth;
    int windowHeight;
    int viewHeight;
};
// The layout in the normal state for the size mode.
SizeLayout LayoutFor(bool tallMode, int desktopHeight);

struct ViewPlacement {
    int top;
    int height;
};
// The report view's double-click toggle: 364 <-> 630; other heights stay.
ViewPlacement ToggleReportView(ViewPlacement current);

// The 82 support-tip lines and whether line i is bold.
const std::vector<std::string>& SupportTipTexts();
bool SupportTipIsBold(int line);

}  // namespace ostrevik
