// Repairs of report lines that a UTF-8 report shows when read as Windows-1252:
// the typical two- and three-character sequences are turned back into the
// characters they stand for by decoding the line's bytes as UTF-8.
#include <array>
#include <string_view>

#include "report/report_reader.h"
#include "platform/cp1252.h"

namespace ostrevik {

namespace {

constexpr std::array<std::string_view, 6> kMojibakeMarkers = {"Ã¤", "Ã¸", "Ã¥", "â€°", "â€“", "Â°"};

bool Holds(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

void ReplaceFirst(std::string& text, std::string_view from, std::string_view to) {
    size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
}

}  // namespace

std::string Redecode(std::string_view utf8) { return RepairUtf8(Utf8ToCp1252(utf8, '?')); }

bool HoldsMojibakeMarker(std::string_view utf8) {
    for (std::string_view m : kMojibakeMarkers)
        if (Holds(utf8, m)) return true;
    return false;
}

std::string RepairRecordedLine(std::string_view utf8) {
    std::string t(utf8);
    if (HoldsMojibakeMarker(t)) t = Redecode(t);
    ReplaceFirst(t, "‰", "ä");
    ReplaceFirst(t, "¸", "ü");
    if (Holds(t, "Ã¼")) t = Redecode(t);
    if (Holds(t, "Ã¤")) t = Redecode(t);
    if (Holds(t, "Ã¶")) t = Redecode(t);
    return t;
}

std::string RepairShownLine(std::string_view utf8) {
    std::string t(utf8);
    if (HoldsMojibakeMarker(t)) t = Redecode(t);
    ReplaceFirst(t, "\uFFFD", "ä");
    ReplaceFirst(t, "‰", "ä");
    ReplaceFirst(t, "¸", "ü");
    ReplaceFirst(t, "âˆž", "°");
    return t;
}

std::string ModuleVersionShown(std::string_view nameUtf8, std::string_view version) {
    std::string ansi;
    if (TryUtf8ToCp1252(nameUtf8, ansi)) return {};
    return Utf8Prefix(std::string(nameUtf8) + " " + std::string(version), kModuleVersionLength);
}

std::string RepairModuleName(std::string_view utf8) {
    std::string t(utf8);
    ReplaceFirst(t, "¸", "ü");
    ReplaceFirst(t, "‰", "ä");
    if (Holds(t, "Ã¼")) t = Redecode(t);
    if (Holds(t, "Ã¤")) t = Redecode(t);
    if (Holds(t, "Ã¶")) t = Redecode(t);
    return t;
}

}  // namespace ostrevik
