#include "app/readcptdataline.h"
#include "ui/numbers.h"

#include <limits>

int READCPTDATALINE(const std::string &text, double (&values)[8]) {
    std::string rest = text;
    int sum = 0;
    for (int k = 0; k < 8; ++k) {
        INextDouble(rest, values[k]);
        int code = KitTakeError();
        // A value past the line's end reads as 0; text stays apart as NaN, so that a column that
        // takes it can tell it from a reading.
        if (k > 0 && code == ErrEndOfText) code = ErrNone;
        if (k > 0 && code == ErrBadCharacter) {
            code = ErrNone;
            values[k] = std::numeric_limits<double>::quiet_NaN();
        }
        sum += code;
    }
    return sum;
}
