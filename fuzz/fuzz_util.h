#pragma once
// Helpers for the fuzz targets: each target checks what must always hold for
// its reader, not only that it does not crash. A broken invariant aborts with
// a message, which both libFuzzer and the replay report as a failure.
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <unistd.h>
#include <utility>
#include <vector>


#define FUZZ_CHECK(cond, what)                                                           \
    do {                                                                                 \
        if (!(cond)) {                                                                   \
            std::fprintf(stderr, "invariant broken: %s (%s:%d)\n", what, __FILE__, __LINE__); \
            std::abort();                                                                \
        }                                                                                \
    } while (0)

namespace fuzz {

inline std::string Bytes(const uint8_t* data, size_t size) {
    return size ? std::string(reinterpret_cast<const char*>(data), size) : std::string();
}

// A folder of this process's own under the temporary folder, emptied between
// inputs and removed when the process ends normally (scripts/fuzz.sh also
// points TMPDIR at a folder it removes, for runs that end on a finding).
class OwnFolder {
public:
    OwnFolder() : path_(std::filesystem::temp_directory_path() / ("ostrevik-fuzz-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(path_);
    }
    ~OwnFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    OwnFolder(const OwnFolder&) = delete;
    OwnFolder& operator=(const OwnFolder&) = delete;
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline const std::filesystem::path& WorkFolder() {
    static const OwnFolder folder;
    return folder.Path();
}

inline void ClearWorkFolder() {
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(WorkFolder(), ec))
        std::filesystem::remove_all(e.path(), ec);
}

inline std::filesystem::path WriteInput(const std::string& name, std::string_view bytes) {
    const auto path = WorkFolder() / name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
}

inline std::string ReadBack(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Splits an input at every `marker` ("\n=====\n" between the files of a
// reader that takes several); an input without it is one part.
inline std::vector<std::string> SplitAll(const std::string& bytes, const std::string& marker = "\n=====\n") {
    std::vector<std::string> parts;
    size_t from = 0;
    for (size_t at; (at = bytes.find(marker, from)) != std::string::npos; from = at + marker.size())
        parts.push_back(bytes.substr(from, at - from));
    parts.push_back(bytes.substr(from));
    return parts;
}

// The first two parts of SplitAll; the second is empty without the marker.
inline std::pair<std::string, std::string> SplitTwo(const std::string& bytes) {
    std::vector<std::string> parts = SplitAll(bytes);
    return {parts[0], parts.size() > 1 ? parts[1] : std::string()};
}

// A file as a user's folder brings it: its name and its bytes. In an input
// the name is the part before the first line break (a CR before it dropped),
// the content everything after it.
struct NamedFile {
    std::string name;
    std::string content;
};

// A name the file system takes: no folder separator, no NUL, at most 255
// bytes, never "", "." or ".." (then `fallback`).
inline std::string FileSystemName(std::string name, const std::string& fallback) {
    if (name.size() > 255) name.resize(255);
    for (char& c : name)
        if (c == '/' || c == '\0') c = '_';
    if (name.empty() || name == "." || name == "..") return fallback;
    return name;
}

inline NamedFile SplitName(const std::string& part, const std::string& fallback) {
    const size_t lf = part.find('\n');
    std::string name = part.substr(0, lf);
    if (!name.empty() && name.back() == '\r') name.pop_back();
    return {FileSystemName(std::move(name), fallback), lf == std::string::npos ? std::string() : part.substr(lf + 1)};
}

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
// The checks keep their own validator so they never trust the code they test.
inline bool IsUtf8(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        size_t n = 0;
        char32_t cp = 0, min = 0;
        if (c < 0x80) { ++i; continue; }
        if ((c & 0xE0) == 0xC0) { n = 1; cp = c & 0x1F; min = 0x80; }
        else if ((c & 0xF0) == 0xE0) { n = 2; cp = c & 0x0F; min = 0x800; }
        else if ((c & 0xF8) == 0xF0) { n = 3; cp = c & 0x07; min = 0x10000; }
        else return false;
        if (i + n >= s.size()) return false;
        for (size_t k = 1; k <= n; ++k) {
            const unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += n + 1;
    }
    return true;
}

inline void CheckUtf8(std::string_view text, const char* what) { FUZZ_CHECK(IsUtf8(text), what); }

}  // namespace fuzz
