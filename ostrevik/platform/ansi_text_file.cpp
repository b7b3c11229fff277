#include "ansi_text_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <fstream>
#include <random>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#ifdef _WIN32
#include <direct.h>
#include <share.h>
#include <io.h>
#else
#include <unistd.h>
#endif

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

bool AnsiLineStream::Open(const std::filesystem::path& path) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return false;
    in_ = std::ifstream(path, std::ios::binary);
    if (!in_) return false;
    const uintmax_t size = std::filesystem::file_size(path, ec);
    size_ = ec ? 0 : size;
    buffer_.clear();
    pos_ = searched_ = 0;
    bufferStart_ = 0;
    ended_ = false;
    return true;
}

bool AnsiLineStream::Refill() {
    if (ended_) return false;
    constexpr size_t kBlock = 1 << 20;
    bufferStart_ += pos_;
    buffer_.erase(0, pos_);
    searched_ -= pos_;
    pos_ = 0;
    const size_t old = buffer_.size();
    buffer_.resize(old + kBlock);
    in_.read(buffer_.data() + old, static_cast<std::streamsize>(kBlock));
    const size_t got = static_cast<size_t>(in_.gcount());
    buffer_.resize(old + got);
    const size_t eofMark = buffer_.find('\x1A', old);
    if (eofMark != std::string::npos) buffer_.resize(eofMark);
    if (got == 0 || eofMark != std::string::npos || !in_) ended_ = true;
    return true;
}

bool AnsiLineStream::ReadLine(std::string& line) {
    for (;;) {
        const size_t lf = buffer_.find('\n', searched_);
        if (lf != std::string::npos || (ended_ && pos_ < buffer_.size())) {
            const size_t end = lf != std::string::npos ? lf : buffer_.size();
            line.assign(buffer_, pos_, end - pos_);
            line.erase(std::remove(line.begin(), line.end(), '\r'), line.end());
            pos_ = searched_ = lf != std::string::npos ? lf + 1 : end;
            return true;
        }
        searched_ = buffer_.size();
        if (!Refill()) return false;
    }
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

namespace {

// A name part nobody can guess: the temporary files stand in folders other
// users may write into.
std::string RandomSuffix() {
    thread_local std::mt19937_64 generator{(static_cast<uint64_t>(std::random_device{}()) << 32) ^ std::random_device{}()};
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (uint64_t bits = generator(), i = 0; i < 16; ++i, bits >>= 4) out += digits[bits & 15];
    return out;
}

constexpr int kNameAttempts = 100;

// Creates the file only when nothing stands at the path, a symbolic link
// included; -1 with errno set otherwise.
int CreateExclusive(const std::filesystem::path& path, int mode) {
#ifdef _WIN32
    int fd = -1;
    const errno_t err = _wsopen_s(&fd, path.c_str(), _O_CREAT | _O_EXCL | _O_WRONLY | _O_BINARY | _O_NOINHERIT,
                                  _SH_DENYRW, _S_IREAD | _S_IWRITE);
    (void)mode;
    if (err != 0) errno = err;
    return fd;
#else
    return ::open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_NOFOLLOW | O_CLOEXEC, static_cast<mode_t>(mode));
#endif
}

// The permission bits of the regular file at the path (a link followed), -1
// when there is none.
int ExistingMode(const std::filesystem::path& path) {
#ifdef _WIN32
    (void)path;
    return -1;  // Windows keeps no permission bits to carry over
#else
    struct stat st;
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
    return static_cast<int>(st.st_mode & 0777);
#endif
}

std::FILE* OpenStream(int fd) {
#ifdef _WIN32
    return _fdopen(fd, "wb");
#else
    return ::fdopen(fd, "wb");
#endif
}

void CloseDescriptor(int fd) {
#ifdef _WIN32
    _close(fd);
#else
    ::close(fd);
#endif
}

}  // namespace

AtomicTextWriter::AtomicTextWriter(std::filesystem::path target) : target_(std::move(target)) {}

AtomicTextWriter::~AtomicTextWriter() {
    if (file_) std::fclose(file_);
    if (!committed_ && !temp_.empty()) {
        std::error_code ec;
        std::filesystem::remove(temp_, ec);
    }
}

bool AtomicTextWriter::Open() {
    if (file_) return false;
    keptMode_ = ExistingMode(target_);
    // Over an existing file the copy is private until it takes that file's
    // bits; a new file is made with the usual ones (the umask applies).
    const int createMode = keptMode_ >= 0 ? 0600 : 0666;
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        std::filesystem::path temp = target_;
        temp += ".tmp" + RandomSuffix();
        const int fd = CreateExclusive(temp, createMode);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return false;
        }
        file_ = OpenStream(fd);
        if (!file_) {
            CloseDescriptor(fd);
            std::error_code ec;
            std::filesystem::remove(temp, ec);
            return false;
        }
        temp_ = std::move(temp);
        return true;
    }
    return false;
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
#ifndef _WIN32
    // Where the bits cannot be set (a file system without them) the copy stays
    // private, which loses nothing.
    if (ok && keptMode_ >= 0) (void)::fchmod(::fileno(file_), static_cast<mode_t>(keptMode_));
#endif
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

std::filesystem::path CreatePrivateFolder(const std::filesystem::path& parent, const std::string& prefix) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const std::filesystem::path folder = parent / (prefix + RandomSuffix());
#ifdef _WIN32
        const int made = _wmkdir(folder.c_str());
#else
        const int made = ::mkdir(folder.c_str(), 0700);
#endif
        if (made == 0) return folder;
        if (errno != EEXIST) break;
    }
    return {};
}

bool AppendToFile(const std::filesystem::path& path, std::string_view text) {
    std::FILE* f = std::fopen(path.c_str(), "ab");
    if (!f) return false;
    bool ok = text.empty() || std::fwrite(text.data(), 1, text.size(), f) == text.size();
    ok = (std::fclose(f) == 0) && ok;
    return ok;
}

}  // namespace ostrevik
