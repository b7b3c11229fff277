#include "ansi_text_file.h"

#include <fstream>
#include <random>
#include <system_error>

namespace ostrevik {

bool ReadFileBytes(const std::filesystem::path& path, std::string& bytes) {
    std::error_code ec;
    // Only a regular file: opening a named pipe or a device would wait for
    // a writer, or never end.
    if (!std::filesystem::is_regular_file(path, ec)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool AnsiTextReader::Open(const std::filesystem::path& path) {
    Close();
    std::string bytes;
    if (!ReadFileBytes(path, bytes)) return false;
    OpenText(std::move(bytes));
    return true;
}

void AnsiTextReader::OpenText(std::string bytes) {
    data_ = std::move(bytes);
    size_t eofMark = data_.find('\x1A');
    end_ = eofMark == std::string::npos ? data_.size() : eofMark;
    pos_ = 0;
    open_ = true;
}

void AnsiTextReader::Close() {
    data_.clear();
    data_.shrink_to_fit();
    pos_ = end_ = 0;
    open_ = false;
}

std::string AnsiTextReader::ReadLine() {
    if (pos_ >= end_) return {};
    size_t lf = data_.find('\n', pos_);
    if (lf == std::string::npos || lf > end_) lf = end_;
    std::string line;
    line.reserve(lf - pos_);
    for (size_t i = pos_; i < lf; ++i)
        if (data_[i] != '\r') line += data_[i];
    pos_ = lf < end_ ? lf + 1 : end_;
    return line;
}

std::vector<std::string> AnsiTextReader::ReadAllLines() {
    std::vector<std::string> lines;
    while (!Eof()) lines.push_back(ReadLine());
    return lines;
}

std::vector<std::string> SplitAnsiLines(std::string_view bytes) {
    AnsiTextReader r;
    r.OpenText(std::string(bytes));
    return r.ReadAllLines();
}

bool ReadAnsiLines(const std::filesystem::path& path, std::vector<std::string>& lines) {
    AnsiTextReader r;
    if (!r.Open(path)) return false;
    lines = r.ReadAllLines();
    return true;
}

AtomicTextWriter::AtomicTextWriter(std::filesystem::path target) : target_(std::move(target)) {}

AtomicTextWriter::~AtomicTextWriter() {
    if (file_) std::fclose(file_);
    if (!committed_ && !temp_.empty()) {
        std::error_code ec;
        std::filesystem::remove(temp_, ec);
    }
}

bool AtomicTextWriter::Open() {
    std::random_device rd;
    temp_ = target_;
    temp_ += ".tmp" + std::to_string(rd() % 100000);
    file_ = std::fopen(temp_.c_str(), "wb");
    if (!file_) {
        temp_.clear();
        return false;
    }
    return true;
}

void AtomicTextWriter::Write(std::string_view text) {
    if (!file_ || failed_) return;
    if (!text.empty() && std::fwrite(text.data(), 1, text.size(), file_) != text.size()) failed_ = true;
}

void AtomicTextWriter::WriteLine(std::string_view line) {
    Write(line);
    Write("\r\n");
}

bool AtomicTextWriter::Commit() {
    if (!file_) return false;
    bool ok = !failed_ && std::fflush(file_) == 0;
    ok = (std::fclose(file_) == 0) && ok;
    file_ = nullptr;
    if (!ok) return false;
    std::error_code ec;
    std::filesystem::rename(temp_, target_, ec);
    if (ec) return false;
    committed_ = true;
    return true;
}

bool WriteAnsiLinesAtomic(const std::filesystem::path& path, const std::vector<std::string>& lines) {
    AtomicTextWriter w(path);
    if (!w.Open()) return false;
    for (const auto& l : lines) w.WriteLine(l);
    return w.Commit();
}

bool AppendToFile(const std::filesystem::path& path, std::string_view text) {
    std::FILE* f = std::fopen(path.c_str(), "ab");
    if (!f) return false;
    bool ok = text.empty() || std::fwrite(text.data(), 1, text.size(), f) == text.size();
    ok = (std::fclose(f) == 0) && ok;
    return ok;
}

}  // namespace ostrevik
