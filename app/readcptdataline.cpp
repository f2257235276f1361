#include "app/readcptdataline.h"
#include "app/cptdatafields.h"
#include "ui/numbers.h"

#include <limits>

int READCPTDATALINE(std::string_view line, bool ended, double (&values)[8]) {
    std::string_view fields[8];
    const int n = CPTDATAFIELDS(line, ended, fields);
    constexpr double missing = std::numeric_limits<double>::quiet_NaN();
    // A line without a value has no value 1.
    if (n == 0) {
        for (double &v : values)
            v = 0.0;
        return ErrEndOfText;
    }
    int sum = 0;
    for (int k = 0; k < 8; ++k) {
        // A value past the line's end reads as 0; text or an empty value stays apart as NaN,
        // so that a column that takes it can tell it from a reading. Text as value 1 is no line.
        if (k >= n) {
            values[k] = 0.0;
        } else if (fields[k].empty()) {
            values[k] = missing;
        } else {
            int code = IDoubleFromText(fields[k], values[k]);
            if (k > 0 && code == ErrBadCharacter) {
                code = ErrNone;
                values[k] = missing;
            }
            sum += code;
        }
    }
    return sum;
}
