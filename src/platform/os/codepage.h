// Conversion between UTF-8 and the Windows-1252 code page of the program's text files.
#pragma once

#include <string>
#include <string_view>

namespace qv::os {

// Windows-1252 bytes to UTF-8. Every byte has a character: the five bytes the code page leaves undefined (0x81,
// 0x8D, 0x8F, 0x90, 0x9D) become the control characters U+0081 etc., so that they survive a round trip.
std::string Cp1252ToUtf8(std::string_view bytes);

// UTF-8 to Windows-1252 bytes. A character the code page cannot hold, and each byte of a malformed UTF-8
// sequence, becomes "?".
std::string Utf8ToCp1252(std::string_view text);

// Decodes one character of UTF-8 text at byte offset `pos` and moves `pos` past it. A malformed sequence gives
// 0xFFFD and moves one byte on.
char32_t DecodeUtf8(std::string_view text, size_t& pos);

// Appends the UTF-8 form of a code point (U+FFFD for a surrogate or a value beyond U+10FFFF).
void AppendUtf8(std::string& out, char32_t cp);

} // namespace qv::os
