// The user's number format and the plain text <-> number conversions that follow it: the decimal separator
// setting, strict number reading, general and pattern number formatting.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace qv::os {

// The decimal separator used to read and write numbers for the user ('.' or ','). It is taken from the user's
// locale (LC_ALL, LC_NUMERIC, LANG) the first time it is asked for; SetDecimalSeparator replaces it (tests, and
// readers of files that hold "." for the time they read). Safe to read from any thread.
char DecimalSeparator();
void SetDecimalSeparator(char separator);

// The separator that the user's locale gives ('.' when the locale is unknown or has no one-character separator).
char DecimalSeparatorFromLocale();

// Sets the decimal separator for the lifetime of the object and restores the previous one afterwards.
class ScopedDecimalSeparator {
public:
    explicit ScopedDecimalSeparator(char separator) : previous_(DecimalSeparator()) { SetDecimalSeparator(separator); }
    ~ScopedDecimalSeparator() { SetDecimalSeparator(previous_); }
    ScopedDecimalSeparator(const ScopedDecimalSeparator&) = delete;
    ScopedDecimalSeparator& operator=(const ScopedDecimalSeparator&) = delete;

private:
    char previous_;
};

// Thrown by the conversions of the model that "raise a conversion error" on a text that is no number.
class EConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Strict reading of a floating-point number with the given decimal separator: optional blanks, an optional sign,
// digits with at most one separator, an optional exponent ("E" or "e", optional sign, digits), optional blanks.
// At least one digit before the exponent. False (value untouched) on anything else and on overflow to infinity.
bool StrToFloat(std::string_view text, double& value, char separator);
inline bool StrToFloat(std::string_view text, double& value) {
    return StrToFloat(text, value, DecimalSeparator());
}

// Reading of a whole number (32 bits): optional leading blanks, an optional sign, then decimal digits, or
// hexadecimal digits after "$", "x", "X", "0x" or "0X". Nothing may follow, not even blanks. False (value
// untouched) on anything else and outside the range of a 32-bit integer.
bool StrToInt(std::string_view text, int& value);

// The general number text: the shortest of up to 15 significant digits, fixed-point when the number has at most
// 15 integer digits and is 0.00001 or more in size, else scientific ("1.5E-7", "1E20"); the decimal separator
// as given. Infinities and NaN give "INF", "-INF" and "NAN".
std::string FloatToStr(double value, char separator);
inline std::string FloatToStr(double value) {
    return FloatToStr(value, DecimalSeparator());
}

// Formatting with a picture pattern: "0" is a digit always printed, "#" a digit printed only when significant,
// the first "." marks the decimal point and prints as the separator; the digits before the point are all printed
// however few placeholders there are. Other characters and quoted texts ('...' or "...") print as they are
// before or after the number. Up to three sections "positive;negative;zero". Halves round away from zero; a value
// that rounds to zero carries no minus sign. An empty pattern gives the general text (FloatToStr).
std::string FormatFloat(std::string_view pattern, double value, char separator);
inline std::string FormatFloat(std::string_view pattern, double value) {
    return FormatFloat(pattern, value, DecimalSeparator());
}

} // namespace qv::os
