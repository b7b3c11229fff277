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

#include "platform/cp1252.h"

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

// A folder of this process's own under the temporary folder, emptied between inputs.
inline const std::filesystem::path& WorkFolder() {
    static const std::filesystem::path folder = [] {
        auto p = std::filesystem::temp_directory_path() / ("ostrevik-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(p);
        return p;
    }();
    return folder;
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

// Splits an input into two parts at the first "\n=====\n" (the second file of
// a reader that takes two); without the marker the second part is empty.
inline std::pair<std::string, std::string> SplitTwo(const std::string& bytes) {
    static const std::string kMarker = "\n=====\n";
    const size_t at = bytes.find(kMarker);
    if (at == std::string::npos) return {bytes, std::string()};
    return {bytes.substr(0, at), bytes.substr(at + kMarker.size())};
}

inline void CheckUtf8(std::string_view text, const char* what) { FUZZ_CHECK(ostrevik::IsValidUtf8(text), what); }

// Windows-1252 text must convert to valid display text.
inline void CheckAnsiShows(std::string_view ansi, const char* what) {
    CheckUtf8(ostrevik::Cp1252ToUtf8(ansi), what);
}

}  // namespace fuzz
