// The running check text of the model file, its checksum, and the code-page text files written safely beside
// their target and read line by line.
#include "model/checkedlines.h"

#include "model/texthelpers.h"
#include "platform/os/codepage.h"
#include "platform/os/textfile.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qv {

std::string crctekst;

namespace {

constexpr std::array<uint32_t, 256> MakeCrcTable() {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t r = i;
        for (int k = 0; k < 8; ++k)
            r = (r & 1) ? (r >> 1) ^ 0xEDB88320u : r >> 1;
        t[i] = r;
    }
    return t;
}

constexpr std::array<uint32_t, 256> crcTable = MakeCrcTable();

inline uint32_t CrcStep(uint32_t r, uint32_t unit) {
    return crcTable[(r ^ (unit & 0xFFu)) & 0xFFu] ^ (r >> 8);
}

bool IsAscii(const std::string& s) {
    for (const char c : s)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

// The text as a line of the file holds it: line breaks become blanks, characters outside the code page "?".
std::string FileLineText(const std::string& s) {
    std::string t = s;
    for (char& c : t)
        if (c == '\r' || c == '\n') c = ' ';
    if (IsAscii(t)) return t;
    return os::Cp1252ToUtf8(os::Utf8ToCp1252(t));
}

std::atomic<long long> failAfterBytes{-1};
std::atomic<unsigned> tempCounter{0};

[[noreturn]] void ThrowIo(const std::string& what, const std::string& path, int err) {
    throw EInOutError(what + " \"" + path + "\": " + std::strerror(err));
}

// The file a path names after following symbolic links, so that replacing it keeps the link; the path itself when
// it is no link or cannot be resolved.
std::string ResolveTarget(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    char* real = ::realpath(path.c_str(), nullptr);
    if (!real) return path;
    std::string r = real;
    std::free(real);
    return r;
}

} // namespace

// ---- check text -----------------------------------------------------------------------------------------------

std::string CrcHexText(const std::string& s) {
    uint32_t r = 0;
    if (IsAscii(s)) {
        for (const char c : s)
            r = CrcStep(r, static_cast<unsigned char>(c));
    } else {
        size_t pos = 0;
        while (pos < s.size()) {
            const char32_t cp = os::DecodeUtf8(s, pos);
            if (cp >= 0x10000) {
                const uint32_t v = static_cast<uint32_t>(cp) - 0x10000;
                r = CrcStep(r, 0xD800 + (v >> 10));
                r = CrcStep(r, 0xDC00 + (v & 0x3FF));
            } else {
                r = CrcStep(r, static_cast<uint32_t>(cp));
            }
        }
    }
    static const char digits[] = "0123456789abcdef";
    std::string hex(8, '0');
    for (int i = 7; i >= 0; --i) {
        hex[static_cast<size_t>(i)] = digits[r & 0xF];
        r >>= 4;
    }
    return hex;
}

void AppendCheckText(const std::string& s) {
    crctekst += s;
    // A text of at most 500 bytes has at most 500 characters.
    if (crctekst.size() > 500 && CharLength(crctekst) > 500) crctekst = CrcHexText(crctekst);
}

void WriteLineChecked(TextFileOut& f, const std::string& s) {
    const std::string t = FileLineText(s);
    f.WriteLine(t);
    AppendCheckText(t);
}

void WriteIntChecked(TextFileOut& f, int n) {
    WriteLineChecked(f, std::to_string(n));
}

void ReadLineChecked(TextFileIn& f, std::string& s) {
    s = f.ReadLine();
    AppendCheckText(s);
}

void ReadIntChecked(TextFileIn& f, int& n) {
    std::string s;
    ReadLineChecked(f, s);
    n = ParseIntOrZero(s);
}

void ReadFloatChecked(TextFileIn& f, double& x) {
    std::string s;
    ReadLineChecked(f, s);
    x = ParseFloatOrZero(s);
}

// ---- output file ------------------------------------------------------------------------------------------------

void TextFileOut::SetFailAfterBytes(long long n) {
    failAfterBytes = n;
}

TextFileOut::TextFileOut(const std::string& path) : path_(ResolveTarget(path)), failAfter_(failAfterBytes.load()) {
    // A file that may not be written stays as it is, as writing it in place would have failed.
    struct stat st {};
    const bool replaces = ::stat(path_.c_str(), &st) == 0 && S_ISREG(st.st_mode);
    if (replaces && ::faccessat(AT_FDCWD, path_.c_str(), W_OK, AT_EACCESS) != 0) ThrowIo("cannot write", path_, errno);
    // The new file's name is the target's with a suffix, shortened so that a long name still leaves room for it.
    const size_t slash = path_.rfind('/');
    const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const std::string base = path_.substr(0, nameStart + std::min<size_t>(path_.size() - nameStart, 200));
    for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
        temp_ = base + ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(tempCounter++);
        fd_ = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ < 0 && errno != EEXIST) break;
    }
    if (fd_ < 0) ThrowIo("cannot create", temp_, errno);
    // A replaced file keeps its permissions.
    if (replaces) static_cast<void>(::fchmod(fd_, st.st_mode & 07777)); // the default mode serves as well
    buffer_.reserve(1 << 16);
}

TextFileOut::~TextFileOut() {
    Abandon();
}

void TextFileOut::WriteLine(const std::string& text) {
    if (fd_ < 0) throw EInOutError("file not open \"" + path_ + "\"");
    const size_t start = buffer_.size();
    buffer_ += IsAscii(text) ? text : os::Utf8ToCp1252(text);
    for (size_t i = start; i < buffer_.size(); ++i)
        if (buffer_[i] == '\r' || buffer_[i] == '\n') buffer_[i] = ' ';
    buffer_ += "\r\n";
    if (buffer_.size() >= (1 << 16)) Flush();
}

void TextFileOut::Flush() {
    size_t done = 0;
    while (done < buffer_.size()) {
        size_t chunk = buffer_.size() - done;
        if (failAfter_ >= 0) {
            const long long room = failAfter_ - written_;
            if (room <= 0) ThrowIo("cannot write", path_, ENOSPC);
            if (static_cast<long long>(chunk) > room) chunk = static_cast<size_t>(room);
        }
        const ssize_t n = ::write(fd_, buffer_.data() + done, chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            ThrowIo("cannot write", path_, errno);
        }
        done += static_cast<size_t>(n);
        written_ += n;
    }
    buffer_.clear();
}

void TextFileOut::Commit() {
    if (fd_ < 0) throw EInOutError("file not open \"" + path_ + "\"");
    try {
        Flush();
        if (::fsync(fd_) != 0) ThrowIo("cannot write", path_, errno);
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0) ThrowIo("cannot write", path_, errno);
        if (::rename(temp_.c_str(), path_.c_str()) != 0) ThrowIo("cannot replace", path_, errno);
    } catch (...) {
        Abandon();
        throw;
    }
    temp_.clear();
}

void TextFileOut::Abandon() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!temp_.empty()) {
        ::unlink(temp_.c_str());
        temp_.clear();
    }
    buffer_.clear();
}

// ---- input file -------------------------------------------------------------------------------------------------

TextFileIn::TextFileIn(const std::string& path) {
    std::string error;
    std::optional<std::vector<std::string>> lines = os::ReadTextLines(path, &error);
    if (!lines) throw EInOutError(error);
    lines_ = std::move(*lines);
}

TextFileIn::TextFileIn(std::vector<std::string> lines) : lines_(std::move(lines)) {}

std::string TextFileIn::ReadLine() {
    if (next_ >= lines_.size()) return std::string();
    return lines_[next_++];
}

} // namespace qv
