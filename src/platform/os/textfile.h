// Text files in the Windows-1252 code page with CR LF line ends, read and written as UTF-8 lines.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv::os {

// Splits code-page bytes into UTF-8 lines. A UTF-8 byte order mark at the start is left out. A line ends at CR LF, LF
// or a lone CR; a last line without an end counts, an end at the very end of the text adds no empty line.
std::vector<std::string> DecodeTextLines(std::string_view bytes);

// Joins UTF-8 lines into code-page bytes, each line followed by CR LF; characters the code page cannot hold
// become "?".
std::string EncodeTextLines(const std::vector<std::string>& lines);

// Reads a whole file as DecodeTextLines does. Nothing (and `error` filled when given) when the file cannot be
// opened or read, or is no regular file (a folder, pipe or device).
std::optional<std::vector<std::string>> ReadTextLines(const std::string& path, std::string* error = nullptr);

// Writes the lines as EncodeTextLines does, safely: into a new file in the same folder that then replaces the
// target, so a failed write leaves the previous file untouched. False (and `error` filled) on any failure.
bool WriteTextLines(const std::string& path, const std::vector<std::string>& lines, std::string* error = nullptr);

// A file written beside its target under a temporary name and renamed over it only when complete, so that a failed
// write leaves the target as it was. A symbolic link is followed to the file it names; a replaced file keeps its
// permissions; a target file that may not be written is refused, as writing it in place would fail. A successful
// commit also removes the temporary files of the same target that a process killed before its rename left behind.
class ReplacementFile {
public:
    ReplacementFile() = default;
    ~ReplacementFile() { abandon(); }
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    // Creates the new file for the target; false (and `error` filled) when that is impossible.
    bool open(const std::string& path, std::string* error = nullptr);
    // Appends all bytes; false (and `error` filled) on a write error.
    bool write(std::string_view bytes, std::string* error = nullptr);
    // Syncs and closes the new file and renames it over the target; on failure the new file is removed.
    bool commit(std::string* error = nullptr);
    // Closes and removes the new file, if any; errors are ignored.
    void abandon();

    bool isOpen() const { return fd_ >= 0; }
    // The file that is replaced (a symbolic link resolved).
    const std::string& target() const { return target_; }

private:
    std::string target_;
    std::string temp_;
    int fd_ = -1;
};

// The bytes of a whole regular file in one block of memory that is mapped in at once rather than page by page, for
// readers of large files: the block is the one copy of the file that they hold. Bytes that the file gains after it
// was opened are not read.
class FileBytes {
public:
    FileBytes() = default;
    ~FileBytes() { clear(); }
    FileBytes(const FileBytes&) = delete;
    FileBytes& operator=(const FileBytes&) = delete;

    // Reads the file, replacing what was held; false (and `error` filled) when it cannot be opened or read, or is no
    // regular file (a folder, pipe or device).
    bool read(const std::string& path, std::string* error = nullptr);
    std::string_view view() const { return {data_, size_}; }
    void clear();

private:
    char* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t mapped_ = 0;
};

// Reads or replaces (safely, as above) the raw bytes of a file.
std::optional<std::string> ReadFileBytes(const std::string& path, std::string* error = nullptr);
bool WriteFileBytes(const std::string& path, std::string_view bytes, std::string* error = nullptr);

} // namespace qv::os
