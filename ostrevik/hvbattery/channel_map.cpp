#include "channel_map.h"

#include <algorithm>
#include <cctype>

#include "platform/cp1252.h"
#include "platform/pascal_text.h"

namespace ostrevik {

std::string MapFileName(std::string_view path) {
    size_t slash = path.find_last_of("/\\");
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string MapDisplayName(std::string_view path) { return RepairUtf8(MapFileName(path)); }

std::string MapVin(std::string_view pathOrName) {
    const std::string name = MapFileName(pathOrName);
    std::string field;
    auto isVin = [](const std::string& f) {
        return f.size() == 17 && std::all_of(f.begin(), f.end(), [](unsigned char c) { return std::isalnum(c); });
    };
    for (size_t i = 0; i <= name.size(); ++i) {
        const char c = i < name.size() ? name[i] : '-';
        if (c == '-' || c == '.' || c == '_') {
            if (isVin(field)) return UpperCaseAscii(field);
            field.clear();
        } else {
            field += c;
        }
    }
    return {};
}

bool SameCarMaps(std::string_view a, std::string_view b) { return MapVin(a) == MapVin(b); }

bool MapNameHas(std::string_view pathOrName, std::string_view marker) {
    return Pos(LowerCaseAscii(marker), LowerCaseAscii(MapFileName(pathOrName))) > 0;
}

ChannelMapKind MapKindOf(std::string_view pathOrName) {
    std::string name = LowerCaseAscii(MapFileName(pathOrName));
    if (StartsWith(name, "blockmap-")) return ChannelMapKind::Measuring;
    if (StartsWith(name, "adpmap-")) return ChannelMapKind::Adaptation;
    return ChannelMapKind::Other;
}

std::string Field(std::string_view line, int n) {
    if (n < 1) return {};
    size_t start = 0;
    for (int i = 1; i < n; ++i) {
        size_t comma = line.find(',', start);
        if (comma == std::string_view::npos) return {};
        start = comma + 1;
    }
    size_t end = line.find(',', start);
    if (end == std::string_view::npos) {
        // Field n is complete only when closed by a comma, except field 1 and
        // 2 which the rules cut "up to the first / second comma".
        return n <= 2 ? std::string(line.substr(start)) : std::string();
    }
    return std::string(line.substr(start, end - start));
}

std::string Field3(std::string_view line) {
    size_t c1 = line.find(',');
    if (c1 == std::string_view::npos) return {};
    size_t c2 = line.find(',', c1 + 1);
    if (c2 == std::string_view::npos) return {};
    size_t c3 = line.find(',', c2 + 1);
    if (c3 == std::string_view::npos) return {};
    return std::string(line.substr(c2 + 1, c3 - c2 - 1));
}

std::string Field3OrRest(std::string_view line) {
    size_t c1 = line.find(',');
    if (c1 == std::string_view::npos) return std::string(line);
    size_t c2 = line.find(',', c1 + 1);
    if (c2 == std::string_view::npos) return std::string(line.substr(c1 + 1));
    size_t c3 = line.find(',', c2 + 1);
    if (c3 == std::string_view::npos) return std::string(line.substr(c2 + 1));
    return std::string(line.substr(c2 + 1, c3 - c2 - 1));
}

bool IsHeaderLine(std::string_view line) { return !line.empty() && line[0] == ';'; }

bool IsDateLine(std::string_view line) { return Pos(";", line) > 0 && Pos(",202", line) > 0; }

std::string VariantName(std::string_view line) {
    if (!StartsWith(line, ";EV_")) return {};
    int comma = Pos(",", line);
    if (comma == 0) return CopyFrom(line, 2);
    return Copy(line, 2, comma - 2);
}

bool LineHasChannel(std::string_view line, std::string_view identifier) { return Pos(identifier, line) > 0; }

std::string MapValue(std::string_view line) { return StripChar(" ", Field3(line)); }

std::string MapRestValue(std::string_view line) { return StripChar(" ", Field3OrRest(line)); }

std::string MapValueDigits(std::string_view value) { return StripChar(" ", StripChar(".", value)); }

int32_t MapValueToInt(std::string_view value) { return DecimalStrToInt(MapValueDigits(value)); }

}  // namespace ostrevik
