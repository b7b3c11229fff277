#pragma once
// Line-oriented 8-bit text files as the rules read and write them.
//
// Reading: the bytes are taken as they are (no byte-order-mark detection); a
// line ends at LF, every CR is dropped, a byte 0x1A ends the file. Reading past
// the last line gives empty lines (ReadLine returns "" and Eof() stays true).
//
// Writing: Windows-1252 bytes, each line closed by CR LF. AtomicTextWriter writes
// to a temporary file beside the target and renames it only on Commit(), so a
// failed or abandoned write never leaves a half-written target.
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ostrevik {

class AnsiTextReader {
public:
    AnsiTextReader() = default;
    // Opens and reads the whole file; false when it cannot be opened.
    bool Open(const std::filesystem::path& path);
    // Reads lines from a text already in memory (tests, clipboard).
    void OpenText(std::string bytes);
    void Close();
    bool IsOpen() const { return open_; }
    bool Eof() const { return pos_ >= end_; }
    // The next line without its line end; "" past the end.
    std::string ReadLine();
    // Every remaining line.
    std::vector<std::string> ReadAllLines();

private:
    std::string data_;
    size_t pos_ = 0;
    size_t end_ = 0;
    bool open_ = false;
};

// All lines of a file; false when it cannot be opened.
bool ReadAnsiLines(const std::filesystem::path& path, std::vector<std::string>& lines);
// Splits bytes into lines by the reading rules above.
std::vector<std::string> SplitAnsiLines(std::string_view bytes);

class AtomicTextWriter {
public:
    explicit AtomicTextWriter(std::filesystem::path target);
    ~AtomicTextWriter();  // abandons (removes the temporary file) unless committed
    AtomicTextWriter(const AtomicTextWriter&) = delete;
    AtomicTextWriter& operator=(const AtomicTextWriter&) = delete;

    bool Open();
    void WriteLine(std::string_view line);  // adds CR LF
    void Write(std::string_view text);
    // Flushes, closes and renames over the target; false on any failure.
    bool Commit();
    const std::filesystem::path& Target() const { return target_; }

private:
    std::filesystem::path target_;
    std::filesystem::path temp_;
    std::FILE* file_ = nullptr;
    bool failed_ = false;
    bool committed_ = false;
};

// Writes lines (each closed by CR LF) atomically; false on failure.
bool WriteAnsiLinesAtomic(const std::filesystem::path& path, const std::vector<std::string>& lines);
// Appends text to a file (created when missing) in one write; false on failure.
bool AppendToFile(const std::filesystem::path& path, std::string_view text);
// Reads the whole file as bytes; false when it cannot be opened.
bool ReadFileBytes(const std::filesystem::path& path, std::string& bytes);

}  // namespace ostrevik
