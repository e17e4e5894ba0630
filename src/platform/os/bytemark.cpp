// Byte order marks at the start of text files.
#include "platform/os/bytemark.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qv::os {

// substr cuts off at the end of the bytes, so input shorter than a mark, empty input included,
// simply compares unequal and gives None.
ByteOrderMark StartMark(std::string_view bytes) {
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") return ByteOrderMark::Utf8;
    if (bytes.substr(0, 2) == "\xFF\xFE" || bytes.substr(0, 2) == "\xFE\xFF") return ByteOrderMark::Utf16;
    return ByteOrderMark::None;
}

std::string_view WithoutUtf8Mark(std::string_view bytes) {
    if (StartMark(bytes) == ByteOrderMark::Utf8) bytes.remove_prefix(3);
    return bytes;
}

bool IsUtf16File(const std::string& path) {
    // Without blocking: a pipe or device must not make the check wait.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return false;
    struct stat st {};
    char begin[2] = {};
    // Stays -1 when the file is not a regular one, which makes the result false without reading
    // from it.
    ssize_t n = -1;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        // A signal can interrupt the read before any byte arrives; that is no failure, so it is
        // tried again.
        do {
            n = ::read(fd, begin, sizeof begin);
        } while (n < 0 && errno == EINTR);
    }
    ::close(fd);
    // A file of one byte gives n == 1 and so has no mark.
    return n == 2 && StartMark(std::string_view(begin, 2)) == ByteOrderMark::Utf16;
}

std::string Utf16Message(const std::string& name) {
    return name + " is in UTF-16 opgeslagen; sla het op als ANSI of UTF-8";
}

} // namespace qv::os
