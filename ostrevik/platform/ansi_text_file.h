#pragma once
// Line-oriented 8-bit text files as the rules read and write them.
//
// Reading: the bytes are taken as they are (no byte-order-mark detection); a
// line ends at LF, every CR is dropped, a byte 0x1A ends the file. Reading past
// the last line gives empty lines (ReadLine returns "" and Eof() stays true).
//
// Writing: Windows-1252 bytes, each line closed by CR LF. AtomicTextWriter writes
// to a temporary file beside the target and renames it only on Commit(), so a
// failed or abandoned write never leaves a half-written target. The temporary
// file gets a random name and is created exclusively, never through a file or
// link already standing there (the folder may be shared); the committed file
// keeps the permission bits of the file it replaces, and a new one gets the
// usual ones (0666 less the umask).
#include <cstdio>
#include <cstdint>
#include <filesystem>
#include <fstream>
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

// Reads a file a block at a time by the same rules, so a large file can be
// read in slices between which the window takes input again.
class AnsiLineStream {
public:
    // False when the file cannot be opened (a folder is no file).
    bool Open(const std::filesystem::path& path);
    // The next line without its line end; false past the last line.
    bool ReadLine(std::string& line);
    // How far the reading has come, in bytes of the file.
    uintmax_t Position() const { return bufferStart_ + pos_; }
    uintmax_t Size() const { return size_; }

private:
    bool Refill();

    std::ifstream in_;
    std::string buffer_;
    size_t pos_ = 0;          // the next line starts here in buffer_
    size_t searched_ = 0;     // buffer_ holds no LF between pos_ and here
    uintmax_t bufferStart_ = 0;
    uintmax_t size_ = 0;
    bool ended_ = false;      // the whole file, or all before a 0x1A, is in buffer_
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

    // Creates the temporary file; false when it cannot be created.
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
    int keptMode_ = -1;  // the replaced file's permission bits; -1 for a new file
    bool failed_ = false;
    bool committed_ = false;
};

// Writes lines (each closed by CR LF) atomically; false on failure.
bool WriteAnsiLinesAtomic(const std::filesystem::path& path, const std::vector<std::string>& lines);
// Appends text to a file (created when missing) in one write; false on failure.
bool AppendToFile(const std::filesystem::path& path, std::string_view text);
// Creates a folder of a fresh random name below `parent`, exclusively (never
// one that already stands there) and for this user only; "" on failure.
std::filesystem::path CreatePrivateFolder(const std::filesystem::path& parent, const std::string& prefix);
// Reads the whole file as bytes; false when it cannot be opened.
bool ReadFileBytes(const std::filesystem::path& path, std::string& bytes);

}  // namespace ostrevik
