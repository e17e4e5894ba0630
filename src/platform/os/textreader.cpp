// Streaming reading of Windows-1252 text files.
#include "platform/os/textreader.h"

#include "platform/os/bytemark.h"
#include "platform/os/codepage.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qv::os {

namespace {

// Bytes below 0x80 are the same in Windows-1252 and UTF-8, so such a line needs no conversion.
bool isAscii(const std::string& s) {
    for (unsigned char c : s)
        if (c >= 0x80) return false;
    return true;
}

} // namespace

bool TextReader::open(const std::string& path, std::string* error) {
    close();
    problem_ = OpenProblem::None;
    // O_NONBLOCK keeps the open from waiting for a writer when the path names a pipe; the type
    // check below then refuses it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        // Saved at once, since building the message may change errno.
        const int e = errno;
        problem_ = e == ENOENT || e == ENOTDIR ? OpenProblem::NotFound
                   : e == EACCES || e == EPERM ? OpenProblem::NoPermission
                   : e == EISDIR               ? OpenProblem::Folder
                                               : OpenProblem::Other;
        if (error) *error = "cannot open \"" + path + "\": " + std::strerror(e);
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        problem_ = S_ISDIR(st.st_mode) ? OpenProblem::Folder : OpenProblem::NotRegular;
        ::close(fd);
        if (error) *error = "\"" + path + "\" is no regular file";
        return false;
    }
    fd_ = fd;
    failed_ = false;
    atEnd_ = false;
    pos_ = len_ = consumed_ = 0;
    return true;
}

void TextReader::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    pos_ = len_ = 0;
    atEnd_ = true;
}

bool TextReader::fill() {
    if (pos_ < len_) return true;
    if (fd_ < 0 || atEnd_) return false;
    // Adding the used-up block before pos_ returns to 0 keeps position() steady: after a full
    // block of 65536 bytes it goes from 0 + 65536 to 65536 + 0.
    consumed_ += len_;
    pos_ = len_ = 0;
    for (;;) {
        const ssize_t n = ::read(fd_, buf_, sizeof buf_);
        if (n > 0) {
            len_ = static_cast<std::size_t>(n);
            // A UTF-8 byte order mark at the start of the file is passed over; positions still count it.
            if (consumed_ == 0 && WithoutUtf8Mark(std::string_view(buf_, len_)).size() < len_) pos_ = 3;
            return true;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) failed_ = true;
        // Set after an error too, so that later calls return false without reading again.
        atEnd_ = true;
        return false;
    }
}

bool TextReader::eof() {
    return !fill();
}

bool TextReader::readLine(std::string& line) {
    line.clear();
    raw_.clear();
    cut_ = false;
    if (!fill()) return false;
    for (;;) {
        const char* start = buf_ + pos_;
        const std::size_t avail = len_ - pos_;
        // The first line end: a CR is looked for only before the first LF, so each byte is looked at once.
        const char* end = static_cast<const char*>(std::memchr(start, '\n', avail));
        const std::size_t voorLf = end ? static_cast<std::size_t>(end - start) : avail;
        const void* cr = std::memchr(start, '\r', voorLf);
        if (cr != nullptr) end = static_cast<const char*>(cr);
        const std::size_t n = end ? static_cast<std::size_t>(end - start) : avail;
        // raw_ never grows beyond maxLine_, so the subtraction cannot wrap. With a limit of 5, 3
        // bytes held and 4 more found, 2 are appended and the line counts as cut, while pos_ still
        // passes all 4.
        if (n > maxLine_ - raw_.size()) cut_ = true;
        if (raw_.size() < maxLine_) raw_.append(start, std::min(n, maxLine_ - raw_.size()));
        pos_ += n;
        if (end == nullptr) {
            // The line goes on in the next block; at the end of the file, what was gathered is the
            // last line.
            if (!fill()) break;
            continue;
        }
        // Copied first, because fill() may overwrite the buffer that `end` points into when a CR
        // is the last byte of a block.
        const char c = *end;
        ++pos_;
        if (c == '\r' && fill() && buf_[pos_] == '\n') ++pos_;
        break;
    }
    if (isAscii(raw_))
        line.swap(raw_);
    else
        line = Cp1252ToUtf8(raw_);
    return true;
}

void TextReader::skipLine() {
    while (fill()) {
        const char c = buf_[pos_++];
        if (c == '\n') return;
        if (c == '\r') {
            if (fill() && buf_[pos_] == '\n') ++pos_;
            return;
        }
    }
}

void TextReader::readWord(std::string& word, std::size_t maxBytes) {
    word.clear();
    // Without the cast, bytes from 0x80 up would be negative where char is signed and pass for
    // blanks.
    while (fill() && static_cast<unsigned char>(buf_[pos_]) <= ' ')
        ++pos_;
    // The character that ends the word stays unread, so a skipLine() after the last word of a line
    // ends that line and not the next.
    while (fill() && static_cast<unsigned char>(buf_[pos_]) > ' ') {
        if (word.size() < maxBytes) word += buf_[pos_];
        ++pos_;
    }
}

} // namespace qv::os
