/*
 * Reads an INI file into sections and entries while keeping its original lines, and writes it back
 * with as few changes as possible. The constructor picks the encoding by the byte order mark,
 * splits the lines and remembers the line each entry came from. Writes touch only the entries in
 * memory; UpdateFile builds the bytes from the lines plus the changed and new entries and replaces
 * the file. Values are held as Windows-1252 in memory and go back to the file's own encoding on
 * the way out.
 */
#include "ini_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <system_error>

#include "ansi_text_file.h"
#include "cp1252.h"
#include "pascal_text.h"

namespace ostrevik {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// UTF-16 text (after its mark) as UTF-8; an unpaired surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian) {
    std::string out;
    auto unit = [&](size_t i) -> char32_t {
        const auto a = static_cast<unsigned char>(bytes[i]), b = static_cast<unsigned char>(bytes[i + 1]);
        return bigEndian ? (a << 8 | b) : (b << 8 | a);
    };
    // An odd byte at the end is dropped.
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        char32_t cp = unit(i);
        if (cp >= 0xD800 && cp < 0xDC00 && i + 3 < bytes.size()) {
            const char32_t low = unit(i + 2);
            if (low >= 0xDC00 && low < 0xE000) {
                // Each half carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
                // U+1F600.
                cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            } else {
                // The second unit is not consumed; the next round reads it as a character of its
                // own.
                cp = 0xFFFD;
            }
        } else if (cp >= 0xD800 && cp < 0xE000) {
            cp = 0xFFFD;
        }
        AppendUtf8(out, cp);
    }
    return out;
}

std::string Utf8ToUtf16(std::string_view utf8, bool bigEndian) {
    std::string out;
    auto put = [&](char32_t u) {
        const char hi = static_cast<char>(u >> 8), lo = static_cast<char>(u & 0xFF);
        out += bigEndian ? hi : lo;
        out += bigEndian ? lo : hi;
    };
    for (char32_t cp : DecodeUtf8Lenient(utf8)) {
        if (cp >= 0x10000) {
            // The reverse of the pairing above: U+1F600 less 0x10000 is 0xF600, whose upper ten
            // bits give D83D and lower ten DE00.
            cp -= 0x10000;
            put(0xD800 + (cp >> 10));
            put(0xDC00 + (cp & 0x3FF));
        } else {
            put(cp);
        }
    }
    return out;
}

// Lines end at LF; the CR of CR LF is dropped. Every other byte, 0x1A
// included, belongs to its line: the file is read to its end.
std::vector<std::string> SplitLines(std::string_view text) {
    // A line break at the very end starts no further line, so "a\n" is one line and an empty text
    // none.
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.emplace_back(line);
        start = end + 1;
    }
    return lines;
}

// write may take only part of the bytes, so the loop sends the rest; a call broken by a signal is
// repeated. True only after fsync, when the data has reached the disk as well.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return ::fsync(fd) == 0;
}

}  // namespace

IniFile::IniFile(std::filesystem::path path) : path_(std::move(path)) {
    std::string bytes;
    // A file that cannot be read gives an empty set of sections, not an error; the defaults of the
    // Read methods then apply.
    if (!ReadFileBytes(path_, bytes)) return;
    std::string text;
    if (bytes.size() >= 3 && std::string_view(bytes).substr(0, 3) == kUtf8Mark) {
        encoding_ = Encoding::Utf8WithMark;
        text = bytes.substr(3);
    } else if (bytes.size() >= 2 && bytes[0] == '\xFF' && bytes[1] == '\xFE') {
        encoding_ = Encoding::Utf16LE;
        text = Utf16ToUtf8(std::string_view(bytes).substr(2), false);
    } else if (bytes.size() >= 2 && bytes[0] == '\xFE' && bytes[1] == '\xFF') {
        encoding_ = Encoding::Utf16BE;
        text = Utf16ToUtf8(std::string_view(bytes).substr(2), true);
    } else {
        text = std::move(bytes);
    }
    // For a file with a mark these lines are UTF-8, which is why FileBytes can mix them with
    // ToFileText results and encode them all at the end.
    lines_ = SplitLines(text);
    Section* current = nullptr;
    for (size_t n = 0; n < lines_.size(); ++n) {
        std::string line = Trim(lines_[n]);
        if (line.empty() || line[0] == ';') continue;
        if (line.front() == '[') {
            size_t close = line.find(']');
            if (close == std::string::npos) continue;  // malformed header: kept, not read
            sections_.push_back({Trim(line.substr(1, close - 1)), n, {}, {}});
            // Taken anew after each push_back, which may move the sections and leave an older
            // pointer dangling.
            current = &sections_.back();
            continue;
        }
        // Split at the first "=": "a=b=c" is key a with value b=c. Lines before the first section
        // are kept but not read.
        size_t eq = line.find('=');
        if (eq == std::string::npos || current == nullptr) continue;
        std::string key = Trim(line.substr(0, eq));
        if (key.empty()) continue;
        std::string value = Trim(line.substr(eq + 1));
        // The first occurrence wins, as Windows reads it.
        if (!current->Lookup(key)) current->Append(key, ToAnsiText(value), n);
    }
}

// Characters outside the code page become "?" in memory. The file's own line keeps them unless the
// value is changed.
std::string IniFile::ToAnsiText(const std::string& fileText) const {
    return encoding_ == Encoding::Ansi ? fileText : Utf8ToCp1252(fileText);
}

std::string IniFile::ToFileText(const std::string& ansi) const {
    return encoding_ == Encoding::Ansi ? ansi : Cp1252ToUtf8(ansi);
}

// Ignores ASCII case by looking up the upper-case form. The pointer holds until the next Append,
// which may move the entries.
const IniFile::Entry* IniFile::Section::Lookup(const std::string& key) const {
    auto it = index.find(UpperCaseAscii(key));
    return it == index.end() ? nullptr : &entries[it->second];
}

void IniFile::Section::Append(const std::string& key, const std::string& value, size_t line) {
    // Must come before the push_back: the size is then the position the new entry will get.
    index.emplace(UpperCaseAscii(key), entries.size());
    entries.push_back({key, value, line, false});
}

// With two sections of the same name, the first one answers.
const IniFile::Section* IniFile::Find(const std::string& section) const {
    for (const auto& s : sections_)
        if (SameTextAscii(s.name, section)) return &s;
    return nullptr;
}

std::string IniFile::ReadString(const std::string& section, const std::string& key, const std::string& def) const {
    if (const Section* s = Find(section))
        if (const Entry* e = s->Lookup(key)) return e->value;
    return def;
}

int IniFile::ReadInteger(const std::string& section, const std::string& key, int def) const {
    // A missing key and an empty value both give the default, whereas ValueExists is true for the
    // empty value.
    std::string v = ReadString(section, key, "");
    if (v.empty()) return def;
    return StrToIntDef(v, def);
}

bool IniFile::ValueExists(const std::string& section, const std::string& key) const {
    if (const Section* s = Find(section)) return s->Lookup(key) != nullptr;
    return false;
}

void IniFile::WriteString(const std::string& section, const std::string& key, const std::string& value) {
    Section* s = const_cast<Section*>(Find(section));
    if (!s) {
        // kNoLine marks what the file does not have yet; FileBytes puts such a section at the end.
        sections_.push_back({section, kNoLine, {}, {}});
        s = &sections_.back();
    }
    if (const Entry* e = s->Lookup(key)) {
        auto* entry = const_cast<Entry*>(e);
        // Writing the same value again leaves `changed` unset, so the line keeps its spacing as
        // the user typed it.
        if (entry->value != value) {
            entry->value = value;
            entry->changed = true;
        }
        return;
    }
    s->Append(key, value, kNoLine);
}

void IniFile::WriteInteger(const std::string& section, const std::string& key, int value) {
    WriteString(section, key, std::to_string(value));
}

std::vector<std::string> IniFile::SectionKeys(const std::string& section) const {
    std::vector<std::string> keys;
    if (const Section* s = Find(section))
        for (const auto& e : s->entries) keys.push_back(e.key);
    return keys;
}

std::string IniFile::FileBytes() const {
    // Every line of the file stays as the user wrote it (comments, blank
    // lines, lines that are no key); only a changed value's line is rewritten,
    // and a new key goes after the last key of its section.
    std::vector<std::string> lines = lines_;
    std::map<size_t, std::vector<std::string>> after;  // by the line they follow
    std::vector<std::string> tail;
    for (const Section& s : sections_) {
        size_t last = s.headerLine;
        for (const Entry& e : s.entries)
            if (e.line != kNoLine && (last == kNoLine || e.line > last)) last = e.line;
        std::vector<std::string> added;
        for (const Entry& e : s.entries) {
            const std::string text = ToFileText(e.key + "=" + e.value);
            if (e.line == kNoLine)
                added.push_back(text);
            else if (e.changed)
                lines[e.line] = text;
        }
        if (s.headerLine == kNoLine) {
            // A blank line sets a new section apart, except at the start of an empty file.
            if (!tail.empty() || !lines.empty()) tail.push_back("");
            tail.push_back(ToFileText("[" + s.name + "]"));
            tail.insert(tail.end(), added.begin(), added.end());
        } else if (!added.empty()) {
            auto& slot = after[last];
            slot.insert(slot.end(), added.begin(), added.end());
        }
    }
    std::string text;
    for (size_t n = 0; n < lines.size(); ++n) {
        // Every line gets CR LF, including those that ended in a bare LF and a last line that had
        // no break.
        text += lines[n] + "\r\n";
        if (auto it = after.find(n); it != after.end())
            for (const std::string& l : it->second) text += l + "\r\n";
    }
    for (const std::string& l : tail) text += l + "\r\n";
    switch (encoding_) {
        case Encoding::Ansi: return text;
        case Encoding::Utf8WithMark: return std::string(kUtf8Mark) + text;
        case Encoding::Utf16LE: return "\xFF\xFE" + Utf8ToUtf16(text, false);
        case Encoding::Utf16BE: return "\xFE\xFF" + Utf8ToUtf16(text, true);
    }
    return text;
}

bool IniFile::UpdateFile() { return WriteSettingsFile(path_, FileBytes()); }

// Replaces the file by way of a temporary one, so that a failure before the rename leaves the old
// settings whole. Only regular files are written; false means the write did not complete.
bool WriteSettingsFile(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code ec;
    // A link to the settings is followed: the file it names is rewritten.
    fs::path target = path;
    // A rename onto the link itself would replace the link and leave the file it names unchanged.
    if (fs::is_symlink(path, ec)) {
        fs::path resolved = fs::weakly_canonical(path, ec);
        if (!ec) target = resolved;
    }
    struct stat old {};
    const bool existed = ::stat(target.c_str(), &old) == 0;
    if (existed && !S_ISREG(old.st_mode)) return false;
    // The file may hold a password: a new one is for its owner only, an
    // existing one keeps its permission bits.
    const mode_t mode = existed ? (old.st_mode & 07777) : 0600;

    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    // The temporary file lies in the same folder because rename cannot cross file systems.
    std::string temp = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(temp.data());
    if (fd >= 0) {
        bool ok = ::fchmod(fd, mode) == 0;
        // The renamed file would otherwise belong to whoever runs the program. The result is
        // ignored, since an ordinary user may often not give files away.
        if (ok && existed && (old.st_uid != ::geteuid() || old.st_gid != ::getegid()))
            (void)!::fchown(fd, old.st_uid, old.st_gid);
        ok = ok && WriteAll(fd, bytes);
        // close comes first in the expression so that it runs even after an earlier failure.
        ok = ::close(fd) == 0 && ok;
        if (ok && ::rename(temp.c_str(), target.c_str()) == 0) return true;
        ::unlink(temp.c_str());
        return false;
    }
    // A folder the program may not write into, holding a settings file it
    // may write: the file is rewritten in place.
    if (!existed) return false;
    // O_TRUNC empties the file before the new bytes go in, so unlike the rename this way can leave
    // a partial file when the write fails.
    const int in = ::open(target.c_str(), O_WRONLY | O_TRUNC | O_NOFOLLOW | O_CLOEXEC);
    if (in < 0) return false;
    const bool ok = WriteAll(in, bytes);
    return ::close(in) == 0 && ok;
}

}  // namespace ostrevik
