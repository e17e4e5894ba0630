// Reading and safe writing of code-page text files.
#include "platform/os/textfile.h"

#include "platform/os/codepage.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qv::os {

namespace {

void setError(std::string* error, const std::string& what, const std::string& path, int err) {
    if (error) *error = what + " \"" + path + "\": " + std::strerror(err);
}

bool writeAll(int fd, std::string_view bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

std::atomic<unsigned> tempCounter{0};

} // namespace

std::vector<std::string> DecodeTextLines(std::string_view bytes) {
    std::vector<std::string> lines;
    size_t start = 0;
    const size_t n = bytes.size();
    for (size_t i = 0; i < n; ++i) {
        const char c = bytes[i];
        if (c != '\r' && c != '\n') continue;
        lines.push_back(Cp1252ToUtf8(bytes.substr(start, i - start)));
        if (c == '\r' && i + 1 < n && bytes[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < n) lines.push_back(Cp1252ToUtf8(bytes.substr(start)));
    return lines;
}

std::string EncodeTextLines(const std::vector<std::string>& lines) {
    std::string out;
    size_t total = 0;
    for (const std::string& l : lines)
        total += l.size() + 2;
    out.reserve(total);
    for (const std::string& l : lines) {
        out += Utf8ToCp1252(l);
        out += "\r\n";
    }
    return out;
}

std::optional<std::string> ReadFileBytes(const std::string& path, std::string* error) {
    // Opened without blocking, and only a regular file is read: a pipe or device could wait or run for ever.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        setError(error, "cannot open", path, errno);
        return std::nullopt;
    }
    struct stat st {};
    const bool statOk = ::fstat(fd, &st) == 0;
    if (!statOk || !S_ISREG(st.st_mode)) {
        const int err = !statOk ? errno : S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        ::close(fd);
        setError(error, "cannot read", path, err);
        return std::nullopt;
    }
    std::string data;
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int err = errno;
            ::close(fd);
            setError(error, "cannot read", path, err);
            return std::nullopt;
        }
        if (n == 0) break;
        data.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return data;
}

bool WriteFileBytes(const std::string& path, std::string_view bytes, std::string* error) {
    // A new file next to the target (same file system, so the rename is atomic), created with the usual mode.
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = path + ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(tempCounter++);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        setError(error, "cannot create", temp, errno);
        return false;
    }
    // Keep the permissions of a file that is replaced.
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
        static_cast<void>(::fchmod(fd, st.st_mode & 07777)); // on failure the default mode serves as well
    }
    if (!writeAll(fd, bytes) || ::fsync(fd) != 0) {
        const int err = errno;
        ::close(fd);
        ::unlink(temp.c_str());
        setError(error, "cannot write", path, err);
        return false;
    }
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        setError(error, "cannot write", path, err);
        return false;
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        setError(error, "cannot replace", path, err);
        return false;
    }
    return true;
}

std::optional<std::vector<std::string>> ReadTextLines(const std::string& path, std::string* error) {
    std::optional<std::string> bytes = ReadFileBytes(path, error);
    if (!bytes) return std::nullopt;
    return DecodeTextLines(*bytes);
}

bool WriteTextLines(const std::string& path, const std::vector<std::string>& lines, std::string* error) {
    return WriteFileBytes(path, EncodeTextLines(lines), error);
}

} // namespace qv::os
