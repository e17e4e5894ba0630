// Text files in the Windows-1252 code page with CR LF line ends, read and written as UTF-8 lines.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv::os {

// Splits code-page bytes into UTF-8 lines. A line ends at CR LF, LF or a lone CR; a last line without an end
// counts, an end at the very end of the text adds no empty line.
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

// Reads or replaces (safely, as above) the raw bytes of a file.
std::optional<std::string> ReadFileBytes(const std::string& path, std::string* error = nullptr);
bool WriteFileBytes(const std::string& path, std::string_view bytes, std::string* error = nullptr);

} // namespace qv::os
