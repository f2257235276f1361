#include "plots/putrangefield.h"
#include "plots/shownnumbers.h"
#include "ui/dialog.h"
#include "ui/wholenumber.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

// Nine significant digits give back any single-precision value.
constexpr int MostDigits = 9;

ShownNumber &Entry(int dialog, int field) {
    ShownNumbers &s = SHOWNNUMBERS;
    for (int i = 1; i <= s.count; ++i)
        if (s.entries(i).dialog == dialog && s.entries(i).field == field) return s.entries(i);
    if (s.count < s.entries.size()) ++s.count;
    ShownNumber &e = s.entries(s.count);
    e.dialog = dialog;
    e.field = field;
    return e;
}

// Significant digits of a number's text, from its first digit other than 0 to its last.
int SignificantDigits(const std::string &text) {
    int digits = 0;
    for (char c : text) {
        if (c == 'e' || c == 'E') break;
        if (c >= '1' && c <= '9') ++digits;
        if (c == '0' && digits > 0) ++digits;
    }
    return digits;
}

// The value to so many significant digits, in exponent form where that is shorter.
std::string Significant(double value, int digits) {
    std::array<char, 512> buffer;
    const auto exponent = std::to_chars(buffer.begin(), buffer.end(), value,
                                        std::chars_format::scientific, digits - 1);
    const std::string scientific(buffer.begin(), exponent.ptr);
    const std::size_t e = scientific.find('e');
    const int power = e == std::string::npos ? 0 : std::atoi(scientific.c_str() + e + 1);
    const auto fixed = std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::fixed,
                                     std::max(0, digits - 1 - power));
    const std::string plain(buffer.begin(), fixed.ptr);
    return fixed.ec == std::errc() && plain.size() <= scientific.size() ? plain : scientific;
}

// The fewest significant digits, nine at most, that read back as the value itself (a value
// typed in shows as typed), else the fewest that read back as its float (a float kept as a
// double shows in the digits that tell it apart).
std::string Fewest(double value) {
    const bool single = std::isnormal(static_cast<float>(value));
    std::string text, closest;
    for (int digits = 1; digits <= MostDigits; ++digits) {
        text = Significant(value, digits);
        double read = 0.0;
        if (!WHOLENUMBER(text, read)) continue;
        if (read == value) return text;
        if (closest.empty() && single && static_cast<float>(read) == static_cast<float>(value))
            closest = text;
    }
    return closest.empty() ? text : closest;
}

} // namespace

// The field's own format where it shows the value to a float's precision in nine significant
// digits or fewer, else the fewest that read back as the value: 1e-9 is not shown as 0.0000,
// nor 0.8f as 0.800000011920929. A field left as shown reads back exactly all the same
// (GETRANGEFIELD).
void PUTRANGEFIELD(int field, double value) {
    WDialogPutDouble(field, value);
    std::string text;
    WDialogGetString(field, text);
    double read = 0.0;
    if (!WHOLENUMBER(text, read) || std::abs(read - value) > 1e-6 * std::abs(value) ||
        SignificantDigits(text) > MostDigits) {
        text = Fewest(value);
        WDialogPutString(field, text);
    }
    ShownNumber &shown = Entry(WDialogCurrent(), field);
    shown.value = value;
    shown.text.set(text);
}
