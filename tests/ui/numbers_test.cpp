/*
 * Tests the number reader and the formatter. INextDouble takes values one at a time from a string,
 * blanks out what it consumed, and leaves a code that KitTakeError returns once; IDoubleFromText
 * reads a whole text and returns its code instead. Table-driven cases pin down the accepted
 * grammar and the failure codes. They also fix the formatting of doubles, integers and floats
 * under Fortran-style edit descriptors, including under a locale whose decimal mark is a comma.
 */
#include "ui/numbers.h"

#include <clocale>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Pairs one read's value with the code taken straight after it.
struct Read {
    double value;
    int code;
};

// The text is taken by copy, so the caller's string keeps its contents. The value starts at -1, so
// the 0.0 the tables expect on failure shows that the reader writes 0 rather than leaving the
// value alone.
std::vector<Read> ReadAll(std::string text, int count) {
    std::vector<Read> out;
    for (int i = 0; i < count; ++i) {
        double value = -1.0;
        INextDouble(text, value);
        out.push_back({value, KitTakeError()});
    }
    return out;
}

struct ReaderCase {
    const char *text;
    double value;
    int code;
};

// D or d works as an exponent marker like E, and leading blanks are skipped but a tab is refused.
// Underflow such as 1e-400 reads as 0 with no code, while 1e309 overflows. The first fault met
// decides: 1.2.3 has two points, but 1x.2.3 stops at the x.
const ReaderCase readerCases[] = {
    {"1.0", 1.0, ErrNone},
    {"  -4", -4.0, ErrNone},
    {"+1.5e2", 150.0, ErrNone},
    {"1.5D2", 150.0, ErrNone},
    {"2d-1", 0.2, ErrNone},
    {"3E+1", 30.0, ErrNone},
    {".5", 0.5, ErrNone},
    {"5.", 5.0, ErrNone},
    {"1e308", 1e308, ErrNone},
    {"1e-400", 0.0, ErrNone},
    {"0e999", 0.0, ErrNone},
    {"1.2.3", 0.0, ErrTwoPoints},
    {"1.0.x", 0.0, ErrTwoPoints},
    {"1x.2.3", 0.0, ErrBadCharacter},
    {"N/A", 0.0, ErrBadCharacter},
    {"abc", 0.0, ErrBadCharacter},
    {"inf", 0.0, ErrBadCharacter},
    {"nan", 0.0, ErrBadCharacter},
    {"1e2.5", 0.0, ErrBadCharacter},
    {"1e", 0.0, ErrBadCharacter},
    {"-", 0.0, ErrBadCharacter},
    {".", 0.0, ErrBadCharacter},
    {"1,5", 0.0, ErrBadCharacter},
    {"1-2", 0.0, ErrBadCharacter},
    {"\t1", 0.0, ErrBadCharacter},
    {"1e309", 0.0, ErrOverflow},
    {"-2e308", 0.0, ErrOverflow},
    {"1.5e308", 0.0, ErrOverflow},
    {"12345678901234567890e300", 0.0, ErrOverflow},
    // Exponents beyond any integer type: too large is refused, too small reads as 0.
    {"10e9223372036854775807", 0.0, ErrOverflow},
    {"1e+99999999999999999999999", 0.0, ErrOverflow},
    {"0.001e-9223372036854775807", 0.0, ErrNone},
    {"-5D-99999999999999999999999", 0.0, ErrNone},
    {"0e9223372036854775807", 0.0, ErrNone},
    {"", 0.0, ErrEndOfText},
    {"     ", 0.0, ErrEndOfText},
};

} // namespace

TEST(NumberReader, GrammarAndFailureCodes) {
    // Each case reads once from a fresh copy of its text.
    for (const ReaderCase &c : readerCases) {
        std::vector<Read> r = ReadAll(c.text, 1);
        EXPECT_EQ(r[0].code, c.code) << '"' << c.text << '"';
        EXPECT_EQ(r[0].value, c.value) << '"' << c.text << '"';
    }
}

// A value read where it stands follows the same rules and leaves no code pending.
TEST(NumberReader, AWholeTextReadsAsTheNextValueWould) {
    for (const ReaderCase &c : readerCases) {
        const std::string text = c.text;
        // Padded and blank texts are left out, so only texts without spaces are compared with the
        // whole-text reader.
        if (text.find(' ') != std::string::npos) continue;
        double value = -1.0;
        EXPECT_EQ(IDoubleFromText(text, value), c.code) << '"' << c.text << '"';
        EXPECT_EQ(value, c.value) << '"' << c.text << '"';
        EXPECT_EQ(KitTakeError(), ErrNone);
    }
    // Part of a longer text: what follows the part is not read.
    double value = 0.0;
    // The view ends after 4 characters, "1.25", so the reader must stop at the view's length
    // rather than run on to the x in the underlying string.
    EXPECT_EQ(IDoubleFromText(std::string_view("1.25x").substr(0, 4), value), ErrNone);
    EXPECT_EQ(value, 1.25);
    EXPECT_EQ(IDoubleFromText(std::string_view("2.5e3x").substr(0, 5), value), ErrNone);
    EXPECT_EQ(value, 2500.0);
}

TEST(NumberReader, TakesValuesInTurnAndBlanksThemOut) {
    // The first read replaces " 1.0" with four blanks and keeps the text's length, so the next
    // value, 2.5, is found after six blanks.
    std::string text = " 1.0  2.5 30 -4";
    double value = 0.0;
    INextDouble(text, value);
    EXPECT_EQ(value, 1.0);
    EXPECT_EQ(text, "      2.5 30 -4");
    std::vector<Read> rest = ReadAll(text, 4);
    EXPECT_EQ(rest[0].value, 2.5);
    EXPECT_EQ(rest[1].value, 30.0);
    EXPECT_EQ(rest[2].value, -4.0);
    // Only three values remain, so the fourth read reports the end of the text.
    EXPECT_EQ(rest[3].code, ErrEndOfText);
}

TEST(NumberReader, FailedValueIsPassedOverAndTheCodeClearsOnTake) {
    // The bad field is passed over, so 9 is still read. Its ErrNone shows the earlier code was
    // cleared when it was taken.
    std::vector<Read> r = ReadAll("7 N/A 9", 3);
    EXPECT_EQ(r[0].value, 7.0);
    EXPECT_EQ(r[1].code, ErrBadCharacter);
    EXPECT_EQ(r[2].value, 9.0);
    EXPECT_EQ(r[2].code, ErrNone);
    std::string text = "x";
    double value = 0.0;
    INextDouble(text, value);
    EXPECT_EQ(KitTakeError(), ErrBadCharacter);
    // A second take finds nothing pending.
    EXPECT_EQ(KitTakeError(), ErrNone);
}

namespace {

struct FormatCase {
    double value;
    const char *format;
    const char *text;
};

// Widths too small fill with asterisks, and F4.3 drops the leading zero to fit .500. An exact tie
// like 0.125 in F5.2 gives 0.12, and a negative that rounds to zero keeps its sign. An exponent
// past two digits drops the E, as in 0.1000+101. G uses fixed form with four trailing blanks when
// the exponent fits its digits and E form otherwise. An empty or unrecognised format gives the
// shortest free form.
const FormatCase doubleCases[] = {
    {1.234, "(F10.3)", "     1.234"},
    {0.0004, "(F10.3)", "     0.000"},
    {-0.0004, "(F10.3)", "    -0.000"},
    {-1.25, "(F10.2)", "     -1.25"},
    {12.5, "(F10.2)", "     12.50"},
    {56.7 * 0.001, "(F10.3)", "     0.057"},
    {0.125, "(F5.2)", " 0.12"},
    {-3.0, "(F13.3)", "       -3.000"},
    {-999.0, "(F13.3)", "     -999.000"},
    {0.5, "(F4.3)", ".500"},
    {-0.5, "(F5.3)", "-.500"},
    {0.5, "(F3.3)", "***"},
    {12345.678, "(F8.3)", "********"},
    {2.75, "(F3.0)", " 3."},
    {3.14159, "(F0.2)", "3.14"},
    {-0.5, "(F0.2)", "-0.50"},
    {1234.56, " ( f13.1 ) ", "       1234.6"},
    {1234.56, "(E12.4)", "  0.1235E+04"},
    {-0.000123456, "(E12.4)", " -0.1235E-03"},
    {0.0, "(E10.3)", " 0.000E+00"},
    {1e100, "(E12.4)", "  0.1000+101"},
    {1e-5, "(E10.3E3)", "0.100E-004"},
    {-1234.56, "(E10.4)", "-.1235E+04"},
    {1234.56, "(G12.5)", "  1234.6    "},
    {0.01, "(G12.5)", " 0.10000E-01"},
    {123456.0, "(G12.5)", " 0.12346E+06"},
    {99999.7, "(G12.5)", " 0.10000E+06"},
    {0.0, "(G12.5)", "  0.0000    "},
    {0.1, "(G10.3)", " 0.100    "},
    {0.09996, "(G10.3)", " 0.100    "},
    {std::nan(""), "(F6.2)", "   NaN"},
    {-std::numeric_limits<double>::infinity(), "(F10.2)", " -Infinity"},
    {std::numeric_limits<double>::infinity(), "(F4.1)", " Inf"},
    {0.1, "", "0.1"},
    {-2.5e-7, "", "-2.5e-07"},
    {150.0, "nonsense", "150"},
};

} // namespace

TEST(NumberFormat, DoubleEditDescriptors) {
    for (const FormatCase &c : doubleCases)
        EXPECT_EQ(IDoubleToString(c.value, c.format), c.text) << c.value << ' ' << c.format;
}

TEST(NumberFormat, IntegerAndSinglePrecision) {
    EXPECT_EQ(IntegerToString(7, "(I4)"), "   7");
    EXPECT_EQ(IntegerToString(10000, "(I4)"), "****");
    EXPECT_EQ(IntegerToString(-12, "(I2)"), "**");
    // A minimum of three digits pads with zeros, and with a minimum of 0 the value 0 prints as
    // blanks only.
    EXPECT_EQ(IntegerToString(5, "(I4.3)"), " 005");
    EXPECT_EQ(IntegerToString(0, "(I3.0)"), "   ");
    EXPECT_EQ(IntegerToString(-2147483647 - 1, "(I11)"), "-2147483648");
    EXPECT_EQ(IntegerToString(100), "100");
    // Width 0 gives as many characters as the value needs.
    EXPECT_EQ(IntegerToString(42, "(I0)"), "42");
    // An F descriptor formats the integer as a real.
    EXPECT_EQ(IntegerToString(3, "(F5.1)"), "  3.0");
    // The single-precision value itself is formatted, not a widened decimal.
    EXPECT_EQ(IRealToString(0.1f, "(F12.9)"), " 0.100000001");
    // Free form gives the shortest text of the float itself, 0.1, rather than the widened double's
    // digits.
    EXPECT_EQ(IRealToString(0.1f), "0.1");
    EXPECT_EQ(IRealToString(2.5f, "(F6.2)"), "  2.50");
}

TEST(NumberFormat, SameUnderACommaLocale) {
    // The comma locale is tried under two names, and the test is skipped when neither is
    // installed.
    const char *german = std::setlocale(LC_ALL, "de_DE.UTF-8");
    if (!german) german = std::setlocale(LC_ALL, "de_DE");
    if (!german) GTEST_SKIP() << "no German locale installed";
    std::string text = "1.5 2,5";
    std::vector<Read> r = ReadAll(text, 2);
    std::string fixed = IDoubleToString(1234.56, "(F10.2)");
    std::string exponent = IDoubleToString(1234.56, "(E12.4)");
    std::string free = IDoubleToString(0.25);
    // The locale is set back to C before any check, so later tests run under it whatever the
    // outcome. The reader must still take the point and refuse the comma, and all three formatted
    // texts must use a point.
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(r[0].value, 1.5);
    EXPECT_EQ(r[1].code, ErrBadCharacter);
    EXPECT_EQ(fixed, "   1234.56");
    EXPECT_EQ(exponent, "  0.1235E+04");
    EXPECT_EQ(free, "0.25");
}
