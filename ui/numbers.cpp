/*
 * Converts numbers to and from text without using the locale. Reading runs CheckNumber first.
 * Plain text then goes straight to std::from_chars; any other text is copied and rewritten
 * (leading plus dropped, D made e, huge exponents cut), since from_chars accepts neither a leading
 * plus nor D. Writing parses the format into a NumberFormat, then goes through FormatInteger or
 * FormatReal to the F, E, ES or G helpers, each ending in Fit. The only shared state is the
 * failure code that INextDouble leaves pending for KitTakeError.
 */
#include "ui/numbers.h"
#include "ui/internal.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

// Each INextDouble call replaces this code; only KitTakeError and UiResetNumbers clear it.
int pendingError = ErrNone;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsSign(char c) {
    return c == '+' || c == '-';
}
bool IsExponentMark(char c) {
    return c == 'E' || c == 'e' || c == 'D' || c == 'd';
}

// The grammar check, left to right: the first fault met decides the code.
int CheckNumber(std::string_view s) {
    size_t i = 0;
    // s[0] is read unchecked, so s must not be empty; both callers make sure of that. A sign
    // alone, as in "+", skips the loop with digits 0 and gives ErrBadCharacter.
    if (IsSign(s[i])) ++i;
    int digits = 0;
    bool point = false;
    // The mantissa ends at the first exponent mark: "1.2.3" fails at the second point with
    // ErrTwoPoints, while "1e2.5" passes here and fails in the exponent loop.
    for (; i < s.size() && !IsExponentMark(s[i]); ++i) {
        if (IsDigit(s[i])) {
            ++digits;
        } else if (s[i] != '.') {
            return ErrBadCharacter;
        } else if (point) {
            return ErrTwoPoints;
        } else {
            point = true;
        }
    }
    if (digits == 0) return ErrBadCharacter;
    if (i == s.size()) return ErrNone;
    ++i;
    if (i < s.size() && IsSign(s[i])) ++i;
    // A mark with nothing after it, or only a sign, as in "1e" or "1e+", is a bad character.
    if (i == s.size()) return ErrBadCharacter;
    for (; i < s.size(); ++i)
        if (!IsDigit(s[i])) return ErrBadCharacter;
    return ErrNone;
}

// Decimal exponent of the leading digit, for telling overflow from underflow.
long long LeadingExponent(std::string_view s) {
    size_t mark = s.find_first_of("EeDd");
    long long exponent = 0;
    if (mark != std::string_view::npos) {
        std::string_view e = s.substr(mark + 1);
        bool negative = !e.empty() && e[0] == '-';
        if (!e.empty() && IsSign(e[0])) e.remove_prefix(1);
        auto [end, ec] = std::from_chars(e.data(), e.data() + e.size(), exponent);
        // An exponent too long for long long becomes a billion, far past any double, and keeps its
        // sign.
        if (ec != std::errc()) exponent = 1000000000LL;
        exponent = negative ? -exponent : exponent;
    }
    std::string_view mantissa = s.substr(0, mark);
    size_t pointAt = mantissa.find('.');
    if (pointAt == std::string_view::npos) pointAt = mantissa.size();
    size_t first = mantissa.find_first_of("123456789");
    if (first == std::string_view::npos) return 0;
    // This is the place of the first nonzero digit relative to the point. For "0.00123e5" the
    // point is at 1 and the digit at 4, so the place is -3 and the result is 2, since the value is
    // 1.23e2.
    long long position = first < pointAt ? static_cast<long long>(pointAt - first) - 1
                                         : -static_cast<long long>(first - pointAt);
    return position + exponent;
}

// An exponent far beyond the range of a double is cut to one that still overflows or
// underflows whatever the mantissa of this length, so that no exponent sum can overflow.
void ClampExponent(std::string &s) {
    size_t at = s.find('e');
    if (at == std::string::npos) return;
    if (++at < s.size() && IsSign(s[at])) ++at;
    // A mantissa of n characters moves the leading digit at most n places, so n+400 lies beyond
    // the double range in either direction, whatever the digits.
    const long long limit = static_cast<long long>(s.size()) + 400;
    long long exponent = 0;
    // Reading stops once the exponent passes the limit, so the sum stays small. "1e99999" (size 7,
    // limit 407) becomes "1e407", and "1e-99999" becomes "1e-408".
    for (size_t i = at; i < s.size() && exponent <= limit; ++i)
        exponent = 10 * exponent + (s[i] - '0');
    if (exponent > limit) s.replace(at, std::string::npos, std::to_string(limit));
}

// Digits, points and a minus sign alone: no plus sign to drop, no exponent to rewrite or cut.
bool Plain(std::string_view s) {
    for (char c : s)
        if (c == '+' || IsExponentMark(c)) return false;
    return true;
}

int FromChars(std::string_view s, double &value) {
    auto [end, ec] =
        std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
    // An out-of-range result may be too large or too small; the leading exponent tells which, and
    // a value too small reads as 0 with no failure.
    if (ec == std::errc::result_out_of_range) {
        value = 0.0;
        return LeadingExponent(s) >= 0 ? ErrOverflow : ErrNone;
    }
    if (ec != std::errc() || end != s.data() + s.size()) return ErrBadCharacter;
    // Finite values between 1e308 and the largest double still count as overflow.
    return std::fabs(value) > 1e308 ? ErrOverflow : ErrNone;
}

int Convert(std::string_view s, double &value) {
    int code = CheckNumber(s);
    if (code != ErrNone) return code;
    // Most values of a file are plain and read where they stand.
    if (Plain(s)) return FromChars(s, value);
    // An exponent sign stays, because from_chars accepts one there.
    std::string copy(s[0] == '+' ? s.substr(1) : s);
    for (char &c : copy)
        if (c == 'D' || c == 'd') c = 'e';
    ClampExponent(copy);
    return FromChars(copy, value);
}

using Descriptor = NumberFormat;

// Reads a count that is not negative and moves s past it. It fails when s starts with no digits or
// the number is negative.
bool ReadCount(std::string_view &s, int &n) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
    if (ec != std::errc() || n < 0) return false;
    s.remove_prefix(end - s.data());
    return true;
}

Descriptor Parse(const std::string &format) {
    std::string compact;
    for (char c : format)
        if (c != ' ') compact += char(std::toupper(static_cast<unsigned char>(c)));
    std::string_view s = compact;
    if (s.size() >= 2 && s.front() == '(' && s.back() == ')') s = s.substr(1, s.size() - 2);
    Descriptor d;
    // Any fault returns a default NumberFormat with letter 0, which the writers treat as the free
    // form.
    if (s.empty() || std::string_view("IFEG").find(s[0]) == std::string_view::npos) return {};
    d.letter = s[0];
    s.remove_prefix(1);
    // Once ES has become 'S', the exponent check below no longer applies, so ES takes no exponent
    // width.
    if (d.letter == 'E' && !s.empty() && s[0] == 'S') {
        d.letter = 'S';
        s.remove_prefix(1);
    }
    if (!ReadCount(s, d.width)) return {};
    if (!s.empty() && s[0] == '.') {
        s.remove_prefix(1);
        if (!ReadCount(s, d.digits)) return {};
    }
    if (d.letter != 'I' && d.digits < 0) return {};
    if (!s.empty() && s[0] == 'E' && (d.letter == 'E' || d.letter == 'G')) {
        s.remove_prefix(1);
        // For example, "(E12.4E3)" gives letter E, width 12, digits 4 and exponent 3.
        if (!ReadCount(s, d.exponent) || d.exponent == 0) return {};
    }
    // Anything left over, such as the "E1" of "I5E1", rejects the whole format.
    return s.empty() ? d : Descriptor{};
}

// Right-justifies text in width; asterisks when it does not fit; width 0 takes the text.
std::string Fit(const std::string &text, int width) {
    if (width == 0) return text;
    // "12.5" in width 3 gives "***"; in width 6 it gives "  12.5".
    if (int(text.size()) > width) return std::string(width, '*');
    return std::string(width - text.size(), ' ') + text;
}

std::string Fixed(double magnitude, int decimals) {
    char buffer[400];
    auto end =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::fixed, decimals)
            .ptr;
    std::string text(buffer, end);
    // Zero decimals still end in a point: 3.0 gives "3.".
    return decimals == 0 ? text + "." : text;
}

std::string NonFinite(double value, int width) {
    if (std::isnan(value)) return Fit("NaN", width);
    std::string sign = value < 0 ? "-" : "";
    // "Infinity" has 8 characters. When it does not fit, "Inf" is tried, and Fit turns that into
    // asterisks if it is still too long.
    if (width == 0 || int(sign.size()) + 8 <= width) return Fit(sign + "Infinity", width);
    return Fit(sign + "Inf", width);
}

// Fw.d: a "0" before the point unless only its omission makes the text fit.
std::string FormatF(double value, int width, int decimals) {
    std::string sign = value < 0 ? "-" : "";
    std::string body = Fixed(std::fabs(value), decimals);
    // -0.5 as F5.3 makes "-0.500", which is 6 characters, so the zero goes and the result is
    // "-.500". Negative zero gets no sign, because -0.0 < 0 is false.
    if (width > 0 && int(sign.size() + body.size()) > width && body.rfind("0.", 0) == 0)
        body.erase(0, 1);
    return Fit(sign + body, width);
}

// Significant digits of |value| rounded to count digits, and the decimal exponent k of
// the first of them (value ~ d.ddd x 10^k).
void Scientific(double magnitude, int count, std::string &digits, int &k) {
    // Precision count-1 in scientific form gives count significant digits, so count must be at
    // least 1. 1234.5 with count 3 gives "1.23e+03", digits "123" and k 3. Rounding can raise k:
    // 9.99 with count 2 gives k 1.
    char buffer[64];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                             std::chars_format::scientific, count - 1)
                   .ptr;
    std::string text(buffer, end);
    size_t mark = text.find('e');
    digits.clear();
    for (size_t i = 0; i < mark; ++i)
        if (text[i] != '.') digits += text[i];
    // from_chars for int takes no plus sign, so the plus is skipped.
    std::from_chars(text.data() + mark + (text[mark + 1] == '+' ? 2 : 1), text.data() + text.size(),
                    k);
}

// Ew.d[Ee]: 0.ddddE+xx, the exponent form of Fortran.
std::string FormatE(double value, int width, int decimals, int exponentDigits) {
    // With a zero value or d of 0, the digits stay as d zeros and the exponent stays 0.
    std::string digits(std::max(decimals, 0), '0');
    int exponent = 0;
    if (value != 0.0 && decimals > 0) {
        int k = 0;
        Scientific(std::fabs(value), decimals, digits, k);
        // The exponent is one more than k because all digits follow the point: 1234.5 as E10.3
        // gives " 0.123E+04".
        exponent = k + 1;
    }
    std::string magnitude = std::to_string(std::abs(exponent));
    std::string exponentText;
    char sign = exponent < 0 ? '-' : '+';
    if (exponentDigits > 0) {
        // With Ee the exponent is padded with zeros to e digits. An exponent that needs more
        // digits fills the field with asterisks, or a single asterisk when w is 0.
        if (int(magnitude.size()) > exponentDigits) return std::string(std::max(width, 1), '*');
        exponentText = std::string("E") + sign +
                       std::string(exponentDigits - magnitude.size(), '0') + magnitude;
    } else if (magnitude.size() <= 2) {
        exponentText = std::string("E") + sign + std::string(2 - magnitude.size(), '0') + magnitude;
    } else if (magnitude.size() == 3) {
        // Without Ee, a three-digit exponent drops the E to keep the width of "E+dd": 1e-200 as
        // E10.3 gives "0.100-199".
        exponentText = sign + magnitude;
    } else {
        return std::string(std::max(width, 1), '*');
    }
    std::string valueSign = value < 0 ? "-" : "";
    std::string text = valueSign + "0." + digits + exponentText;
    if (width > 0 && int(text.size()) > width) text = valueSign + "." + digits + exponentText;
    return Fit(text, width);
}

// Gw.d[Ee]: the fixed form when the rounded value lies in [0.1, 10^d), padded on the right
// as the exponent would have been; otherwise Ew.d[Ee].
std::string FormatG(double value, int width, int decimals, int exponentDigits) {
    // The padding is the width of the exponent part: 4 for "E+dd", e+2 with Ee.
    int padding = exponentDigits > 0 ? exponentDigits + 2 : 4;
    int fixedWidth = width == 0 ? 0 : std::max(width - padding, 1);
    std::string tail = width == 0 ? "" : std::string(padding, ' ');
    if (decimals == 0) return FormatE(value, width, decimals, exponentDigits);
    if (value == 0.0) return FormatF(value, fixedWidth, decimals - 1) + tail;
    std::string digits;
    int k = 0;
    Scientific(std::fabs(value), decimals, digits, k);
    // k comes from rounding to d digits. 12.345 as G10.3 has k 1, so it is written as F6.1, "
    // 12.3", followed by four blanks. 0.05 has k -2 and takes the E form.
    if (k < -1 || k > decimals - 1) return FormatE(value, width, decimals, exponentDigits);
    return FormatF(value, fixedWidth, decimals - (k + 1)) + tail;
}

std::string FormatInteger(long long value, const Descriptor &d) {
    // The value always comes from an int, so negating it as long long cannot overflow.
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (d.digits == 0 && value == 0) return std::string(d.width, ' ');
    // -7 as I6.3 gives "-007", right-justified to "  -007".
    if (d.digits > int(digits.size())) digits = std::string(d.digits - digits.size(), '0') + digits;
    return Fit((value < 0 ? "-" : "") + digits, d.width);
}

// As a template this keeps a float at float precision, so 0.1f gives "0.1" rather than the digits
// of its widened double.
template <typename T> std::string Shortest(T value) {
    char buffer[64];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

std::string FormatReal(double value, const Descriptor &d) {
    if (!std::isfinite(value)) return NonFinite(value, d.width);
    switch (d.letter) {
    case 'F':
        return FormatF(value, d.width, d.digits);
    case 'E':
        return FormatE(value, d.width, d.digits, d.exponent);
    case 'S': {
        // One digit before the point, as C's scientific form writes it.
        char buffer[64];
        // Here d counts digits after the point, not significant digits as in E.
        std::snprintf(buffer, sizeof buffer, "%.*E", d.digits, value);
        return Fit(buffer, d.width);
    }
    default:
        return FormatG(value, d.width, d.digits, d.exponent);
    }
}

} // namespace

void INextDouble(std::string &text, double &value) {
    value = 0.0;
    size_t start = text.find_first_not_of(' ');
    if (start == std::string::npos) {
        pendingError = ErrEndOfText;
        return;
    }
    // Only spaces delimit values.
    size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    pendingError = IDoubleFromText(std::string_view(text).substr(start, end - start), value);
    // The value is overwritten with blanks, even when it fails, and the text keeps its length. So
    // "1.5 2e3" becomes "    2e3" for the next call.
    text.replace(start, end - start, end - start, ' ');
}

int IDoubleFromText(std::string_view text, double &value) {
    value = 0.0;
    if (text.empty()) return ErrEndOfText;
    const int code = Convert(text, value);
    // This clears any value already set before a failure, such as a magnitude above 1e308.
    if (code != ErrNone) value = 0.0;
    return code;
}

int KitTakeError() {
    int code = pendingError;
    pendingError = ErrNone;
    return code;
}

std::string IntegerToString(int value, const std::string &format) {
    Descriptor d = Parse(format);
    if (d.letter == 0) return std::to_string(value);
    if (d.letter == 'I') return FormatInteger(value, d);
    // Real descriptors write the int as a double.
    return FormatReal(value, d);
}

std::string IDoubleToString(double value, const std::string &format) {
    return NumberFormatDouble(value, Parse(format));
}

NumberFormat NumberFormatParse(const std::string &format) {
    return Parse(format);
}

std::string NumberFormatDouble(double value, const NumberFormat &format) {
    if (format.letter == 0 || format.letter == 'I') return Shortest(value);
    return FormatReal(value, format);
}

std::string IRealToString(float value, const std::string &format) {
    Descriptor d = Parse(format);
    if (d.letter == 0 || d.letter == 'I') return Shortest(value);
    return FormatReal(value, d);
}

void UiResetNumbers() {
    pendingError = ErrNone;
}
