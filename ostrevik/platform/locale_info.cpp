#include "locale_info.h"

#include <clocale>
#include <cstring>
#include <ctime>
#include <langinfo.h>
#include <locale.h>

namespace ostrevik {
namespace {
char g_override = '\0';
}

char UserDecimalSeparator() {
    if (g_override) return g_override;
    // The user's locale as the environment names it, independent of the
    // process's LC_NUMERIC (which stays "C" so number formatting is stable).
    static char cached = [] {
        char sep = '.';
        locale_t loc = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0));
        if (loc) {
            const char* s = nl_langinfo_l(RADIXCHAR, loc);
            if (s && std::strlen(s) == 1) sep = s[0];
            freelocale(loc);
        }
        return sep;
    }();
    return cached;
}

void SetUserDecimalSeparator(char separator) { g_override = separator; }

std::string FormatUserDate(const std::string& format, int year, int month, int day) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = 12;
    std::mktime(&t);  // fills in the weekday
    char buf[256] = {};
    locale_t loc = newlocale(LC_TIME_MASK, "", static_cast<locale_t>(0));
    size_t n = loc ? strftime_l(buf, sizeof buf, format.c_str(), &t, loc) : std::strftime(buf, sizeof buf, format.c_str(), &t);
    if (loc) freelocale(loc);
    return std::string(buf, n);
}
}  // namespace ostrevik
