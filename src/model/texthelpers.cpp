// Text and number helpers of the model's text form.
#include "model/texthelpers.h"

#include "model/declaratie.h"
#include "platform/os/codepage.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/stringgrid.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace qv {

namespace {

// UTF-8 marks every byte after the first of a character with the top bits 10. In "é" (C3 A9) only
// A9 passes, so counting the bytes that fail counts characters.
bool isContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Number of characters in the first `bytes` bytes of a text.
int charsIn(std::string_view text, size_t bytes) {
    // Counts the bytes that start a character: "één" is five bytes and gives 3. A bytes value past
    // the end is cut off at the text's size.
    int n = 0;
    for (size_t i = 0; i < bytes && i < text.size(); ++i)
        if (!isContinuation(text[i])) ++n;
    return n;
}

// Byte offset of the character with 0-based index `chars` (the text's size when there are fewer).
size_t byteOfChar(std::string_view text, int chars) {
    size_t i = 0;
    for (int c = 0; c < chars && i < text.size(); ++c) {
        // The first byte is stepped over without a test, so the loop moves on even at a stray
        // continuation byte. For "één" and chars 1 the result is 2, the offset of the second é.
        ++i;
        while (i < text.size() && isContinuation(text[i]))
            ++i;
    }
    return i;
}

// The last `count` characters of a text (the whole text when it is shorter).
std::string lastChars(const std::string& text, int count) {
    const int len = CharLength(text);
    // Tested before the subtraction below, which would otherwise give a negative character index.
    if (count >= len) return text;
    if (count <= 0) return {};
    return text.substr(byteOfChar(text, len - count));
}

// The first `count` characters of a text.
std::string firstChars(const std::string& text, int count) {
    if (count <= 0) return {};
    return text.substr(0, byteOfChar(text, count));
}

// Maps one code point to one code point; ReplaceAllTextIgnoreCase relies on that to keep its
// positions aligned. Characters outside the ranges below come back unchanged.
char32_t upperChar(char32_t c) {
    if (c >= 'a' && c <= 'z') return c - 32;
    if (c < 0x80) return c;
    // 0xF7 is the division sign, which sits among the small letters but has no capital.
    if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 32;
    // The capital of ÿ lies outside Latin-1, so the distance of 32 does not hold for it.
    if (c == 0xFF) return 0x178;
    if (c >= 0x100 && c <= 0x17F) {
        // Latin Extended-A: pairs of upper and lower case, with the odd ranges 0x139-0x148 and 0x179-0x17E.
        const bool oddUpper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        // These four have no capital next to them in the block; the even/odd rule below would turn
        // them into an unrelated letter.
        if (c == 0x131 || c == 0x138 || c == 0x149 || c == 0x17F) return c;
        // In the odd ranges the capital has the odd code, so 0x13A becomes 0x139; elsewhere it has
        // the even code, so 0x101 becomes 0x100.
        if (oddUpper) return (c % 2 == 0) ? c - 1 : c;
        return (c % 2 == 1) ? c - 1 : c;
    }
    // 0x3C2, the final sigma, is left out because 32 lower lies a code without a letter.
    if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return c - 32; // Greek small letters
    return c;
}

std::u32string decode(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    size_t pos = 0;
    // DecodeUtf8 moves pos past what it read; the loop ends only because of that.
    while (pos < text.size())
        out += os::DecodeUtf8(text, pos);
    return out;
}

bool isDigitChar(char c) {
    return c >= '0' && c <= '9';
}

// The replacement pass shared by ReplaceAllText and ReplaceAllText2.
std::string replaceAllOnce(const std::string& text, const std::string& oldText, const std::string& newText) {
    // An empty oldText would be found at every offset without moving from, and the loop below
    // would not end.
    if (oldText.empty() || oldText == newText) return text;
    std::string out;
    out.reserve(text.size());
    size_t from = 0;
    for (;;) {
        const size_t p = text.find(oldText, from);
        if (p == std::string::npos) break;
        out.append(text, from, p - from);
        out += newText;
        // The search goes on after the match in the source text, so inserted text is not searched
        // again: "aa" to "a" turns "aaaa" into "aa".
        from = p + oldText.size();
    }
    out.append(text, from, std::string::npos);
    return out;
}

// One replacement step of ReplaceTrimmed at byte offset p; returns where the inserted text ends.
size_t replaceTrimmedAt(std::string& text, size_t p, const std::string& oldText, const std::string& newText) {
    // Both sides are copied before text is overwritten. Trimming them removes the blanks around
    // the match as well as those at the outer ends: "a - b" with "-" to "+" becomes "a+b", and the
    // returned offset is 2.
    const std::string before = Trim(text.substr(0, p));
    const std::string after = Trim(text.substr(p + oldText.size()));
    text = before + newText + after;
    return before.size() + newText.size();
}

} // namespace

// --- the platform trims and upper-casing ---

std::string Trim(const std::string& text) {
    return TrimLeft(TrimRight(text));
}

std::string TrimLeft(const std::string& text) {
    size_t i = 0;
    // Control characters such as tab and line end go along with the space. Without the cast, a
    // signed char would make the bytes of non-ASCII characters negative, and they would be trimmed
    // too.
    while (i < text.size() && static_cast<unsigned char>(text[i]) <= 32)
        ++i;
    return text.substr(i);
}

std::string TrimRight(const std::string& text) {
    size_t n = text.size();
    while (n > 0 && static_cast<unsigned char>(text[n - 1]) <= 32)
        --n;
    return text.substr(0, n);
}

std::string UpperCase(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    size_t pos = 0;
    while (pos < text.size()) {
        const unsigned char b = static_cast<unsigned char>(text[pos]);
        // A byte below 0x80 is a whole character in UTF-8 and does not occur inside a longer one,
        // so it can be handled without decoding.
        if (b < 0x80) {
            out += static_cast<char>(b >= 'a' && b <= 'z' ? b - 32 : b);
            ++pos;
            continue;
        }
        // The start is kept because DecodeUtf8 moves pos, and an unchanged character is copied
        // from its own bytes.
        const size_t start = pos;
        const char32_t c = os::DecodeUtf8(text, pos);
        const char32_t u = upperChar(c);
        if (u == c)
            out.append(text, start, pos - start); // also keeps malformed bytes as they are
        else
            os::AppendUtf8(out, u);
    }
    return out;
}

int CharLength(const std::string& text) {
    return charsIn(text, text.size());
}

namespace {

// The letters a to z in upper case, every other byte as it is: the folding under which names compare.
char UpperAz(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

bool SameLetterAz(char x, char y) {
    return UpperAz(x) == UpperAz(y);
}

} // namespace

// The size test must come first: std::equal gets no end for b and would read past a shorter one.
// Only a to z fold, so "É" and "é" are different names.
bool SameNameAz(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), SameLetterAz);
}

std::string::size_type FindNameAz(const std::string& text, const std::string& name, std::string::size_type from) {
    // The first test also protects the subtraction, which is unsigned and would wrap around for a
    // from past the end.
    if (from > text.size() || name.size() > text.size() - from) return std::string::npos;
    const auto p = std::search(text.begin() + static_cast<std::ptrdiff_t>(from), text.end(), name.begin(), name.end(),
                               SameLetterAz);
    // std::search returns its start for an empty name, which at from == text.size() is also the
    // end. The extra test makes that a hit at from instead of a miss.
    return p == text.end() && !name.empty() ? std::string::npos : static_cast<std::string::size_type>(p - text.begin());
}

// An empty name is a prefix of every text. The size test keeps std::equal within text.
bool StartsWithNameAz(const std::string& text, const std::string& name) {
    return text.size() >= name.size() && std::equal(name.begin(), name.end(), text.begin(), SameLetterAz);
}

// Two names get the same key exactly when SameNameAz holds for them, as both fold with UpperAz.
std::string NameKeyAz(const std::string& name) {
    std::string s = name;
    for (char& c : s)
        c = UpperAz(c);
    return s;
}

// --- number parsing ---

double ParseFloatAnyDecimal(const std::string& text) {
    // Blank text counts as 0 here, so the functions built on this one accept it as a number.
    std::string t = Trim(text).empty() ? std::string("0") : text;
    const char sep = os::DecimalSeparator();
    if (sep != '.') {
        // With a comma as separator both "1.5" and "1,5" are read. Only the first point is
        // replaced; with a point as separator a comma is left as it is.
        const size_t dot = t.find('.');
        if (dot != std::string::npos) t[dot] = sep;
    }
    double value = 0.0;
    if (!os::StrToFloat(t, value, sep)) throw EConvertError("'" + text + "' is not a valid floating point value");
    return value;
}

double ParseFloatOrZero(const std::string& text) {
    return Trim(text).empty() ? 0.0 : ParseFloatAnyDecimal(text);
}

// Text that is no number gives 0 too, so the result cannot be told from a real zero; TryParseFloat
// reports the difference.
double ParseFloatSafe(const std::string& text) {
    double v = 0.0;
    return TryParseFloat(text, v) ? v : 0.0;
}

// value is assigned only after the parse has succeeded, so a failure leaves the caller's number
// alone. Blank text succeeds with 0; a caller that must refuse it tests for it first, as
// LeesFactor does.
bool TryParseFloat(const std::string& text, double& value) {
    try {
        value = ParseFloatAnyDecimal(text);
        return true;
    } catch (const EConvertError&) {
        return false;
    }
}

// Fails in two ways: EConvertError for text that is no number, EGetalBuitenBereik for a number
// that IsGridgetal refuses.
double ParseGridgetal(const std::string& text) {
    const double value = ParseFloatAnyDecimal(text);
    if (!IsGridgetal(value)) throw EGetalBuitenBereik("'" + text + "' is out of range");
    return value;
}

bool TryParseGridgetal(const std::string& text, double& value) {
    // Parsed into a local first, so that a number refused by IsGridgetal does not reach value.
    double v = 0.0;
    if (!TryParseFloat(text, v) || !IsGridgetal(v)) return false;
    value = v;
    return true;
}

int ParseIntOrZero(const std::string& text) {
    if (Trim(text).empty()) return 0;
    int v = 0;
    if (!os::StrToInt(text, v)) throw EConvertError("'" + text + "' is not a valid integer value");
    return v;
}

// As with TryParseFloat, blank text succeeds with 0 and a failure leaves value unchanged.
bool TryParseInt(const std::string& text, int& value) {
    try {
        value = ParseIntOrZero(text);
        return true;
    } catch (const EConvertError&) {
        return false;
    }
}

// The outcome is in msg: empty means that value was set, otherwise value keeps what it held. Both
// bounds are allowed, so with 0 and 10 the text "10" is stored and "10.5" is refused.
void ParseFloatInRange(const std::string& text, double& value, std::string& msg, double min, double max) {
    // The substitute is also what a message shows: an empty text with min 1 is reported as 0 being
    // too small.
    const std::string t = text.empty() ? std::string("0") : text;
    double v = 0.0;
    if (!TryParseFloat(t, v)) {
        msg = t + " is geen correct getal....";
    } else if (v < min) {
        msg = t + " is niet toegestaan : kleiner dan " + os::FloatToStr(min);
    } else if (v > max) {
        msg = t + " is niet toegestaan : groter dan " + os::FloatToStr(max);
    } else {
        msg.clear();
        value = v;
    }
}

// --- yes/no words ---

bool IsYesText(const std::string& text) {
    // The spaces on both sides make only whole words match: "ja" is found as " JA ", while "J" and
    // an empty text are not.
    return std::string(" JA OK TRUE ").find(" " + UpperCase(text) + " ") != std::string::npos;
}

// Not the opposite of IsYesText: for text that is in neither list both give false.
bool IsNoText(const std::string& text) {
    return std::string(" NEE FALSE ").find(" " + UpperCase(text) + " ") != std::string::npos;
}

// --- fields ---

std::string GetCharSeparatedField(const std::string& text, int n, char ch) {
    std::string s = TrimSpaces(text);
    // Fields count from 1; 0 or less asks for the whole trimmed text.
    if (n <= 0) return s;
    for (int i = 1; i <= n; ++i) {
        const size_t p = s.find(ch);
        if (i == n) return p == std::string::npos ? s : s.substr(0, p);
        if (p == std::string::npos) return {};
        // Only the spaces after a separator are dropped, so "a ; b" split at ';' gives "a " and
        // "b". When ch is the space itself, a run of spaces therefore acts as one separator.
        s = TrimLeadingSpaces(s.substr(p + 1));
    }
    return {};
}

// Nothing is trimmed, and an empty field keeps its number: in "a;;c" field 2 is empty and field 3
// is "c". A field past the last one is empty as well.
std::string GetSemicolonField(const std::string& text, int n) {
    if (n <= 0) return text;
    size_t start = 0;
    for (int i = 1; i <= n; ++i) {
        const size_t p = text.find(';', start);
        if (i == n) return text.substr(start, p == std::string::npos ? std::string::npos : p - start);
        if (p == std::string::npos) return {};
        start = p + 1;
    }
    return {};
}

void GetSeparatedField(const std::string& text, int n, const std::string& sep, std::string& field, bool& found) {
    found = false;
    if (n <= 0) {
        field = TrimSpaces(text);
        return;
    }
    size_t start = 0;
    for (int i = 1; i <= n; ++i) {
        // With an empty separator nothing is ever found: field 1 is the whole text and later ones
        // are empty.
        const size_t p = sep.empty() ? std::string::npos : text.find(sep, start);
        if (i == n) {
            // found tells whether a separator closes the field, not whether the field exists: for
            // "a;b" and n = 2 the field is "b" and found is false.
            found = p != std::string::npos;
            field = TrimSpaces(text.substr(start, found ? p - start : std::string::npos));
            return;
        }
        if (p == std::string::npos) {
            field.clear();
            return;
        }
        start = p + sep.size();
    }
}

void GetFieldOutsideBrackets(const std::string& text, int n, const std::string& sep, std::string& field) {
    field.clear();
    // Field 1 cannot be asked for: n of 1 or less leaves field empty.
    if (n <= 1 || sep.empty()) return;
    const std::string s = TrimSpaces(text);
    // Byte offsets just after the counted separators, as far as needed.
    size_t fieldStart = std::string::npos;
    int counted = 0, depth = 0;
    for (size_t i = 0; i < s.size();) {
        // Separators count only outside brackets. For "a,f(b,c),d" and n = 2, the comma between b
        // and c is skipped because depth is 1 there.
        if (depth == 0 && s.compare(i, sep.size(), sep) == 0) {
            ++counted;
            i += sep.size();
            if (counted == n - 1) {
                fieldStart = i;
            } else if (counted == n) {
                // i already lies past the closing separator, so the field includes it: the example
                // gives "f(b,c),". A last field, taken after the loop, has none.
                field = s.substr(fieldStart, i - fieldStart);
                return;
            }
            continue;
        }
        if (s[i] == '(')
            ++depth;
        else if (s[i] == ')')
            --depth;
        ++i;
    }
    if (fieldStart != std::string::npos) field = s.substr(fieldStart);
}

// Words are stored from index 1, and words[0] is not written. "a  b" gives 2, with "a" and "b" in
// words[1] and words[2] and an empty words[3].
int SplitBySpaces(const std::string& text, std::vector<std::string>& words) {
    const std::string s = Trim(text);
    // Returns without touching words, which may still hold the words of an earlier call; the count
    // is what tells.
    if (s.empty()) return 0;
    int count = 0;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && s[i] == ' ')
            ++i;
        if (i >= s.size()) break;
        size_t end = s.find(' ', i);
        if (end == std::string::npos) end = s.size();
        // Only spaces separate words. A tab at the edge of a word is trimmed off, one in the
        // middle stays part of it.
        std::string word = Trim(s.substr(i, end - i));
        i = end;
        if (word.empty()) continue; // a run of blanks and control characters only
        ++count;
        // Two more than count leaves room for index 0 and for the empty entry after the last word.
        // The vector only grows, so older words can remain beyond that entry.
        if (words.size() < static_cast<size_t>(count) + 2) words.resize(static_cast<size_t>(count) + 2);
        words[static_cast<size_t>(count)] = std::move(word);
    }
    if (words.size() < static_cast<size_t>(count) + 2) words.resize(static_cast<size_t>(count) + 2);
    words[static_cast<size_t>(count) + 1].clear();
    return count;
}

// --- formatting ---

std::string IntToStrZeroPad(int value, int n) {
    const std::string s = std::string(static_cast<size_t>(std::max(n, 0)), '0') + std::to_string(value);
    // The result has n + 1 characters, not n: for n = 2, 7 becomes "007", but 1234 becomes "234"
    // because the leading digits are cut. A negative n gives an empty text.
    return lastChars(s, n + 1);
}

void FormatFloatRight(const std::string& pattern, int width, std::string& text, double x) {
    text = os::FormatFloat(pattern, x);
    const int len = CharLength(text);
    // Pads on the left to width + 1 characters, so "1.50" with width 6 gets three spaces. A longer
    // text is not cut.
    if (len < width + 1) text.insert(0, static_cast<size_t>(width + 1 - len), ' ');
}

void FormatFloatMinDecimals(const std::string& pattern, int width, std::string& text, double x) {
    const size_t dot = pattern.find('.');
    // The first try ends one character after the point: for the pattern "0.0000" cut is 3, which
    // is "0.0". Without a point it is the pattern's first character.
    int cut = (dot == std::string::npos ? 0 : charsIn(pattern, dot) + 1) + 1;
    auto differs = [x](const std::string& s) {
        double back = 0.0;
        return !os::StrToFloat(s, back) || std::fabs(back - x) > 0.001;
    };
    std::string s = os::FormatFloat(firstChars(pattern, cut), x);
    // Adds one pattern character at a time until the text reads back within 0.001 of x: 1.25 fails
    // with "0.0" and passes with "0.00". The limit of 10 ends the loop for values that never come
    // that close.
    while (differs(s) && cut < 10) {
        ++cut;
        s = os::FormatFloat(firstChars(pattern, cut), x);
    }
    const int len = CharLength(s);
    // Fills up on the right, but with at most 6 spaces, so a text of 4 characters with width 12
    // ends at 10.
    if (len < width) s = firstChars(s + std::string(static_cast<size_t>(std::min(width - len, 6)), ' '), width);
    text = std::move(s);
}

// --- search, replace and trim ---

int CountSubstring(const std::string& sub, const std::string& text) {
    // An empty sub would be found again at the same offset without end. Matches do not overlap:
    // "aa" occurs twice in "aaaa".
    if (sub.empty()) return 0;
    int count = 0;
    for (size_t p = text.find(sub); p != std::string::npos; p = text.find(sub, p + sub.size()))
        ++count;
    return count;
}

// Turns the position counted from 1 into an offset counted from 0; a sub that is absent gives -1.
int LastOccurrenceOffset(const std::string& sub, const std::string& text) {
    return LastOccurrenceRelPos(sub, text) - 1;
}

int LastOccurrenceRelPos(const std::string& sub, const std::string& text) {
    if (sub.empty()) return 0;
    const size_t p = text.rfind(sub);
    // Counts characters, not bytes: the "n" of "één" is at byte 4 and gives 3. 0 is free to mean
    // not found because positions start at 1.
    return p == std::string::npos ? 0 : charsIn(text, p) + 1;
}

// Replaces single bytes, so both characters must be ASCII for UTF-8 text to stay intact. The same
// holds for RemoveChar.
std::string ReplaceChar(const std::string& text, char from, char to) {
    std::string out = text;
    std::replace(out.begin(), out.end(), from, to);
    return out;
}

std::string RemoveChar(const std::string& text, char ch) {
    std::string out = text;
    out.erase(std::remove(out.begin(), out.end(), ch), out.end());
    return out;
}

std::string RemoveForbiddenNameChars(const std::string& name) {
    std::string out = name;
    const std::string& forbidden = verbodentekens;
    // The count is held to the real length, so that decoding does not run past the end of the
    // list.
    const int count = std::min(nrverbodentekens, CharLength(forbidden));
    size_t pos = 0;
    for (int k = 0; k < count; ++k) {
        const size_t start = pos;
        // Called only to move pos over one whole character; the bytes it covered are what is
        // searched for.
        os::DecodeUtf8(forbidden, pos);
        const std::string ch = forbidden.substr(start, pos - start);
        // The search resumes at p itself, since the erase has moved the following bytes there;
        // repeated characters in a row are all caught.
        for (size_t p = out.find(ch); p != std::string::npos; p = out.find(ch, p))
            out.erase(p, ch.size());
    }
    return out;
}

std::string ReplaceAllText(const std::string& text, const std::string& oldText, const std::string& newText) {
    return replaceAllOnce(text, oldText, newText);
}

std::string ReplaceAllText2(const std::string& text, const std::string& oldText, const std::string& newText) {
    return replaceAllOnce(text, oldText, newText);
}

std::string ReplaceAllTextIgnoreCase(const std::string& text, const std::string& oldText, const std::string& newText) {
    // Equal texts are not returned early as in ReplaceAllText: replacing "abc" by "abc" still
    // turns "ABC" into "abc".
    if (oldText.empty()) return text;
    // Compare upper-cased characters; the mapping keeps one character for one, so positions carry over.
    const std::u32string hay = decode(text);
    std::u32string needle = decode(oldText);
    for (char32_t& c : needle)
        c = upperChar(c);
    std::string out;
    out.reserve(text.size());
    // Moves in step with i; each branch below must advance both, or the copied bytes no longer
    // belong to the compared character.
    size_t bytePos = 0; // byte offset of hay[i] in text
    size_t i = 0;
    while (i < hay.size()) {
        bool match = i + needle.size() <= hay.size();
        for (size_t k = 0; match && k < needle.size(); ++k)
            match = upperChar(hay[i + k]) == needle[k];
        if (match) {
            out += newText;
            size_t end = bytePos;
            for (size_t k = 0; k < needle.size(); ++k)
                os::DecodeUtf8(text, end);
            bytePos = end;
            i += needle.size();
        } else {
            // A character without a match is copied from its original bytes, so its case and any
            // malformed bytes survive.
            const size_t start = bytePos;
            os::DecodeUtf8(text, bytePos);
            out.append(text, start, bytePos - start);
            ++i;
        }
    }
    return out;
}

std::string ReplaceTrimmed(const std::string& text, const std::string& oldText, const std::string& newText) {
    // Equal texts return the input untrimmed; the paths below all trim it.
    if (oldText == newText) return text;
    if (oldText.empty()) return Trim(text);
    std::string s = text;
    if (newText.find(oldText) != std::string::npos) {
        // Searching from the start again would find the inserted text for ever: one left-to-right pass instead.
        size_t from = 0;
        for (size_t p = s.find(oldText); p != std::string::npos; p = s.find(oldText, from))
            from = replaceTrimmedAt(s, p, oldText, newText);
        return Trim(s);
    }
    // Each step restarts at the beginning. A replacement that keeps making new occurrences could still run for
    // ever; past a generous number of steps the rest is done in one pass.
    const size_t maxSteps = 4 * text.size() + 64;
    size_t steps = 0;
    // Starting over also replaces what a step has just formed: "ab" to "b" takes "aab" to "ab" and
    // then to "b", where ReplaceAllText stops at "ab".
    for (size_t p = s.find(oldText); p != std::string::npos; p = s.find(oldText)) {
        size_t end = replaceTrimmedAt(s, p, oldText, newText);
        if (++steps > maxSteps) {
            for (p = s.find(oldText, end); p != std::string::npos; p = s.find(oldText, end))
                end = replaceTrimmedAt(s, p, oldText, newText);
            break;
        }
    }
    return Trim(s);
}

// Removes the space character only, so tabs and line ends stay, unlike with TrimLeft.
std::string TrimLeadingSpaces(const std::string& text) {
    const size_t i = text.find_first_not_of(' ');
    return i == std::string::npos ? std::string() : text.substr(i);
}

std::string TrimTrailingSpaces(const std::string& text) {
    const size_t i = text.find_last_not_of(' ');
    return i == std::string::npos ? std::string() : text.substr(0, i + 1);
}

std::string TrimSpaces(const std::string& text) {
    return TrimLeadingSpaces(TrimTrailingSpaces(text));
}

// Gives the position, from 1, where the digits at the end begin: 6 for "Gevel12". Without such
// digits it is one past the last character, and 0 for an empty text.
int TrailingDigitsStart(const std::string& text) {
    if (text.empty()) return 0;
    size_t i = text.size();
    while (i > 0 && isDigitChar(text[i - 1]))
        --i;
    return charsIn(text, i) + 1;
}

// --- grid rows ---

bool EnsureFreeGridRows(ui::StringGrid& grid, int n, int col, int& firstRow) {
    int last = 0;
    for (int r = grid.rowCount() - 1; r >= 1; --r) {
        // A cell with only blanks counts as filled here, whereas LastFilledGridRow skips it.
        if (!grid.cell(col, r).empty()) {
            last = r;
            break;
        }
    }
    // Leaves one empty row between the existing data and the new rows.
    firstRow = last + 2;
    // Tests whether more than n rows follow firstRow. With 10 rows, last 7 and n 3, firstRow is 9
    // and none follow, so the grid grows to 14. When the test holds, the new count is larger than
    // the old one, so no rows are lost.
    if (grid.rowCount() - 1 - firstRow <= n) {
        const int oldCount = grid.rowCount();
        grid.setRowCount(firstRow + n + 2);
        for (int r = oldCount; r < grid.rowCount(); ++r)
            grid.clearRow(r);
    }
    return true;
}

int LastFilledGridRow(int col, const ui::StringGrid& grid) {
    for (int r = grid.rowCount() - 1; r >= 1; --r)
        if (!Trim(grid.cell(col, r)).empty()) return r;
    // Row 1 is also the answer for an empty column, so a caller that must know looks at the cell
    // itself.
    return 1;
}

// --- numbers ---

bool IsBetween(double bound1, double bound2, double value) {
    // The bounds may come in either order, and both belong to the range.
    return value >= std::min(bound1, bound2) && value <= std::max(bound1, bound2);
}

bool IsBetweenMargin(bool strict, double bound1, double bound2, double value) {
    if (!strict) return IsBetween(bound1, bound2, value);
    // Strict moves each bound inward by 1e-12: between 0 and 1, 0.5 passes but 0 and 1 themselves
    // do not.
    return value >= std::min(bound1, bound2) + 1e-12 && value <= std::max(bound1, bound2) - 1e-12;
}

double InterpolateBetweenTangentPoints(double x1, double x2, double y1, double y2, double x, double margin) {
    // Guards the division by x2 - x1 below.
    if (std::fabs(x2 - x1) < 1e-12) {
        ui::ShowMessage("raakpunten vallen (vrijwel) samen");
        return NietVanToepassing;
    }
    const double lo = std::min(x1, x2), hi = std::max(x1, x2);
    if (x < lo - margin || x > hi + margin) return NietVanToepassing;
    if (x >= lo && x <= hi) return y1 + (y2 - y1) * (x - x1) / (x2 - x1);
    // Reached only in the margin just outside the two points, where half the larger value is used.
    // With x 0 to 10, y 2 to 4 and margin 1, x = 5 gives 3 and x = 10.5 gives 2.
    return std::max(y1, y2) / 2;
}

double MaxIfWithinRange(double x1, double x2, double y1, double y2, double x, double margin) {
    // Inside the margin the full larger value counts, not half of it as in
    // InterpolateBetweenTangentPoints.
    if (x >= std::min(x1, x2) - margin && x <= std::max(x1, x2) + margin) return std::max(y1, y2);
    return NietVanToepassing;
}

// ya and yb must differ, as their difference is the divisor. From (0, -1) to (4, 3) the fraction
// is 1/4 and the result 1; with ya and yb of the same sign the crossing lies outside the two
// points.
double ZeroCrossing(double xa, double ya, double xb, double yb) {
    return xa + (-ya / (yb - ya)) * (xb - xa);
}

void AngleSearchStep(double& lo, double& hi, double& cur, double ref, double a, double b, char mode) {
    // A bound of 90 or more in size counts as not found yet. Once both are found, each step halves
    // the interval: lo 10, hi 20 and cur 15 with a > b give lo 15 and cur 17.5. The caller keeps
    // lo, hi and cur between calls.
    if (std::fabs(lo) < 90 && std::fabs(hi) < 90) {
        if (a > b)
            lo = cur;
        else
            hi = cur;
        cur = (lo + hi) / 2;
    } else if (a > b) {
        // No upper bound yet: the present angle becomes the lower one and the search climbs by 2.
        lo = cur;
        cur = cur + 2;
    } else {
        // cur becomes the upper bound, then mode decides the way back: '*' goes a third of the way
        // to ref (30 with ref 0 becomes 20), '@' jumps to ref, and another mode leaves cur.
        hi = cur;
        if (mode == '*')
            cur = (2 * cur + ref) / 3;
        else if (mode == '@')
            cur = ref;
    }
}

double PowerSafe(double base, double exponent) {
    // Tested before the base, so 0 to the power 0 is 1.
    if (std::fabs(exponent) < 1e-12) return 1.0;
    // Keeps std::log away from 0 and negative numbers. The result is 0 for every such base, also
    // where a power exists: -2 to the power 2 gives 0.
    if (base <= 0) return 0.0;
    return std::exp(exponent * std::log(base));
}

double RoundToStep(double value, double step) {
    // Avoids dividing by 0; a negative step returns the value unchanged as well.
    if (step < 1e-12) return value;
    // In the default rounding mode halves go to the even number: 2.5 with step 1 gives 2.
    return step * std::nearbyint(value / step);
}

// --- scrambling ---

std::string ScrambleText(const std::string& text) {
    const std::u32string chars = decode(text);
    const long long len = static_cast<long long>(chars.size());
    std::string out;
    out.reserve(text.size());
    for (long long i = 1; i <= len; ++i) {
        const long long c = chars[static_cast<size_t>(i - 1)];
        // The key depends on the length and the position counted from 1, so the whole text must be
        // decoded first. It stays below 128 and so changes only the low seven bits: in a text of 3
        // characters a leading "A" (65) has key 3, and 64 ^ 3 = 67 gives 68, "D".
        const long long k = ((len % 123) * i) % 128;
        // Old scrambled files hold 16-bit character units: a code 0 wraps around to the top of that range, so
        // its result is kept within 16 bits to read those files back.
        long long d = c == 0 ? (0xFFFF ^ k) : ((c - 1) ^ k);
        if (d == 13)
            d = 129;
        else if (d == 129)
            d = 13;
        const long long r = (d + 1) & (c == 0 ? 0xFFFF : 0x1FFFFF);
        os::AppendUtf8(out, static_cast<char32_t>(r)); // a surrogate or out-of-range code becomes U+FFFD
    }
    return out;
}

} // namespace qv
