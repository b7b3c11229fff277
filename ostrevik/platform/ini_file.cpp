#include "ini_file.h"

#include "ansi_text_file.h"
#include "pascal_text.h"

namespace ostrevik {

IniFile::IniFile(std::filesystem::path path) : path_(std::move(path)) {
    std::vector<std::string> lines;
    if (!ReadAnsiLines(path_, lines)) return;
    Section* current = nullptr;
    for (const auto& raw : lines) {
        std::string line = Trim(raw);
        if (line.empty() || line[0] == ';') continue;
        if (line.front() == '[') {
            size_t close = line.find(']');
            if (close == std::string::npos) continue;  // malformed header: ignore the line
            sections_.push_back({Trim(line.substr(1, close - 1)), {}, {}});
            current = &sections_.back();
            continue;
        }
        size_t eq = line.find('=');
        if (eq == std::string::npos || current == nullptr) continue;
        std::string key = Trim(line.substr(0, eq));
        if (key.empty()) continue;
        std::string value = Trim(line.substr(eq + 1));
        // The first occurrence wins, as Windows reads it.
        if (!current->Lookup(key)) current->Append(key, value);
    }
}

const IniFile::Entry* IniFile::Section::Lookup(const std::string& key) const {
    auto it = index.find(UpperCaseAscii(key));
    return it == index.end() ? nullptr : &entries[it->second];
}

void IniFile::Section::Append(const std::string& key, const std::string& value) {
    index.emplace(UpperCaseAscii(key), entries.size());
    entries.push_back({key, value});
}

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
        sections_.push_back({section, {}, {}});
        s = &sections_.back();
    }
    if (const Entry* e = s->Lookup(key)) {
        const_cast<Entry*>(e)->value = value;
        return;
    }
    s->Append(key, value);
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

bool IniFile::UpdateFile() {
    std::vector<std::string> lines;
    for (const auto& s : sections_) {
        lines.push_back("[" + s.name + "]");
        for (const auto& e : s.entries) lines.push_back(e.key + "=" + e.value);
        lines.push_back("");
    }
    return WriteAnsiLinesAtomic(path_, lines);
}

}  // namespace ostrevik
