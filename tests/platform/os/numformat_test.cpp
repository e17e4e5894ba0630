// Strict number reading, general and pattern formatting, and the decimal separator setting of the OS layer.
#include "platform/os/numformat.h"

#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>

using namespace qv::os;

TEST(NumberParse, StrToFloatFollowsTheSeparatorStrictly) {
    struct Case {
        const char* text;
        char sep;
        bool ok;
        double value;
    };
    // Blanks around the number are accepted, but a tab or a blank inside it is refused. The range
    // ends differ: 1e999 is too large and fails, while 1e-999 is too small to hold and succeeds as
    // 0. Only the given separator counts, so "2,5" fails with a point.
    const Case cases[] = {
        {"2.5", '.', true, 2.5},    {"2,5", ',', true, 2.5},         {"2,5", '.', false, 0},
        {"2.5", ',', false, 0},     {"  -3.25  ", '.', true, -3.25}, {"+7", '.', true, 7},
        {"1.5e3", '.', true, 1500}, {"1,5E-2", ',', true, 0.015},    {".5", '.', true, 0.5},
        {"5.", '.', true, 5},       {"1.2.3", '.', false, 0},        {"", '.', false, 0},
        {".", '.', false, 0},       {"1e", '.', false, 0},           {"e5", '.', false, 0},
        {"1 000", '.', false, 0},   {"12abc", '.', false, 0},        {"\t5", '.', false, 0},
        {"1e999", '.', false, 0},   {"1e-999", '.', true, 0},        {"--1", '.', false, 0},
    };
    for (const Case& c : cases) {
        // The value -99 occurs in no case, so finding it afterwards shows that a refused text left
        // the output untouched.
        double v = -99;
        EXPECT_EQ(StrToFloat(c.text, v, c.sep), c.ok) << '"' << c.text << "\" with " << c.sep;
        if (c.ok)
            EXPECT_NEAR(v, c.value, 1e-12) << c.text;
        else
            EXPECT_EQ(v, -99) << "value touched by " << c.text;
    }
}

TEST(NumberParse, StrToIntTakesDecimalAndHexadecimal) {
    struct Case {
        const char* text;
        bool ok;
        int value;
    };
    // Leading blanks are accepted and a trailing blank is refused, unlike in StrToFloat. A sign
    // comes before the hexadecimal prefix: "-$10" is -(1 * 16 + 0) = -16. The lowest int is
    // written as -2147483647 - 1 because 2147483648 does not fit an int literal.
    const Case cases[] = {
        {"42", true, 42},
        {"  -17", true, -17},
        {"+5", true, 5},
        {"$1F", true, 31},
        {"0x10", true, 16},
        {"X1a", true, 26},
        {"-$10", true, -16},
        {"42 ", false, 0},
        {"", false, 0},
        {"1.5", false, 0},
        {"0x", false, 0},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483647 - 1},
        {"2147483648", false, 0},
        {"99999999999", false, 0},
    };
    for (const Case& c : cases) {
        int v = -99;
        EXPECT_EQ(StrToInt(c.text, v), c.ok) << '"' << c.text << '"';
        EXPECT_EQ(v, c.ok ? c.value : -99) << c.text;
    }
}

TEST(NumberParse, FloatToStrGivesTheShortestGeneralText) {
    struct Case {
        double value;
        char sep;
        const char* text;
    };
    // At most 15 significant digits are given, so 0.1 + 0.2, stored as about 0.30000000000000004,
    // becomes "0.3". The value 123456789012345 has 15 digits and stays plain, while 1e15 needs 16
    // and changes to "1E15". On the small side 0.00001 is still plain and 1.5e-7 takes an
    // exponent.
    const Case cases[] = {
        {0.0, '.', "0"},
        {0.5, '.', "0.5"},
        {0.5, ',', "0,5"},
        {-2.25, '.', "-2.25"},
        {0.1 + 0.2, '.', "0.3"},
        {1.0 / 3.0, '.', "0.333333333333333"},
        {123456789012345.0, '.', "123456789012345"},
        {1e15, '.', "1E15"},
        {1e20, '.', "1E20"},
        {0.00001, '.', "0.00001"},
        {1.5e-7, ',', "1,5E-7"},
        {1000000000001.0, '.', "1000000000001"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FloatToStr(c.value, c.sep), c.text) << c.value;
    EXPECT_EQ(FloatToStr(INFINITY, '.'), "INF");
    EXPECT_EQ(FloatToStr(-INFINITY, '.'), "-INF");
}

TEST(NumberParse, FormatFloatPatterns) {
    struct Case {
        const char* pattern;
        double value;
        char sep;
        const char* text;
    };
    // A "0" forces a digit and a "#" drops a zero that is not needed, so "##" of 0.4 gives an
    // empty text. With three sections the rounded value picks the last one: 0.01 rounds to 0.0 and
    // gives "nul". Halves go by the stored binary value: 0.125 is exact and rounds up, 1.005 is
    // not and rounds down.
    const Case cases[] = {
        {"0.00", 0.125, '.', "0.13"}, // halves away from zero
        {"0.00", -0.125, '.', "-0.13"},
        {"0.00", 1.005, '.', "1.00"}, // 1.005 is stored just below the half
        {"0", 2.5, '.', "3"},
        {"0", -2.5, '.', "-3"},
        {"0.000", 2.5, '.', "2.500"},
        {"0.00", 7.2, ',', "7,20"},
        {"0.00", -0.001, '.', "0.00"}, // no minus on a zero
        {"0.00", 9.999, '.', "10.00"},
        {"0", 123456, '.', "123456"},
        {"00.00", 3.14159, '.', "03.14"},
        {"##0.00", 0.5, '.', "0.50"},
        {"##.00", 0.5, '.', ".50"},
        {"##", 0.4, '.', ""},
        {"0.##", 5, '.', "5"},
        {"0.##", 5.1, '.', "5.1"},
        {"0.###", 0.0004, '.', "0"},
        {"0.0 m", 3, '.', "3.0 m"},
        {"'x='0.0", 1.25, '.', "x=1.3"},
        {"0.0;(0.0);nul", -2, '.', "(2.0)"},
        {"0.0;(0.0);nul", 0.01, '.', "nul"},
        {"0.00", 1e-300, '.', "0.00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatFloat(c.pattern, c.value, c.sep), c.text) << c.pattern << " of " << c.value;
}

TEST(NumberParse, DecimalSeparatorComesFromTheLocaleAndCanBeSet) {
    // The C locale always exists and has "." as its separator.
    setenv("LC_ALL", "C", 1);
    EXPECT_EQ(DecimalSeparatorFromLocale(), '.');
    setenv("LC_ALL", "xx_NOWHERE.UTF-8", 1);
    EXPECT_EQ(DecimalSeparatorFromLocale(), '.'); // unknown locale: the point
    unsetenv("LC_ALL");

    // The separator set here is shared state that calls without a separator argument read, as the
    // FormatFloat call below shows.
    SetDecimalSeparator(',');
    EXPECT_EQ(DecimalSeparator(), ',');
    EXPECT_EQ(FormatFloat("0.0", 1.5), "1,5");
    {
        // The override lasts as long as this object. Leaving the block brings back the comma that
        // was set before, not a fixed default.
        ScopedDecimalSeparator dot('.');
        EXPECT_EQ(DecimalSeparator(), '.');
        double v = 0;
        EXPECT_TRUE(StrToFloat("1.5", v));
    }
    EXPECT_EQ(DecimalSeparator(), ',');
    // The point is put back because the setting would otherwise carry over into later tests in the
    // same process.
    SetDecimalSeparator('.');
}
