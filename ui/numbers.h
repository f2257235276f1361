#pragma once
// Toolkit layer: numbers from text and to text, independent of the locale.
#include <string>
#include <string_view>

// Failure codes left pending by INextDouble.
constexpr int ErrNone = 0;
constexpr int ErrOverflow = 4;      // magnitude beyond 1e308
constexpr int ErrEndOfText = 10;    // nothing left in the text
constexpr int ErrTwoPoints = 11;    // a second decimal point
constexpr int ErrBadCharacter = 12; // not part of a number, or a point in the exponent

// Takes the next blank-delimited value of text and blanks it out there. The value is an
// optional sign, digits with at most one decimal point and an optional exponent after
// E, e, D or d. On failure value is 0 and the failure code becomes pending.
void INextDouble(std::string &text, double &value);
// Reads text, one whole value and nothing else, by the rules of INextDouble; an empty text has
// nothing left. Returns the failure code, with value 0 on failure, and leaves none pending.
int IDoubleFromText(std::string_view text, double &value);
// Returns the pending failure code and clears it.
int KitTakeError();

// Fortran edit descriptors: "(Iw)", "(Iw.m)", "(Fw.d)", "(Ew.d)", "(ESw.d)", "(Gw.d)"; w = 0 gives
// the shortest width. A value that does not fit gives w asterisks. An empty format gives
// the shortest text that reads back to the same value.
std::string IntegerToString(int value, const std::string &format = "");
// A format parsed once for many numbers: the text is that of IDoubleToString.
struct NumberFormat {
    char letter = 0; // 'I', 'F', 'E', 'G', 'S' for ES; 0 for the free form
    int width = 0;
    int digits = -1;   // d or m; -1 when absent
    int exponent = -1; // e of Ew.dEe and Gw.dEe; -1 when absent
};
NumberFormat NumberFormatParse(const std::string &format);
std::string NumberFormatDouble(double value, const NumberFormat &format);
std::string IDoubleToString(double value, const std::string &format = "");
std::string IRealToString(float value, const std::string &format = "");
