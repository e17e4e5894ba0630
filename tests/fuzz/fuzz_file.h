// A file of the fuzz target's own that holds the current input, for readers that take a path: made once, unlinked at
// once (it lives on through its descriptor, reached as /proc/self/fd/N), rewritten for every input.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/os/folders.h"

namespace qvfuzz {

class InputFile {
public:
    // `prefix` names the file in the temporary folder while it is made.
    void Open(const std::string& prefix) {
        std::string naam = (std::filesystem::path(qv::os::tempFolder()) / (prefix + "_XXXXXX")).string();
        fd_ = ::mkstemp(naam.data());
        if (fd_ < 0) std::abort();
        ::unlink(naam.c_str());
        path_ = "/proc/self/fd/" + std::to_string(fd_);
    }
    // The file holds exactly these bytes afterwards.
    void Write(const std::uint8_t* data, std::size_t size) const {
        if (::ftruncate(fd_, 0) != 0) std::abort();
        for (std::size_t gedaan = 0; gedaan < size;) {
            const ssize_t n = ::pwrite(fd_, data + gedaan, size - gedaan, static_cast<off_t>(gedaan));
            if (n <= 0) std::abort();
            gedaan += static_cast<std::size_t>(n);
        }
    }
    const std::string& path() const { return path_; }

private:
    int fd_ = -1;
    std::string path_;
};

} // namespace qvfuzz
