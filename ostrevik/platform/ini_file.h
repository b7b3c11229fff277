#pragma once
// INI settings with the semantics the windows rely on: sections and keys are
// found ignoring ASCII case, a missing file or key gives the caller's default,
// an integer read that finds no number gives the default, values are kept as
// written (backslashes included, surrounding blanks trimmed). Writes go to
// memory; UpdateFile() writes the whole file atomically and reports failure.
#include <filesystem>
#include <string>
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

private:
    struct Entry {
        std::string key, value;
    };
    struct Section {
        std::string name;
        std::vector<Entry> entries;
        // Entry index by the key in upper case: a section of thousands of keys
        // is read and searched without comparing every key with every other.
        std::unordered_map<std::string, size_t> index;
        const Entry* Lookup(const std::string& key) const;
        void Append(const std::string& key, const std::string& value);
    };
    const Section* Find(const std::string& section) const;
    std::filesystem::path path_;
    std::vector<Section> sections_;
};

}  // namespace ostrevik
