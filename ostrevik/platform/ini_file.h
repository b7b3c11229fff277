#pragma once
// INI settings with the semantics the windows rely on: sections and keys are
// found ignoring ASCII case, a missing file or key gives the caller's default,
// an integer read that finds no number gives the default, values are kept as
// written (backslashes included, surrounding blanks trimmed). Writes go to
// memory; UpdateFile() writes the whole file atomically and reports failure.
//
// The file is the user's: it is read whole (a byte 0x1A included) in
// Windows-1252, in UTF-8 after a byte-order mark, or in UTF-16 after its
// mark, and written back in the same form with every line that was there
// (comments, blank lines, lines that are no key); only changed values' lines
// are rewritten and new keys added. The file keeps its permission bits; a
// new one is readable by its owner only.
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ostrevik {

class IniFile {
public:
    explicit IniFile(std::filesystem::path path);  // loads when the file exists

    std::string ReadString(const std::string& section, const std::string& key, const std::string& def) const;
    int ReadInteger(const std::string& section, const std::string& key, int def) const;
    bool ValueExists(const std::string& section, const std::string& key) const;
    void WriteString(const std::string& section, const std::string& key, const std::string& value);
    void WriteInteger(const std::string& section, const std::string& key, int value);
    // Writes the file; false when it could not be written.
    bool UpdateFile();
    const std::filesystem::path& Path() const { return path_; }
    // Keys of a section in file order.
    std::vector<std::string> SectionKeys(const std::string& section) const;
    // What UpdateFile() writes.
    std::string FileBytes() const;

private:
    static constexpr size_t kNoLine = static_cast<size_t>(-1);
    enum class Encoding { Ansi, Utf8WithMark, Utf16LE, Utf16BE };
    struct Entry {
        std::string key, value;  // value in Windows-1252
        size_t line;             // its line in the file; kNoLine for a new key
        bool changed;
    };
    struct Section {
        std::string name;
        size_t headerLine;  // kNoLine for a new section
        std::vector<Entry> entries;
        // Entry index by the key in upper case: a section of thousands of keys
        // is read and searched without comparing every key with every other.
        std::unordered_map<std::string, size_t> index;
        const Entry* Lookup(const std::string& key) const;
        void Append(const std::string& key, const std::string& value, size_t line);
    };
    const Section* Find(const std::string& section) const;
    std::string ToAnsiText(const std::string& fileText) const;
    std::string ToFileText(const std::string& ansi) const;
    std::filesystem::path path_;
    Encoding encoding_ = Encoding::Ansi;
    std::vector<std::string> lines_;  // the file's lines as read (its own text form)
    std::vector<Section> sections_;
};

// Replaces a settings file with these bytes through a temporary file that
// keeps the old file's permission bits and owner (0600 for a new file); in a
// folder that cannot take a temporary file, an existing file is rewritten in
// place. A symbolic link is followed. False when nothing could be written.
bool WriteSettingsFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace ostrevik
