#include "drumelt_text.h"

#include <wx/convauto.h>
#include <wx/filename.h>

#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

namespace drumelt {

namespace fs = std::filesystem;

fs::path ToPath(const wxString& path) {
    const wxScopedCharBuffer utf8 = path.utf8_str();
    return fs::path(std::u8string(reinterpret_cast<const char8_t*>(utf8.data()), utf8.length()));
}

wxString FromPath(const fs::path& path) {
    const std::u8string utf8 = path.u8string();
    return wxString::FromUTF8(reinterpret_cast<const char*>(utf8.data()), utf8.size());
}

bool IsAbsolutePath(const wxString& path) { return !path.empty() && ToPath(path).is_absolute(); }

wxString PathSeparator() { return wxString(wxFileName::GetPathSeparator()); }

namespace {

wxString Decode(const char* data, size_t size) {
    if (size == 0) return wxString();
    // A fresh converter per file: it settles on one encoding for the whole text.
    wxConvAuto conv(wxFONTENCODING_ISO8859_1);
    size_t outLen = 0;
    const wxWCharBuffer wide = conv.cMB2WC(data, size, &outLen);
    if (wide.data()) return wxString(wide.data(), outLen);
    // A byte-order mark followed by bytes that do not fit it: keep every byte.
    wxString latin1;
    latin1.reserve(size);
    for (size_t i = 0; i < size; ++i) latin1 += wxUniChar(static_cast<unsigned char>(data[i]));
    return latin1;
}

}  // namespace

Lines DecodeLines(const char* data, size_t size) {
    const wxString text = Decode(data, size);
    Lines lines;
    const size_t n = text.length();
    const wxStringCharType* p = text.wx_str();
    size_t start = 0;
    for (size_t i = 0; i < n; ++i) {
        const wxStringCharType c = p[i];
        if (c == '\n' || c == '\r') {
            lines.emplace_back(p + start, i - start);
            if (c == '\r' && i + 1 < n && p[i + 1] == '\n') ++i;
            start = i + 1;
        }
    }
    if (start < n) lines.emplace_back(p + start, n - start);
    return lines;
}

Lines ReadTextLines(const wxString& path) {
    std::error_code ec;
    const fs::path p = ToPath(path);
    if (!IsAbsolutePath(path) || !fs::is_regular_file(p, ec)) return {};
    std::ifstream in(p, std::ios::binary);
    if (!in) return {};
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return DecodeLines(bytes.data(), bytes.size());
}

std::vector<wxString> WhiteSpaceSplit(const wxString& text) {
    std::vector<wxString> tokens;
    const size_t n = text.length();
    const wxStringCharType* p = text.wx_str();
    auto blank = [](wxStringCharType c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    size_t i = 0;
    while (i < n) {
        while (i < n && blank(p[i])) ++i;
        const size_t start = i;
        while (i < n && !blank(p[i])) ++i;
        if (i > start) tokens.emplace_back(p + start, i - start);
    }
    return tokens;
}

std::vector<wxString> DelimiterSplit(const wxString& text, wxUniChar delimiter) {
    std::vector<wxString> fields;
    if (text.empty()) return fields;
    const size_t last = text.find_last_not_of(delimiter);
    if (last == wxString::npos) {
        fields.emplace_back();
        return fields;
    }
    size_t start = 0;
    for (;;) {
        const size_t at = text.find(delimiter, start);
        if (at == wxString::npos || at > last) {
            fields.push_back(text.substr(start, last + 1 - start));
            return fields;
        }
        fields.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

wxString FieldAt(const std::vector<wxString>& fields, size_t n) {
    return n >= 1 && n <= fields.size() ? fields[n - 1] : wxString();
}

bool WriteUtf8File(const wxString& path, const wxString& text) {
    const fs::path target = ToPath(path);
    fs::path temp = target;
    temp += ".tmp";
    const wxScopedCharBuffer utf8 = text.utf8_str();
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(utf8.data(), static_cast<std::streamsize>(utf8.length()));
        out.close();
        if (!out) {
            std::error_code ec;
            fs::remove(temp, ec);
            return false;
        }
    }
    std::error_code ec;
    fs::rename(temp, target, ec);
    if (ec) {
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace drumelt
