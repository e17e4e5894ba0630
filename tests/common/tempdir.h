// Temporary folder for tests: made unique under the system temp folder on construction, removed with all its
// contents on destruction.
#pragma once

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace qvtest {

class TempDir {
public:
    explicit TempDir(const std::string& prefix = "qv_test") {
        // mkdtemp replaces the trailing six X characters with a unique suffix.
        std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "_")).string() + std::string(6, 'X');
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot create temporary folder " + pattern + ": " + std::strerror(errno));
        path_ = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // The folder itself.
    const std::filesystem::path& path() const { return path_; }
    // Full path of an entry (file or sub folder) inside the folder, as text.
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

} // namespace qvtest
