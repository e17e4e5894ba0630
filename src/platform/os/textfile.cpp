// Reading and safe writing of code-page text files.
#include "platform/os/textfile.h"

#include "platform/os/bytemark.h"
#include "platform/os/codepage.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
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
    bytes = WithoutUtf8Mark(bytes);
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

// Opens a file for reading, without blocking, and only a regular file: a pipe or device could wait or run for ever.
// The descriptor with the file's size, or -1 with the error set.
static int OpenRegularFileTextfile(const std::string& path, std::string* error, std::size_t& size) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        setError(error, "cannot open", path, errno);
        return -1;
    }
    struct stat st {};
    const bool statOk = ::fstat(fd, &st) == 0;
    if (!statOk || !S_ISREG(st.st_mode)) {
        const int err = !statOk ? errno : S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        ::close(fd);
        setError(error, "cannot read", path, err);
        return -1;
    }
    size = st.st_size > 0 ? static_cast<std::size_t>(st.st_size) : 0;
    return fd;
}

std::optional<std::string> ReadFileBytes(const std::string& path, std::string* error) {
    std::size_t size = 0;
    const int fd = OpenRegularFileTextfile(path, error, size);
    if (fd < 0) return std::nullopt;
    // Read straight into a buffer of the size known beforehand, so that a large file is neither copied while it
    // grows nor copied twice; a file that grows meanwhile, or reports no size, goes on in blocks.
    std::string data(size, '\0');
    size_t filled = 0;
    char buf[65536];
    for (;;) {
        const bool inData = filled < data.size();
        const ssize_t n = inData ? ::read(fd, data.data() + filled, data.size() - filled) : ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int err = errno;
            ::close(fd);
            setError(error, "cannot read", path, err);
            return std::nullopt;
        }
        if (n == 0) break;
        if (!inData) data.append(buf, static_cast<size_t>(n));
        filled += static_cast<size_t>(n);
    }
    data.resize(filled);
    ::close(fd);
    return data;
}

void FileBytes::clear() {
    if (mapped_ > 0) ::munmap(data_, mapped_);
    data_ = nullptr;
    size_ = mapped_ = 0;
}

bool FileBytes::read(const std::string& path, std::string* error) {
    clear();
    std::size_t size = 0;
    const int fd = OpenRegularFileTextfile(path, error, size);
    if (fd < 0) return false;
    if (size > 0) {
        // Populated in one go: faulting in a large block page by page costs more than reading the file.
        void* block = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
        if (block == MAP_FAILED) {
            const int err = errno;
            ::close(fd);
            setError(error, "cannot read", path, err);
            return false;
        }
        data_ = static_cast<char*>(block);
        mapped_ = size;
    }
    while (size_ < mapped_) {
        const ssize_t n = ::read(fd, data_ + size_, mapped_ - size_);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int err = errno;
            ::close(fd);
            clear();
            setError(error, "cannot read", path, err);
            return false;
        }
        if (n == 0) break;
        size_ += static_cast<std::size_t>(n);
    }
    ::close(fd);
    return true;
}

// The file a path names, a symbolic link resolved, so that the link itself stays as it is.
std::string ResolveTarget(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    char* real = ::realpath(path.c_str(), nullptr);
    if (!real) return path;
    std::string r = real;
    std::free(real);
    return r;
}

namespace {

// Temporary files of the same target that an earlier save left behind when its process ended between writing and
// renaming: "<name>.tmp<pid>_<n>", regular files whose process no longer runs. Our own process's are left alone.
void RemoveStaleTemporaries(const std::string& target) {
    const size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : target.substr(0, slash));
    const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const std::string prefix = target.substr(nameStart, std::min<size_t>(target.size() - nameStart, 200)) + ".tmp";
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    const auto digits = [](std::string_view s, size_t& pos) {
        const size_t begin = pos;
        while (pos < s.size() && pos - begin < 10 && s[pos] >= '0' && s[pos] <= '9')
            ++pos;
        return pos > begin;
    };
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name(entry->d_name);
        if (name.size() <= prefix.size() || name.substr(0, prefix.size()) != prefix) continue;
        size_t pos = prefix.size();
        const size_t pidStart = pos;
        if (!digits(name, pos) || pos >= name.size() || name[pos] != '_') continue;
        const long pid = std::strtol(std::string(name.substr(pidStart, pos - pidStart)).c_str(), nullptr, 10);
        ++pos;
        if (!digits(name, pos) || pos != name.size()) continue;
        if (pid <= 0 || pid == ::getpid()) continue;
        if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue; // its writer may still run
        struct stat st {};
        if (::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) continue;
        static_cast<void>(::unlinkat(::dirfd(dir), entry->d_name, 0));
    }
    ::closedir(dir);
}

} // namespace

bool ReplacementFile::open(const std::string& path, std::string* error) {
    abandon();
    target_ = ResolveTarget(path);
    struct stat st {};
    const bool replaces = ::stat(target_.c_str(), &st) == 0 && S_ISREG(st.st_mode);
    if (replaces && ::faccessat(AT_FDCWD, target_.c_str(), W_OK, AT_EACCESS) != 0) {
        setError(error, "cannot write", target_, errno);
        return false;
    }
    // The new file's name is the target's with a suffix, shortened so that a long name still leaves room for it;
    // the same folder keeps the rename atomic.
    const size_t slash = target_.rfind('/');
    const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const std::string base = target_.substr(0, nameStart + std::min<size_t>(target_.size() - nameStart, 200));
    std::string temp;
    for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
        temp = base + ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(tempCounter++);
        fd_ = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ < 0 && errno != EEXIST) break;
    }
    if (fd_ < 0) {
        setError(error, "cannot create", temp, errno);
        return false;
    }
    temp_ = temp;
    if (replaces) static_cast<void>(::fchmod(fd_, st.st_mode & 07777)); // on failure the default mode serves as well
    return true;
}

bool ReplacementFile::write(std::string_view bytes, std::string* error) {
    if (fd_ < 0) {
        setError(error, "cannot write", target_, EBADF);
        return false;
    }
    if (writeAll(fd_, bytes)) return true;
    setError(error, "cannot write", target_, errno);
    return false;
}

bool ReplacementFile::commit(std::string* error) {
    if (fd_ < 0) {
        setError(error, "cannot write", target_, EBADF);
        return false;
    }
    const int fd = fd_;
    fd_ = -1;
    const char* what = "cannot write";
    bool ok = ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (ok) {
        what = "cannot replace";
        ok = ::rename(temp_.c_str(), target_.c_str()) == 0;
    }
    if (!ok) {
        setError(error, what, target_, errno);
        abandon();
        return false;
    }
    temp_.clear();
    RemoveStaleTemporaries(target_);
    return true;
}

void ReplacementFile::abandon() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!temp_.empty()) {
        ::unlink(temp_.c_str());
        temp_.clear();
    }
}

bool WriteFileBytes(const std::string& path, std::string_view bytes, std::string* error) {
    ReplacementFile file;
    return file.open(path, error) && file.write(bytes, error) && file.commit(error);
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
