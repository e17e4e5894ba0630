// Byte order marks at the start of text files: every text reader skips a UTF-8 mark, and refuses a file that a
// UTF-16 mark shows to be saved in UTF-16, with a message that names the file.
#pragma once

#include <string>
#include <string_view>

namespace qv::os {

enum class ByteOrderMark { None, Utf8, Utf16 };

// The mark the bytes start with: EF BB BF is UTF-8, FF FE or FE FF UTF-16.
ByteOrderMark StartMark(std::string_view bytes);

// The bytes without a leading UTF-8 mark.
std::string_view WithoutUtf8Mark(std::string_view bytes);

// True when the file starts with a UTF-16 mark; false also when it cannot be opened or read, or is no regular file
// (its own reader then reports that).
bool IsUtf16File(const std::string& path);

// The message for a file saved in UTF-16; name is the file's name as the reader's other messages give it.
std::string Utf16Message(const std::string& name);

} // namespace qv::os
