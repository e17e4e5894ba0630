// Text and number helpers of the model's text form: number parsing under both decimal separators, yes/no words,
// fields, formatting, search/replace/trim, grid rows, numeric helpers and the scrambling of old files.
#include "common/tempdir.h"
#include "model/declaratie.h"
#include "model/texthelpers.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/stringgrid.h"

#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>

using namespace qv;

namespace {

class WithSeparator : public ::testing::Test {
protected:
    void SetUp() override {
        // Keep the user data folder that InitDeclaratie creates out of the home folder.
        ::setenv("XDG_DATA_HOME", data_.path().c_str(), 1);
        InitDeclaratie();
        os::SetDecimalSeparator('.');
    }
    void TearDown() override { os::SetDecimalSeparator('.'); }
    qvtest::TempDir data_;
};

class NumberParse : public WithSeparator {};
class TextHelpers : public WithSeparator {};

} // namespace

TEST_F(NumberParse, ParseFloatAnyDecimalUnderBothSeparators) {
    struct Case {
        const char* text;
        char sep;
        bool ok;
        double value;
    };
    const Case cases[] = {
        {"", '.', true, 0},           {"", ',', true, 0},          {"   ", '.', true, 0},
        {"   ", ',', true, 0},        {"2.5", '.', true, 2.5},     {"2.5", ',', true, 2.5},
        {"2,5", ',', true, 2.5},      {"2,5", '.', false, 0},      {"1.000.000", ',', false, 0},
        {"1.000.000", '.', false, 0}, {"1.2,5", ',', false, 0},    {" -4.75 ", ',', true, -4.75},
        {"1.5E3", ',', true, 1500},   {"1,5e-1", ',', true, 0.15}, {"abc", '.', false, 0},
        {"abc", ',', false, 0},       {"\t", ',', true, 0},        {"7", ',', true, 7},
    };
    for (const Case& c : cases) {
        os::SetDecimalSeparator(c.sep);
        if (c.ok) {
            EXPECT_NEAR(ParseFloatAnyDecimal(c.text), c.value, 1e-12) << '"' << c.text << "\" with " << c.sep;
        } else {
            EXPECT_THROW(ParseFloatAnyDecimal(c.text), EConvertError) << '"' << c.text << "\" with " << c.sep;
        }
        double v = -99;
        EXPECT_EQ(TryParseFloat(c.text, v), c.ok) << c.text;
        EXPECT_EQ(v, c.ok ? c.value : -99) << c.text;
        EXPECT_EQ(ParseFloatSafe(c.text), c.ok ? c.value : 0.0) << c.text;
    }
}

TEST_F(NumberParse, LongTextsAreReadWhole) {
    // Text far behind the point still counts: trailing garbage is no number, also after 999 characters.
    os::SetDecimalSeparator(',');
    const std::string text = "2.5" + std::string(1200, ' ') + "x";
    EXPECT_THROW(ParseFloatAnyDecimal(text), EConvertError);
    EXPECT_NEAR(ParseFloatAnyDecimal("2.5" + std::string(1200, ' ')), 2.5, 1e-12);
}

TEST_F(NumberParse, ParseFloatOrZeroAndIntegers) {
    EXPECT_EQ(ParseFloatOrZero("  "), 0.0);
    EXPECT_EQ(ParseFloatOrZero("3.5"), 3.5);
    EXPECT_THROW(ParseFloatOrZero("3.5x"), EConvertError);

    struct Case {
        const char* text;
        bool ok;
        int value;
    };
    const Case cases[] = {{"", true, 0},     {"  ", true, 0},          {"42", true, 42},  {"  -7", true, -7},
                          {"$1F", true, 31}, {"0x10", true, 16},       {"42 ", false, 0}, {"1.5", false, 0},
                          {"4a", false, 0},  {"99999999999", false, 0}};
    for (const Case& c : cases) {
        if (c.ok)
            EXPECT_EQ(ParseIntOrZero(c.text), c.value) << c.text;
        else
            EXPECT_THROW(ParseIntOrZero(c.text), EConvertError) << c.text;
        int v = -99;
        EXPECT_EQ(TryParseInt(c.text, v), c.ok) << c.text;
        EXPECT_EQ(v, c.ok ? c.value : -99) << c.text;
    }
}

TEST_F(NumberParse, ParseFloatInRangeMessages) {
    struct Case {
        const char* text;
        char sep;
        double min, max;
        const char* msg;
        double value; // expected value afterwards (starts at -1)
    };
    const Case cases[] = {
        {"5", '.', 0, 3, "5 is niet toegestaan : groter dan 3", -1},
        {"-1", ',', 0.5, 3, "-1 is niet toegestaan : kleiner dan 0,5", -1},
        {"-1", '.', 0.5, 3, "-1 is niet toegestaan : kleiner dan 0.5", -1},
        {"abc", '.', 0, 3, "abc is geen correct getal....", -1},
        {"", '.', 0, 3, "", 0},
        {"", '.', 1, 3, "0 is niet toegestaan : kleiner dan 1", -1},
        {"2,25", ',', 0, 3, "", 2.25},
    };
    for (const Case& c : cases) {
        os::SetDecimalSeparator(c.sep);
        double value = -1;
        std::string msg = "old";
        ParseFloatInRange(c.text, value, msg, c.min, c.max);
        EXPECT_EQ(msg, c.msg) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
}

TEST_F(TextHelpers, YesAndNoWords) {
    for (const char* yes : {"ja", "Ok", "TRUE", "ja ok", "ok true"})
        EXPECT_TRUE(IsYesText(yes)) << yes;
    for (const char* notYes : {"", " ja", "nee", "j", "ja  ok", "yes"})
        EXPECT_FALSE(IsYesText(notYes)) << '"' << notYes << '"';
    for (const char* no : {"nee", "False", "nee false"})
        EXPECT_TRUE(IsNoText(no)) << no;
    for (const char* notNo : {"", "ja", "ee", "nee "})
        EXPECT_FALSE(IsNoText(notNo)) << '"' << notNo << '"';
}

TEST_F(TextHelpers, Fields) {
    EXPECT_EQ(GetCharSeparatedField("A # B", 1, '#'), "A ");
    EXPECT_EQ(GetCharSeparatedField("A # B", 2, '#'), "B");
    EXPECT_EQ(GetCharSeparatedField("A # B", 3, '#'), "");
    EXPECT_EQ(GetCharSeparatedField("  A # B ", 0, '#'), "A # B");
    EXPECT_EQ(GetCharSeparatedField("1   2.5  x", 2, ' '), "2.5");
    EXPECT_EQ(GetCharSeparatedField("#45, #46,$", 3, ','), "$");
    // Long texts keep their tails: a field far beyond 9999 characters is still found whole.
    const std::string longField(12000, 'g');
    EXPECT_EQ(GetCharSeparatedField(std::string(10000, 'a') + "," + longField + ",b", 2, ','), longField);
    EXPECT_EQ(GetCharSeparatedField(std::string(10000, 'a') + "," + longField + ",b", 3, ','), "b");
    EXPECT_EQ(GetSemicolonField(std::string(10000, 'a') + ";" + longField, 2), longField);

    EXPECT_EQ(GetSemicolonField(" a ; b;c", 2), " b");
    EXPECT_EQ(GetSemicolonField("a;b", 3), "");
    EXPECT_EQ(GetSemicolonField("a;b", 0), "a;b");

    std::string field;
    bool found = false;
    GetSeparatedField("x;y", 2, ";", field, found);
    EXPECT_EQ(field, "y");
    EXPECT_FALSE(found);
    GetSeparatedField("x;y", 1, ";", field, found);
    EXPECT_EQ(field, "x");
    EXPECT_TRUE(found);
    GetSeparatedField(" a :: \tb ::c", 2, "::", field, found);
    EXPECT_EQ(field, "\tb");
    EXPECT_TRUE(found);
    GetSeparatedField("x;y", 3, ";", field, found);
    EXPECT_EQ(field, "");
    EXPECT_FALSE(found);
    GetSeparatedField(" x;y ", 0, ";", field, found);
    EXPECT_EQ(field, "x;y");
    EXPECT_FALSE(found);

    GetFieldOutsideBrackets("a,(b,c),d", 2, ",", field);
    EXPECT_EQ(field, "(b,c),");
    GetFieldOutsideBrackets("a,(b,c),d", 1, ",", field);
    EXPECT_EQ(field, "");
    GetFieldOutsideBrackets("a,(b,c),d", 3, ",", field);
    EXPECT_EQ(field, "d");
    GetFieldOutsideBrackets("a,(b,c),d", 5, ",", field);
    EXPECT_EQ(field, "");
}

TEST_F(TextHelpers, SplitBySpaces) {
    std::vector<std::string> words(6, "old");
    EXPECT_EQ(SplitBySpaces("  g1   g2 g3 ", words), 3);
    EXPECT_EQ(words[1], "g1");
    EXPECT_EQ(words[2], "g2");
    EXPECT_EQ(words[3], "g3");
    EXPECT_EQ(words[4], "");
    EXPECT_EQ(words[5], "old");

    std::vector<std::string> untouched(3, "keep");
    EXPECT_EQ(SplitBySpaces("   ", untouched), 0);
    EXPECT_EQ(untouched, std::vector<std::string>(3, "keep"));

    // A buffer too small for the words grows instead of overflowing.
    std::vector<std::string> small(2);
    EXPECT_EQ(SplitBySpaces("a b c d", small), 4);
    ASSERT_GE(small.size(), 6u);
    EXPECT_EQ(small[4], "d");
    EXPECT_EQ(small[5], "");
}

TEST_F(TextHelpers, Formatting) {
    EXPECT_EQ(IntToStrZeroPad(42, 5), "000042");
    EXPECT_EQ(IntToStrZeroPad(1234567, 5), "234567");
    EXPECT_EQ(IntToStrZeroPad(42, 0), "2");

    std::string text;
    FormatFloatRight("0.00", 10, text, 3.14159);
    EXPECT_EQ(text, "       3.14");
    os::SetDecimalSeparator(',');
    FormatFloatRight("0", 10, text, -20.5);
    EXPECT_EQ(text, "        -21");
    // A number wider than the column is kept whole rather than losing its leading digits.
    FormatFloatRight("0.00", 10, text, 123456789012.5);
    EXPECT_EQ(text, "123456789012,50");
    os::SetDecimalSeparator('.');

    struct Case {
        double x;
        const char* pattern;
        int width;
        const char* text;
    };
    const Case cases[] = {
        {2.0, "0.000", 5, "2.0  "},    {1.25, "0.000", 5, "1.25 "}, {1.2346, "0.000", 5, "1.235"},
        {0.1004, "0.000", 5, "0.1  "}, {12.5, "0.000", 2, "12.5"},  {3.0, "0.000", 12, "3.0      "},
        {7.0, "0", 3, "7  "},
    };
    for (const Case& c : cases) {
        FormatFloatMinDecimals(c.pattern, c.width, text, c.x);
        EXPECT_EQ(text, c.text) << c.x << " " << c.pattern;
    }
}

TEST_F(TextHelpers, SearchAndPositions) {
    EXPECT_EQ(CountSubstring("aa", "aaaa"), 2);
    EXPECT_EQ(CountSubstring("", "abc"), 0);
    EXPECT_EQ(CountSubstring("x", "abc"), 0);
    EXPECT_EQ(LastOccurrenceRelPos("_", "a_b_3"), 4);
    EXPECT_EQ(LastOccurrenceRelPos("_", "abc"), 0);
    EXPECT_EQ(LastOccurrenceOffset(")", "f(a(b))"), 6);
    EXPECT_EQ(LastOccurrenceOffset(")", "fab"), -1);
    // Positions count characters: "ë" is one.
    EXPECT_EQ(LastOccurrenceRelPos("_", "\xC3\xAB\xC3\xAB_1"), 3);
    EXPECT_EQ(TrailingDigitsStart("tg_12"), 4);
    EXPECT_EQ(TrailingDigitsStart("abc"), 4);
    EXPECT_EQ(TrailingDigitsStart("123"), 1);
    EXPECT_EQ(TrailingDigitsStart(""), 0);
    EXPECT_EQ(TrailingDigitsStart("g\xC3\xAB"
                                  "7"),
              3);
}

TEST_F(TextHelpers, ReplaceAndRemove) {
    EXPECT_EQ(ReplaceAllText("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(ReplaceAllText("abc", "", "x"), "abc");
    EXPECT_EQ(ReplaceAllText("aAa", "a", "b"), "bAb");
    EXPECT_EQ(ReplaceAllText2("g1 + g2", " + ", "+"), "g1+g2");
    EXPECT_EQ(ReplaceAllTextIgnoreCase("NEN6068_2020 nen6068", "nen6068", "6068"), "6068_2020 6068");
    EXPECT_EQ(ReplaceAllTextIgnoreCase("Gevel \xC3\x8B"
                                       "N \xC3\xAB"
                                       "n",
                                       "\xC3\xAB"
                                       "n",
                                       "x"),
              "Gevel x x");
    EXPECT_EQ(ReplaceAllTextIgnoreCase("abc", "", "x"), "abc");
    EXPECT_EQ(ReplaceChar("1,5;2,5", ',', '.'), "1.5;2.5");
    EXPECT_EQ(RemoveChar("a b  c", ' '), "abc");
    EXPECT_EQ(RemoveForbiddenNameChars("12 Kantoor (v2).npr"), "12Kantoorv2npr");
    EXPECT_EQ(RemoveForbiddenNameChars("a&b%c$d@e!f<g>h,i"), "abcdefghi");

    // Long texts keep their tails.
    const std::string longText = std::string(150000, 'x') + "a" + std::string(150000, 'y') + " .";
    const std::string replaced = ReplaceAllText(longText, "a", "b");
    EXPECT_EQ(replaced.size(), longText.size());
    EXPECT_EQ(replaced.substr(replaced.size() - 3), "y .");
    EXPECT_EQ(RemoveChar(longText, 'a').size(), longText.size() - 1);
    EXPECT_EQ(RemoveForbiddenNameChars(longText).size(), longText.size() - 2);
}

TEST_F(TextHelpers, ReplaceTrimmed) {
    EXPECT_EQ(ReplaceTrimmed(" a    b  ", "  ", " "), "a b");
    EXPECT_EQ(ReplaceTrimmed("g1+g2+ g3", "+", " "), "g1 g2 g3");
    EXPECT_EQ(ReplaceTrimmed("g1 g2  g3", " ", "+"), "g1+g2+g3");
    EXPECT_EQ(ReplaceTrimmed(" g1 g2 g3 ", " g2 ", " g9 "), "g1 g9 g3");
    EXPECT_EQ(ReplaceTrimmed("  x  ", "a", "a"), "  x  "); // old = new: unchanged, untrimmed
    // Restarting at the beginning after each replacement finds what the replacement made.
    EXPECT_EQ(ReplaceTrimmed("aab", "ab", "b"), "b");
    // A new text that contains the old one is replaced in one pass instead of for ever.
    EXPECT_EQ(ReplaceTrimmed(" g1 g2 ", " g1 ", " g1 g1 "), "g1 g1 g2");
    EXPECT_EQ(ReplaceTrimmed("aaa", "a", "aa"), "aaaaaa");
    // A replacement that keeps making new occurrences ("ab" -> "bbaa") still comes to an end: each step turns
    // b^m aab a^m into b^m a bbaa a^m, the next one b^(m+2) aab a^(m+2) again. The text of 3 characters allows
    // 4 * 3 + 64 = 76 steps; step 77 passes the limit, and the one pass over the rest, behind that step's new
    // text, finds nothing more: the "ab" just in front of the new text stays.
    EXPECT_EQ(ReplaceTrimmed("aab", "ab", "bbaa"), std::string(76, 'b') + "abb" + std::string(78, 'a'));
    const std::string longText = "a" + std::string(120000, ' ') + "b";
    EXPECT_EQ(ReplaceTrimmed(longText, "b", "c"), "ac"); // the text around a hit is trimmed
    EXPECT_EQ(ReplaceTrimmed("x" + std::string(120000, 'y'), "x", "z").size(), 120001u);
}

TEST_F(TextHelpers, Trimming) {
    EXPECT_EQ(TrimLeadingSpaces("   "), "");
    EXPECT_EQ(TrimLeadingSpaces("  \ta "), "\ta ");
    EXPECT_EQ(TrimTrailingSpaces("   "), "");
    EXPECT_EQ(TrimTrailingSpaces(" a\t  "), " a\t");
    EXPECT_EQ(TrimSpaces("  a b  "), "a b");
    EXPECT_EQ(Trim("\t\r\n a \x01"), "a");
}

TEST_F(TextHelpers, GridRows) {
    ui::StringGrid grid{nullptr, "grid"};
    grid.setColCount(3);
    grid.setRowCount(10);
    for (int r = 1; r <= 7; ++r)
        grid.setCell(1, r, "naam" + std::to_string(r));
    int firstRow = 0;
    EXPECT_TRUE(EnsureFreeGridRows(grid, 3, 1, firstRow));
    EXPECT_EQ(firstRow, 9);
    EXPECT_EQ(grid.rowCount(), 14);
    for (int r = 10; r < 14; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(grid.cell(c, r), "");
    EXPECT_EQ(grid.cell(1, 7), "naam7");

    // Enough rows after firstRow: the grid stays as it is.
    grid.setRowCount(20);
    EXPECT_TRUE(EnsureFreeGridRows(grid, 3, 1, firstRow));
    EXPECT_EQ(firstRow, 9);
    EXPECT_EQ(grid.rowCount(), 20);

    // An empty column: firstRow 2.
    EXPECT_TRUE(EnsureFreeGridRows(grid, 30, 2, firstRow));
    EXPECT_EQ(firstRow, 2);
    EXPECT_EQ(grid.rowCount(), 34);

    grid.setCell(2, 3, "x");
    grid.setCell(2, 5, "   ");
    EXPECT_EQ(LastFilledGridRow(2, grid), 3);
    EXPECT_EQ(LastFilledGridRow(0, grid), 1);
}

TEST_F(TextHelpers, NumericHelpers) {
    EXPECT_TRUE(IsBetween(3, 1, 1));
    EXPECT_FALSE(IsBetween(1, 3, 3.0000001));
    EXPECT_TRUE(IsBetweenMargin(false, 1, 3, 3));
    EXPECT_FALSE(IsBetweenMargin(true, 1, 3, 3));
    EXPECT_TRUE(IsBetweenMargin(true, 3, 1, 2.999));

    EXPECT_EQ(RoundToStep(0.25, 0.5), 0.0);
    EXPECT_EQ(RoundToStep(0.75, 0.5), 1.0);
    EXPECT_EQ(RoundToStep(3.3, 0), 3.3);
    EXPECT_NEAR(RoundToStep(7.26, 0.1), 7.3, 1e-12);

    EXPECT_EQ(PowerSafe(0, 0), 1.0);
    EXPECT_EQ(PowerSafe(0, 2), 0.0);
    EXPECT_EQ(PowerSafe(-8, 1.0 / 3.0), 0.0);
    EXPECT_NEAR(PowerSafe(8, 1.0 / 3.0), 2.0, 1e-12);

    EXPECT_EQ(MaxIfWithinRange(1, 3, 5, 7, 3.05, 0.1), 7.0);
    EXPECT_EQ(MaxIfWithinRange(1, 3, 5, 7, 3.2, 0.1), NietVanToepassing);

    EXPECT_NEAR(ZeroCrossing(0, -1, 2, 1), 1.0, 1e-12);
    EXPECT_TRUE(std::isinf(ZeroCrossing(0, 1, 2, 1)) || std::isnan(ZeroCrossing(0, 1, 2, 1)));
}

TEST_F(TextHelpers, InterpolateBetweenTangentPoints) {
    ui::Headless().reset();
    EXPECT_NEAR(InterpolateBetweenTangentPoints(1, 3, 10, 20, 2, 0.5), 15.0, 1e-12);
    EXPECT_NEAR(InterpolateBetweenTangentPoints(1, 3, 10, 20, 3.3, 0.5), 10.0, 1e-12);
    EXPECT_EQ(InterpolateBetweenTangentPoints(1, 3, 10, 20, 4, 0.5), NietVanToepassing);
    EXPECT_EQ(ui::Headless().messageCount(), 0);
    EXPECT_EQ(InterpolateBetweenTangentPoints(2, 2, 10, 20, 2, 0.5), NietVanToepassing);
    ASSERT_EQ(ui::Headless().messageCount(), 1);
    EXPECT_EQ(ui::Headless().lastMessage()->text, "raakpunten vallen (vrijwel) samen");
}

TEST_F(TextHelpers, AngleSearchStep) {
    struct Case {
        double lo, hi, cur, ref, a, b;
        char mode;
        double loAfter, hiAfter, curAfter;
    };
    const Case cases[] = {
        {10, 20, 14, 0, 2, 1, '*', 14, 20, 17},  // bracket set, a > b: lo takes cur
        {10, 20, 14, 0, 1, 2, '*', 10, 14, 12},  // bracket set, a <= b: hi takes cur
        {99, 99, 30, 0, 2, 1, '*', 30, 99, 32},  // no bracket, a > b: step up
        {99, 99, 30, 12, 1, 2, '*', 99, 30, 24}, // (2*30 + 12) / 3
        {99, 99, 30, 12, 1, 2, '@', 99, 30, 12}, // cur := ref
        {99, 99, 30, 12, 1, 2, '-', 99, 30, 30}, // unchanged
    };
    for (const Case& c : cases) {
        double lo = c.lo, hi = c.hi, cur = c.cur;
        AngleSearchStep(lo, hi, cur, c.ref, c.a, c.b, c.mode);
        EXPECT_EQ(lo, c.loAfter);
        EXPECT_EQ(hi, c.hiAfter);
        EXPECT_NEAR(cur, c.curAfter, 1e-12);
    }
}

TEST_F(TextHelpers, ScrambleText) {
    EXPECT_EQ(ScrambleText("a"), "b");
    EXPECT_EQ(ScrambleText(""), "");
    // Code 13 and 129 change places after the mixing: with L = 1, k = 1, code 13 gives d = 12 xor 1 = 13 -> 129,
    // written as code 130.
    EXPECT_EQ(ScrambleText("\r"), "\xC2\x82");
    // L = 3: k = 3, 6, 9; a: 96 xor 3 = 99 -> d, b: 97 xor 6 = 103 -> h, c: 98 xor 9 = 107 -> l.
    EXPECT_EQ(ScrambleText("abc"), "dhl");
    // L = 123: L mod 123 = 0, so k = 0 at every position and each character stays.
    EXPECT_EQ(ScrambleText(std::string(123, 'a')), std::string(123, 'a'));
    // The same length in characters, and each position depends on the length.
    const std::string s = ScrambleText("gevel \xC3\xAB");
    EXPECT_EQ(CharLength(s), 7);
    EXPECT_NE(ScrambleText("ab").substr(0, 1), ScrambleText("abc").substr(0, 1));
}

// Parts of texts compare as names do: a to z without case, every other byte as it is.
TEST_F(TextHelpers, NamePartsIgnoreTheCaseOfAToZ) {
    EXPECT_EQ(FindNameAz(" S e1 N ", " E1 "), 2u);
    EXPECT_EQ(FindNameAz(" S e1 N e1 ", " E1 ", 3), 7u);
    EXPECT_EQ(FindNameAz(" S E1 ", " E2 "), std::string::npos);
    EXPECT_EQ(FindNameAz("gevel\xC3\xAB", "GEVEL\xC3\x8B"), std::string::npos) << "only a to z fold";
    EXPECT_EQ(FindNameAz("ab", "", 2), 2u) << "an empty name is found where std::string::find finds it";
    EXPECT_EQ(FindNameAz("ab", "b", 3), std::string::npos);
    EXPECT_TRUE(StartsWithNameAz("kant#P1", "KANT#"));
    EXPECT_FALSE(StartsWithNameAz("kan", "KANT"));
    EXPECT_EQ(NameKeyAz("kant#p1\xC3\xAB"), "KANT#P1\xC3\xAB");
}
