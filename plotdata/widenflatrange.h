#pragma once
// An automatic x range with no width, from a series that holds one value all the way down (u2
// of a sounding without pore pressure, a record drilled out to its end), widened to one an axis
// can show with its value inside and 0 at an end: 0 to 1 for zeros, 0 to twice a positive value,
// twice a negative value to 0. Any other range stays as it is.
template <typename T> void WIDENFLATRANGE(T &LOW, T &HIGH) {
    if (LOW != HIGH) return;
    if (LOW == T(0)) {
        HIGH = T(1);
    } else if (LOW > T(0)) {
        LOW = T(0);
        HIGH = T(2) * HIGH;
    } else {
        LOW = T(2) * LOW;
        HIGH = T(0);
    }
}
