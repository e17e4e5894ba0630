// Windows-1252 <-> UTF-8 and the small UTF-8 coding helpers they share.
#include "platform/os/codepage.h"

#include <array>

namespace qv::os {

namespace {

// Characters of the bytes 0x80 to 0x9F; the undefined bytes map to the C1 control of the same value.
constexpr std::array<char32_t, 32> kHigh = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                            0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Gives the byte for a character, or -1 when the code page has none. U+20AC is found at index 0
// and gives 0x80; U+0085 gives -1, because the table holds U+2026 in that place.
int toCp1252(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
    for (size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] == cp) return static_cast<int>(0x80 + i);
    return -1;
}

} // namespace

// pos must be less than text.size(), since the first byte is read without a check. Example: C3 A9
// gives (0x03 << 6) | 0x29 = 0xE9 and moves pos by 2.
char32_t DecodeUtf8(std::string_view text, size_t& pos) {
    const auto byte = [&text](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char b0 = byte(pos);
    if (b0 < 0x80) {
        ++pos;
        return b0;
    }
    int len;
    char32_t cp;
    // C0 and C1 could only begin overlong forms, and bytes from F5 on only values beyond U+10FFFF.
    // Those and stray continuation bytes 80 to BF end in the last branch.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        len = 2;
        cp = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        len = 3;
        cp = b0 & 0x0F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        len = 4;
        cp = b0 & 0x07;
    } else {
        ++pos;
        return 0xFFFD;
    }
    if (pos + len > text.size()) {
        ++pos;
        return 0xFFFD;
    }
    for (int k = 1; k < len; ++k) {
        const unsigned char b = byte(pos + k);
        // Only the lead byte is skipped, so a good character behind it is not lost: C3 41 gives
        // U+FFFD and then "A".
        if ((b & 0xC0) != 0x80) {
            ++pos;
            return 0xFFFD;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    // Overlong forms, surrogates and values beyond U+10FFFF are malformed.
    const bool overlong = (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000);
    // Two-byte forms need no overlong test, as their lead byte starts at C2.
    if (overlong || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) {
        ++pos;
        return 0xFFFD;
    }
    pos += len;
    return cp;
}

// Example for three bytes: U+20AC gives 0xE0 | 2, 0x80 | 2 and 0x80 | 0x2C, which is E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
    if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) cp = 0xFFFD;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string Cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    // Room for some high bytes, each of which grows to two or three; the string still grows by
    // itself when there are more.
    out.reserve(bytes.size() + bytes.size() / 8);
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80)
            out += c;
        else
            AppendUtf8(out, b < 0xA0 ? kHigh[b - 0x80] : static_cast<char32_t>(b));
    }
    return out;
}

std::string Utf8ToCp1252(std::string_view text) {
    std::string out;
    // Enough for every input: each step takes at least one byte and writes exactly one.
    out.reserve(text.size());
    size_t pos = 0;
    while (pos < text.size()) {
        const auto b = static_cast<unsigned char>(text[pos]);
        if (b < 0x80) {
            out += text[pos++];
            continue;
        }
        const size_t before = pos;
        const char32_t cp = DecodeUtf8(text, pos);
        // A malformed byte decodes as U+FFFD over one byte; a real U+FFFD takes three.
        const int code = (cp == 0xFFFD && pos - before == 1) ? -1 : toCp1252(cp);
        out += code < 0 ? '?' : static_cast<char>(code);
    }
    return out;
}

} // namespace qv::os
