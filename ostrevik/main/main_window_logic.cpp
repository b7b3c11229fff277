#include "main/main_window_logic.h"

#include "resources/strings.h"

namespace ostrevik {

LinkButtons SplitLinks(const MainSettings& settings) {
    LinkButtons b;
    auto split = [&](int link, std::string& caption) {
        std::string value = settings.Links[static_cast<size_t>(link)];
        std::string target;
        SplitLink(value, target, caption);
        b.target[static_cast<size_t>(link)] = target;
    };
    for (int i = 1; i <= 6; ++i) split(i, b.knapCaption[static_cast<size_t>(i)]);
    split(7, b.progCaption[1]);
    for (int i = 8; i <= 11; ++i) split(i, b.progCaption[static_cast<size_t>(i - 6)]);
    split(12, b.progCaption[7]);
    for (int i = 13; i <= 16; ++i) split(i, b.progCaption[static_cast<size_t>(i - 5)]);
    b.target[17] = settings.Links[17];
    split(18, b.progCaption[13]);
    split(19, b.progCaption[18]);

    // Fallbacks for link buttons still without a caption.
    const char* fallback[7] = {nullptr, txt::Knap1Fallback, txt::Knap2Fallback, txt::Knap3Fallback,
                               txt::KnapNotDefined, txt::KnapNotDefined, nullptr};
    for (int i = 1; i <= 5; ++i)
        if (b.knapCaption[static_cast<size_t>(i)].empty()) b.knapCaption[static_cast<size_t>(i)] = fallback[i];
    b.knapCaption[6] = txt::Shop;
    return b;
}

CanResizeResult CanResize(bool maximised, bool tallMode, int requestedWidth) {
    CanResizeResult r;
    r.tallMode = tallMode;
    if (!maximised) return r;
    if (r.tallMode) {
        r.tallMode = false;
        r.restoreNormal = true;
        r.allowResize = false;
        r.setHeight = kNormalWindowHeight;
    }
    if (requestedWidth > 700) {
        r.tallMode = true;
        r.restoreNormal = true;
        r.allowResize = false;
    }
    return r;
}

SizeLayout LayoutFor(bool tallMode, int desktopHeight) {
    if (tallMode) {
        int h = desktopHeight - 56;
        return {kClientWidth, h, h - 320};
    }
    return {kClientWidth, kNormalWindowHeight, kNormalViewHeight};
}

ViewPlacement ToggleReportView(ViewPlacement current) {
    if (current.height == kNormalViewHeight) return {kTallViewTop, kTallViewHeight};
    if (current.height == kTallViewHeight) return {kNormalViewTop, kNormalViewHeight};
    return current;
}

const std::vector<std::string>& SupportTipTexts() {
    static const std::vector<std::string> lines = {
        /* 0 */ "Important support tips. (#1 Click Maximize Window)",
        "",
        "- Always use a stable power supply (battery charger) while working on the car.",
        "- Make a Fullsweep before and after every job and keep both files.",
        "- Read the fault descriptions in the wiki before you clear any fault.",
        " ",
        /* 6 */ "Procedure for fault finding, codings, retrofit, tweaks:",
        "- Make a Fullsweep and save it.",
        "- Note the fault codes and their status (Fault Status in the menu).",
        "- Check the wiring and fuses of the control module first.",
        "- Change one thing at a time and test it.",
        "- Make a new Fullsweep and compare it with the first one.",
        " ",
        /* 13 */ "For back-up of data, before making several changes, Full-Sweep and all possible data are saved:",
        "- Fullsweep of all control modules.",
        "- Coding and adaptation maps (adpmap) of the modules you will change.",
        "- Measuring-value maps (blockmap) of the modules you will change.",
        " ",
        /* 18 */ "Every time you have made some changes, like Coding/Adaptation/Basic setting, use these steps:",
        "- Ignition OFF",
        "- Wait 10 seconds",
        "- Ignition ON",
        "- Read the fault memory of the changed module",
        "- Clear the faults the change caused",
        "- Ignition OFF",
        "- Wait 10 seconds",
        "- Ignition ON",
        "- Read the fault memory again",
        "- Make a new Fullsweep",
        "- Save the coding and adaptation log",
        " ",
        "- If a fault comes back, undo the change with the saved log",
        "- Check that the module's coding shows no error",
        "- Test the function you changed",
        " ",
        "- After work on the gateway: check the installation list",
        "- After work on the instrument cluster: check the service data",
        "- After work on the lighting module: check every lamp",
        "- After work on the battery: check the battery adaptation",
        " ",
        /* 40 */ "Quick check of Car Battery voltage with Pelorn:",
        "- Fullsweep: the supply voltage of each module is shown in its block.",
        " ",
        /* 43 */ "Hard Reset on conventional propulsion Vehicles:",
        "- Ignition OFF, disconnect the battery minus terminal for 15 minutes, connect again.",
        " ",
        /* 46 */ "Terminal 30 Reset on E-Vehicles:",
        "- Ignition OFF",
        "- Close all doors and lock the car",
        "- Wait 10 minutes",
        "- Disconnect the 12 V battery minus terminal",
        "- Wait 5 minutes",
        "- Connect the minus terminal again",
        "- Unlock the car",
        "- Ignition ON",
        "- Read all fault memories",
        /* 56 */ "",
        /* 57 */ "De-energization of the 12-V system electric cars with autonomous recharging (Normally from 2025):",
        "- Switch off the 12 V recharging in the vehicle menu first",
        "- Ignition OFF",
        "- Lock the car and wait 10 minutes",
        "- Disconnect the 12 V battery minus terminal",
        "- Connect again after the work",
        " ",
        /* 64 */ "CAN-Bus Sleep:",
        "- Ignition OFF, close and lock the car",
        "- Wait until the bus sleeps (about 10 minutes)",
        " ",
        /* 68 */ "When posting Full-Sweep file(s), please do not use Print function!",
        "- Attach the saved .txt file instead.",
        /* 70 */ "12V Battery Manufactor codes for UDS Adaptation in [CAN Gateway-19]:",
        " 5DO = Boading/JFF",
        " BA2 = Banner",
        " EMC = Clarios (If not accepted then try: VA0)",
        " EPN = East Penn",
        " JCB = JCB/JCI (If not accepted then try: VA0)",
        " MLA = Moll",
        " TU3 = Exide",
        " VAO = Varta",
        " VA0 = Varta (Bosch)",
        " UM5 = Akuma",
        " ZET = Enertec (If not accepted then try: VA0)",
    };
    return lines;
}

bool SupportTipIsBold(int line) {
    for (int b : {0, 6, 13, 18, 40, 43, 46, 56, 57, 64, 68, 70})
        if (line == b) return true;
    return false;
}

}  // namespace ostrevik
