// The running check text of the model file, its checksum, and the code-page text files written safely beside
// their target and read line by line.
#include "model/checkedlines.h"

#include "model/texthelpers.h"
#include "platform/os/bytemark.h"
#include "platform/os/codepage.h"
#include "platform/os/textfile.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>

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

[[noreturn]] void ThrowIo(const std::string& what, const std::string& path, int err) {
    throw EInOutError(what + " \"" + path + "\": " + std::strerror(err));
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

TextFileOut::TextFileOut(const std::string& path) : failAfter_(failAfterBytes.load()) {
    std::string error;
    if (!file_.open(path, &error)) throw EInOutError(error);
    buffer_.reserve(1 << 16);
}

TextFileOut::~TextFileOut() {
    Abandon();
}

void TextFileOut::WriteLine(const std::string& text) {
    if (!file_.isOpen()) throw EInOutError("file not open \"" + file_.target() + "\"");
    const size_t start = buffer_.size();
    buffer_ += IsAscii(text) ? text : os::Utf8ToCp1252(text);
    for (size_t i = start; i < buffer_.size(); ++i)
        if (buffer_[i] == '\r' || buffer_[i] == '\n') buffer_[i] = ' ';
    buffer_ += "\r\n";
    if (buffer_.size() >= (1 << 16)) Flush();
}

void TextFileOut::Flush() {
    std::string_view rest = buffer_;
    if (failAfter_ >= 0 && static_cast<long long>(rest.size()) > failAfter_ - written_) {
        // The test hook: write what still fits, then fail as a full disk would.
        rest = rest.substr(0, static_cast<size_t>(std::max(0LL, failAfter_ - written_)));
        std::string error;
        if (!file_.write(rest, &error)) throw EInOutError(error);
        written_ += static_cast<long long>(rest.size());
        ThrowIo("cannot write", file_.target(), ENOSPC);
    }
    std::string error;
    if (!file_.write(rest, &error)) throw EInOutError(error);
    written_ += static_cast<long long>(rest.size());
    buffer_.clear();
}

void TextFileOut::Commit() {
    if (!file_.isOpen()) throw EInOutError("file not open \"" + file_.target() + "\"");
    try {
        Flush();
        std::string error;
        if (!file_.commit(&error)) throw EInOutError(error);
    } catch (...) {
        Abandon();
        throw;
    }
}

void TextFileOut::Abandon() {
    file_.abandon();
    buffer_.clear();
}

// ---- input file -------------------------------------------------------------------------------------------------

namespace {

static_assert(std::endian::native == std::endian::little, "the line count reads words as little-endian");

// The high bit of every byte of w that equals the byte b (eight bytes at once).
inline uint64_t BytesEqualCheckedlines(uint64_t w, unsigned char b) {
    constexpr uint64_t low7 = 0x7F7F7F7F7F7F7F7Full;
    const uint64_t x = w ^ (0x0101010101010101ull * b);
    return ~(((x & low7) + low7) | x | low7);
}

// The lines of code-page bytes as os::DecodeTextLines splits them: each CR LF, LF or lone CR ends one, and a last
// line without an end counts.
size_t CountLinesCheckedlines(std::string_view bytes) {
    // Every LF and every CR ends a line, less the CR LF pairs, which end one line each; counted eight bytes at a
    // time, so that a large file is counted in a fraction of the time it takes to read it.
    const size_t size = bytes.size();
    size_t ends = 0;
    size_t pairs = 0;
    bool crBefore = false; // the byte before the current word is a CR
    size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        uint64_t w = 0;
        std::memcpy(&w, bytes.data() + i, 8);
        const uint64_t lf = BytesEqualCheckedlines(w, '\n');
        const uint64_t cr = BytesEqualCheckedlines(w, '\r');
        ends += static_cast<size_t>(__builtin_popcountll(lf | cr));
        // Byte k of the word is its k-th lowest byte (little-endian): a CR at k pairs with an LF at k + 1.
        pairs += static_cast<size_t>(__builtin_popcountll((cr << 8) & lf)) + ((crBefore && (lf & 0x80)) ? 1 : 0);
        crBefore = (cr >> 63) != 0;
    }
    for (; i < size; ++i) {
        const char c = bytes[i];
        ends += c == '\n' || c == '\r' ? 1 : 0;
        pairs += crBefore && c == '\n' ? 1 : 0;
        crBefore = c == '\r';
    }
    const char last = size > 0 ? bytes[size - 1] : '\n';
    return ends - pairs + (last == '\n' || last == '\r' ? 0 : 1);
}

} // namespace

TextFileIn::TextFileIn(const std::string& path) {
    std::string error;
    if (!file_.read(path, &error)) throw EInOutError(error);
    const os::ByteOrderMark mark = os::StartMark(file_.view());
    if (mark == os::ByteOrderMark::Utf16) throw EUtf16File("\"" + path + "\" is saved in UTF-16");
    if (mark == os::ByteOrderMark::Utf8) pos_ = 3;
    left_ = CountLinesCheckedlines(file_.view().substr(pos_));
}

TextFileIn::TextFileIn(std::vector<std::string> lines) : lines_(std::move(lines)), left_(lines_.size()) {}

std::string TextFileIn::ReadLine() {
    if (left_ == 0) return std::string();
    --left_;
    if (!lines_.empty()) return lines_[next_++];
    const std::string_view rest = file_.view().substr(pos_);
    size_t end = 0;
    while (end < rest.size() && rest[end] != '\r' && rest[end] != '\n')
        ++end;
    const std::string_view line = rest.substr(0, end);
    pos_ += end;
    if (end < rest.size()) {
        ++pos_;
        if (rest[end] == '\r' && end + 1 < rest.size() && rest[end + 1] == '\n') ++pos_;
    }
    for (const char c : line)
        if (static_cast<unsigned char>(c) >= 0x80) return os::Cp1252ToUtf8(line);
    return std::string(line);
}

} // namespace qv
