// Text and number helpers of the model's text form: number parsing with either decimal separator, yes/no words,
// fields, fixed-width formatting, search/replace/trim, grid rows, small numeric helpers and the old scrambling.
#pragma once

#include "platform/os/numformat.h"

#include <string>
#include <vector>

namespace qv::ui {
class StringGrid;
}

namespace qv {

// The conversion error that ParseFloatAnyDecimal and ParseIntOrZero throw on a text that is no number.
using EConvertError = os::EConvertError;

// The result of the range procedures that means "not applicable".
constexpr double NietVanToepassing = 1000000000001.0;

// Positions and lengths below count characters of the UTF-8 text, 1-based, not bytes.

// --- the platform trims and upper-casing ---
// Trim removes all leading and trailing characters with codes up to 32 (blank, tab, line breaks, controls).
std::string Trim(const std::string& text);
std::string TrimLeft(const std::string& text);
std::string TrimRight(const std::string& text);
// Upper case of every letter (ASCII, Latin-1, Latin Extended-A and Greek); other characters stay.
std::string UpperCase(const std::string& text);
// Number of characters of a UTF-8 text.
int CharLength(const std::string& text);
// Equal when the texts match with the letters a to z folded to upper case; every other byte (also each byte of a
// non-ASCII letter) compares as it is.
bool SameNameAz(const std::string& a, const std::string& b);
// The rule of SameNameAz for parts of texts: the position of the first occurrence of name in text at or after from,
// npos when none; whether text begins with name; the key under which names compare (a to z in upper case).
std::string::size_type FindNameAz(const std::string& text, const std::string& name, std::string::size_type from = 0);
bool StartsWithNameAz(const std::string& text, const std::string& name);
std::string NameKeyAz(const std::string& name);

// --- number parsing ---
// A blank text reads as 0; the first "." counts as the decimal separator; then the strict locale conversion.
// Throws EConvertError on a text that is no number.
double ParseFloatAnyDecimal(const std::string& text);
// 0 when the trimmed text is empty, else ParseFloatAnyDecimal (which may throw).
double ParseFloatOrZero(const std::string& text);
// ParseFloatAnyDecimal, 0 on any error.
double ParseFloatSafe(const std::string& text);
// True and value set when ParseFloatAnyDecimal succeeds; false with value untouched otherwise.
bool TryParseFloat(const std::string& text, double& value);
// 0 when the trimmed text is empty; else the whole number of the untrimmed text (see os::StrToInt).
// Throws EConvertError on anything else.
int ParseIntOrZero(const std::string& text);
bool TryParseInt(const std::string& text, int& value);
// Reads text (empty counts as "0") into value when it is a number within [min, max]; msg is '' then, else it
// tells what is wrong and value is unchanged.
void ParseFloatInRange(const std::string& text, double& value, std::string& msg, double min, double max);

// The largest magnitude of a number in a number column of the model grids (coordinates, lengths, heights, levels
// and depths in metres; angles; fire resistance and load). 1e9 m lies far beyond any site in any national or
// geocentric grid (at most some 1e7 m), a double near it still resolves about 2e-7 m, far below the millimetre
// tolerances of the checks, and no product the geometry forms of such numbers (squares and cross products of
// differences, areas, volumes) comes near overflow. Beyond it a model can be neither drawn nor calculated.
inline constexpr double kGrootsteGridgetal = 1e9;

// Thrown by ParseGridgetal for a text that reads as a number beyond the bound. `kolom` is filled in by a
// conversion that knows the grid column of the text (0: not known).
class EGetalBuitenBereik : public EConvertError {
public:
    using EConvertError::EConvertError;
    int kolom = 0;
};

// True when the value may stand in a number column of the model grids.
inline bool IsGridgetal(double value) {
    return value >= -kGrootsteGridgetal && value <= kGrootsteGridgetal;
}
// ParseFloatAnyDecimal for a number column of the model grids: throws EConvertError on a text that is no number
// and EGetalBuitenBereik on a number beyond ±kGrootsteGridgetal.
double ParseGridgetal(const std::string& text);
// True and value set when ParseGridgetal succeeds; false with value untouched otherwise.
bool TryParseGridgetal(const std::string& text, double& value);

// --- yes/no words ---
bool IsYesText(const std::string& text); // " JA OK TRUE "
bool IsNoText(const std::string& text);  // " NEE FALSE "

// --- fields (n counts from 1) ---
std::string GetCharSeparatedField(const std::string& text, int n, char ch);
std::string GetSemicolonField(const std::string& text, int n);
void GetSeparatedField(const std::string& text, int n, const std::string& sep, std::string& field, bool& found);
void GetFieldOutsideBrackets(const std::string& text, int n, const std::string& sep, std::string& field);
// Words of the trimmed text in words[1..count], words[count + 1] cleared; words grows when it is too short.
// Returns count; 0 for an empty text (words untouched).
int SplitBySpaces(const std::string& text, std::vector<std::string>& words);

// --- formatting ---
std::string IntToStrZeroPad(int value, int n);
// x formatted with the pattern, right-aligned in width + 1 characters; a longer number is kept whole.
void FormatFloatRight(const std::string& pattern, int width, std::string& text, double x);
void FormatFloatMinDecimals(const std::string& pattern, int width, std::string& text, double x);

// --- search, replace and trim ---
int CountSubstring(const std::string& sub, const std::string& text);
int LastOccurrenceOffset(const std::string& sub, const std::string& text);
int LastOccurrenceRelPos(const std::string& sub, const std::string& text);
// from, to and ch are ASCII characters.
std::string ReplaceChar(const std::string& text, char from, char to);
std::string RemoveChar(const std::string& text, char ch);
std::string RemoveForbiddenNameChars(const std::string& name);
std::string ReplaceAllText(const std::string& text, const std::string& oldText, const std::string& newText);
std::string ReplaceAllText2(const std::string& text, const std::string& oldText, const std::string& newText);
std::string ReplaceAllTextIgnoreCase(const std::string& text, const std::string& oldText, const std::string& newText);
std::string ReplaceTrimmed(const std::string& text, const std::string& oldText, const std::string& newText);
// Blank-trimming: the blank (code 32) only.
std::string TrimLeadingSpaces(const std::string& text);
std::string TrimTrailingSpaces(const std::string& text);
std::string TrimSpaces(const std::string& text);
int TrailingDigitsStart(const std::string& text);

// --- grid rows (row 0 holds the column heads) ---
bool EnsureFreeGridRows(ui::StringGrid& grid, int n, int col, int& firstRow);
int LastFilledGridRow(int col, const ui::StringGrid& grid);

// --- numbers ---
bool IsBetween(double bound1, double bound2, double value);
bool IsBetweenMargin(bool strict, double bound1, double bound2, double value);
double InterpolateBetweenTangentPoints(double x1, double x2, double y1, double y2, double x, double margin);
double MaxIfWithinRange(double x1, double x2, double y1, double y2, double x, double margin);
double ZeroCrossing(double xa, double ya, double xb, double yb);
void AngleSearchStep(double& lo, double& hi, double& cur, double ref, double a, double b, char mode);
double PowerSafe(double base, double exponent);
double RoundToStep(double value, double step);

// --- the per-character scrambling of grid cells in old project files ---
std::string ScrambleText(const std::string& text);

} // namespace qv
