#include "app/readcptdataline.h"
#include "ui/numbers.h"

int READCPTDATALINE(const std::string &text, double (&values)[8]) {
    std::string rest = text;
    int sum = 0;
    for (int k = 0; k < 8; ++k) {
        INextDouble(rest, values[k]);
        int code = KitTakeError();
        if (k > 0 && (code == ErrEndOfText || code == ErrBadCharacter)) {
            code = ErrNone;
            values[k] = 0.0;
        }
        sum += code;
    }
    return sum;
}
