// The decimal separator setting and the number <-> text conversions of the user's number format.
#include "platform/os/numformat.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <langinfo.h>
#include <locale.h>
#include <vector>

namespace qv::os {

namespace {

// 0 means: not yet taken from the locale.
std::atomic<char> currentSeparator{0};

const char* firstSetEnv(std::initializer_list<const char*> names) {
    for (const char* name : names) {
        const char* v = std::getenv(name);
        if (v && *v) return v;
    }
    return nullptr;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// For a number text out of the range of a double ("-" digits "." digits "e" exponent): whether it is too small
// rather than too large, judged by the decimal exponent of its first non-zero digit.
bool isTiny(const std::string& plain) {
    long long position = 0; // decimal exponent of the first non-zero digit, + 1
    bool seenPoint = false, found = false;
    size_t i = 0;
    for (; i < plain.size() && plain[i] != 'e'; ++i) {
        const char c = plain[i];
        if (c == '.') {
            seenPoint = true;
        } else if (isDigit(c)) {
            if (c != '0') found = true;
            if (!seenPoint && found) ++position;
            if (seenPoint && !found) --position;
        }
    }
    long long exponent = 0;
    if (i < plain.size()) {
        ++i;
        bool negative = false;
        if (i < plain.size() && (plain[i] == '+' || plain[i] == '-')) negative = plain[i++] == '-';
        for (; i < plain.size(); ++i)
            exponent = std::min<long long>(exponent * 10 + (plain[i] - '0'), 1000000000LL);
        if (negative) exponent = -exponent;
    }
    return position + exponent <= 0;
}

} // namespace

char DecimalSeparatorFromLocale() {
    const char* name = firstSetEnv({"LC_ALL", "LC_NUMERIC", "LANG"});
    if (!name) return '.';
    locale_t loc = newlocale(LC_NUMERIC_MASK, name, static_cast<locale_t>(0));
    if (loc == static_cast<locale_t>(0)) return '.';
    const char* radix = nl_langinfo_l(RADIXCHAR, loc);
    char result = '.';
    // Only a one-character ASCII separator fits the number texts of the model.
    if (radix && radix[0] != '\0' && radix[1] == '\0' && static_cast<unsigned char>(radix[0]) < 0x80) {
        result = radix[0];
    }
    freelocale(loc);
    return result;
}

char DecimalSeparator() {
    char c = currentSeparator.load(std::memory_order_relaxed);
    if (c != 0) return c;
    char fromLocale = DecimalSeparatorFromLocale();
    char expected = 0;
    // Another thread may have set it in the meantime; its value wins.
    if (!currentSeparator.compare_exchange_strong(expected, fromLocale)) return expected;
    return fromLocale;
}

void SetDecimalSeparator(char separator) {
    currentSeparator.store(separator, std::memory_order_relaxed);
}

bool StrToFloat(std::string_view text, double& value, char separator) {
    size_t i = 0;
    const size_t n = text.size();
    while (i < n && text[i] == ' ')
        ++i;
    std::string plain; // the number with "." as the point, for the locale-free conversion
    plain.reserve(n - i + 1);
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') plain += '-';
        ++i;
    }
    size_t digits = 0;
    while (i < n && isDigit(text[i])) {
        plain += text[i++];
        ++digits;
    }
    if (i < n && text[i] == separator) {
        plain += '.';
        ++i;
        while (i < n && isDigit(text[i])) {
            plain += text[i++];
            ++digits;
        }
    }
    if (digits == 0) return false;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        plain += 'e';
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-')) plain += text[i++];
        size_t expDigits = 0;
        while (i < n && isDigit(text[i])) {
            plain += text[i++];
            ++expDigits;
        }
        if (expDigits == 0) return false;
    }
    while (i < n && text[i] == ' ')
        ++i;
    if (i != n) return false;
    double v = 0.0;
    const char* first = plain.data();
    if (*first == '-') ++first; // from_chars takes no "+"; the minus is applied below so "-0" stays -0
    auto [ptr, ec] = std::from_chars(first, plain.data() + plain.size(), v);
    if (ptr != plain.data() + plain.size()) return false;
    if (ec == std::errc::result_out_of_range) {
        // Underflow reads as zero; overflow is no number.
        if (!isTiny(plain)) return false;
        v = 0.0;
    } else if (ec != std::errc()) {
        return false;
    }
    if (std::isinf(v)) return false;
    value = plain[0] == '-' ? -v : v;
    return true;
}

bool StrToInt(std::string_view text, int& value) {
    size_t i = 0;
    const size_t n = text.size();
    while (i < n && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    int base = 10;
    if (i < n && text[i] == '$') {
        base = 16;
        ++i;
    } else if (i < n && (text[i] == 'x' || text[i] == 'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < n && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    if (i == n) return false;
    long long magnitude = 0;
    for (; i < n; ++i) {
        char c = text[i];
        int d;
        if (isDigit(c))
            d = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        else
            return false;
        magnitude = magnitude * base + d;
        if (magnitude > 2147483648LL) return false;
    }
    if (negative) magnitude = -magnitude;
    if (magnitude > 2147483647LL) return false;
    value = static_cast<int>(magnitude);
    return true;
}

namespace {

// The significant digits of |value| and the decimal exponent of the first one: value = 0.d1d2d3... * 10^(exp+1).
struct Digits {
    std::string d;
    int exp = 0;
};

Digits significantDigits(double value, int count) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", count - 1, std::fabs(value));
    Digits r;
    const char* p = buf;
    for (; *p && *p != 'e'; ++p) {
        if (isDigit(*p)) r.d += *p;
    }
    if (*p == 'e') r.exp = std::atoi(p + 1);
    return r;
}

std::string specialText(double value) {
    if (std::isnan(value)) return "NAN";
    return value < 0 ? "-INF" : "INF";
}

} // namespace

std::string FloatToStr(double value, char separator) {
    if (!std::isfinite(value)) return specialText(value);
    if (value == 0.0) return "0";
    Digits dg = significantDigits(value, 15);
    while (dg.d.size() > 1 && dg.d.back() == '0')
        dg.d.pop_back();
    std::string out = value < 0 ? "-" : "";
    const int e = dg.exp;
    if (e < 15 && std::fabs(value) >= 0.00001) {
        if (e >= 0) {
            std::string ip = dg.d.substr(0, std::min<size_t>(dg.d.size(), e + 1));
            ip.append(static_cast<size_t>(e + 1) - ip.size(), '0');
            out += ip;
            if (dg.d.size() > static_cast<size_t>(e + 1)) {
                out += separator;
                out += dg.d.substr(e + 1);
            }
        } else {
            out += '0';
            out += separator;
            out.append(static_cast<size_t>(-e - 1), '0');
            out += dg.d;
        }
        return out;
    }
    out += dg.d[0];
    if (dg.d.size() > 1) {
        out += separator;
        out += dg.d.substr(1);
    }
    out += 'E';
    out += std::to_string(e);
    return out;
}

namespace {

enum class TokKind { Zero, Hash, Point, Literal };

struct Token {
    TokKind kind;
    std::string text; // for literals
};

// Splits one pattern section into placeholders and literal texts; only the first "." is the point.
std::vector<Token> tokenize(std::string_view section) {
    std::vector<Token> toks;
    bool havePoint = false;
    auto literal = [&toks](std::string_view s) {
        if (!toks.empty() && toks.back().kind == TokKind::Literal)
            toks.back().text += s;
        else
            toks.push_back({TokKind::Literal, std::string(s)});
    };
    for (size_t i = 0; i < section.size(); ++i) {
        char c = section[i];
        if (c == '0')
            toks.push_back({TokKind::Zero, {}});
        else if (c == '#')
            toks.push_back({TokKind::Hash, {}});
        else if (c == '.' && !havePoint) {
            toks.push_back({TokKind::Point, {}});
            havePoint = true;
        } else if (c == '\'' || c == '"') {
            size_t end = section.find(c, i + 1);
            if (end == std::string_view::npos) end = section.size();
            literal(section.substr(i + 1, end - i - 1));
            i = end;
        } else {
            literal(section.substr(i, 1));
        }
    }
    return toks;
}

// Rounds |value| to `decimals` decimals, halves away from zero, on its 18-digit decimal form; gives the digits of
// the integer part ("" for zero) and exactly `decimals` fraction digits.
void roundDecimal(double value, int decimals, std::string& intPart, std::string& fracPart) {
    intPart.clear();
    fracPart.assign(static_cast<size_t>(decimals), '0');
    if (value == 0.0) return;
    Digits dg = significantDigits(value, 18);
    // Place the digits on a fixed grid: position k holds the digit of 10^(exp - k).
    const int keep = dg.exp + 1 + decimals; // digits kept
    if (keep < 0) return;
    std::string kept = dg.d.substr(0, std::min<size_t>(dg.d.size(), keep));
    kept.append(static_cast<size_t>(keep) - kept.size(), '0');
    bool roundUp = static_cast<size_t>(keep) < dg.d.size() && dg.d[keep] >= '5';
    int intDigits = dg.exp + 1;
    if (roundUp) {
        int k = static_cast<int>(kept.size()) - 1;
        while (k >= 0 && kept[k] == '9')
            kept[k--] = '0';
        if (k >= 0)
            kept[k]++;
        else {
            kept.insert(kept.begin(), '1');
            ++intDigits;
        }
    }
    // kept now spans from 10^(intDigits-1) down to 10^(-decimals).
    if (intDigits > 0) {
        intPart = kept.substr(0, intDigits);
        fracPart = kept.substr(intDigits);
    } else {
        fracPart = std::string(static_cast<size_t>(-intDigits), '0') + kept;
        fracPart = fracPart.substr(fracPart.size() - decimals);
    }
    size_t nz = intPart.find_first_not_of('0');
    intPart = nz == std::string::npos ? std::string() : intPart.substr(nz);
}

// Where the placeholders of a section are and how many digits each side always prints.
struct Layout {
    std::vector<Token> toks;
    size_t pointAt = 0; // index of the point token; toks.size() when there is none
    int intSlots = 0;   // placeholders before the point
    int intMin = 0;     // integer digits always printed (from the first "0" to the point)
    int fracSlots = 0;  // placeholders after the point: the number of decimals
    int fracMin = 0;    // decimals always printed (up to the last "0")
};

bool isSlot(const Token& t) {
    return t.kind == TokKind::Zero || t.kind == TokKind::Hash;
}

Layout layout(std::string_view section) {
    Layout L;
    L.toks = tokenize(section);
    L.pointAt = L.toks.size();
    for (size_t i = 0; i < L.toks.size(); ++i)
        if (L.toks[i].kind == TokKind::Point) L.pointAt = i;
    int firstZero = 0;
    for (size_t i = 0; i < L.toks.size(); ++i) {
        if (!isSlot(L.toks[i])) continue;
        if (i < L.pointAt) {
            ++L.intSlots;
            if (L.toks[i].kind == TokKind::Zero && firstZero == 0) firstZero = L.intSlots;
        } else {
            ++L.fracSlots;
            if (L.toks[i].kind == TokKind::Zero) L.fracMin = L.fracSlots;
        }
    }
    L.intMin = firstZero == 0 ? 0 : L.intSlots - firstZero + 1;
    return L;
}

// The section's text for the digits of a rounded value (as roundDecimal gives them), without any sign.
std::string formatDigits(const Layout& L, std::string ip, const std::string& fp, char separator) {
    int fracShown = L.fracSlots;
    while (fracShown > L.fracMin && fp[fracShown - 1] == '0')
        --fracShown;
    if (static_cast<int>(ip.size()) < L.intMin) ip.insert(0, static_cast<size_t>(L.intMin) - ip.size(), '0');

    std::string out;
    int intSlot = 0;      // integer placeholders passed so far
    int fracSlot = 0;     // fraction placeholders passed so far
    bool intDone = false; // the integer digits have been written
    for (size_t i = 0; i < L.toks.size(); ++i) {
        const Token& t = L.toks[i];
        if (t.kind == TokKind::Literal) {
            out += t.text;
        } else if (t.kind == TokKind::Point) {
            if (!intDone) out += ip; // no integer placeholders: the digits still go before the point
            intDone = true;
            if (fracShown > 0) out += separator;
        } else if (i < L.pointAt) {
            // Placeholders from the right take the digits from the right; the first one takes all that remain.
            const int fromRight = L.intSlots - intSlot; // 1 for the slot next to the point
            const int n = static_cast<int>(ip.size());
            if (intSlot == 0) {
                if (n >= fromRight) out += ip.substr(0, static_cast<size_t>(n - fromRight + 1));
            } else if (n >= fromRight) {
                out += ip[static_cast<size_t>(n - fromRight)];
            }
            ++intSlot;
            intDone = true;
        } else {
            if (fracSlot < fracShown) out += fp[static_cast<size_t>(fracSlot)];
            ++fracSlot;
        }
    }
    if (!intDone) out += ip; // a pattern of literals only
    return out;
}

// The section's text for |value|, without any sign.
std::string formatSection(const Layout& L, double value, char separator) {
    std::string ip, fp;
    roundDecimal(value, L.fracSlots, ip, fp);
    return formatDigits(L, std::move(ip), fp, separator);
}

} // namespace

std::string FormatFloat(std::string_view pattern, double value, char separator) {
    if (!std::isfinite(value)) return specialText(value);
    if (pattern.empty()) return FloatToStr(value, separator);
    // Sections, split at ";" outside quotes.
    std::vector<std::string_view> sections;
    size_t start = 0;
    char quote = 0;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == ';') {
            sections.push_back(pattern.substr(start, i - start));
            start = i + 1;
        }
    }
    sections.push_back(pattern.substr(start));

    const bool negativeSection = value < 0 && sections.size() >= 2 && !sections[1].empty();
    const Layout L = layout(negativeSection ? sections[1] : sections[0]);
    std::string ip, fp;
    roundDecimal(value, L.fracSlots, ip, fp);
    if (ip.empty() && fp.find_first_not_of('0') == std::string::npos) {
        if (sections.size() >= 3 && !sections[2].empty()) return formatSection(layout(sections[2]), 0.0, separator);
        return formatDigits(L, std::move(ip), fp, separator); // the digits of zero, without a sign
    }
    std::string text = formatDigits(L, std::move(ip), fp, separator);
    if (value < 0 && !negativeSection) return std::string(1, '-') + text;
    return text;
}

} // namespace qv::os
