#include "app/readcptdataline.h"
#include "app/cptdatafields.h"
#include "ui/numbers.h"

#include <limits>
#include <vector>

int READCPTDATALINE(const std::string &line, bool ended, double (&values)[8]) {
    const std::vector<std::string> fields = CPTDATAFIELDS(line, ended);
    constexpr double missing = std::numeric_limits<double>::quiet_NaN();
    int sum = 0;
    for (size_t k = 0; k < 8; ++k) {
        std::string rest = k < fields.size() ? fields[k] : std::string();
        INextDouble(rest, values[k]);
        int code = KitTakeError();
        // A value past the line's end reads as 0; text or an empty value stays apart as NaN,
        // so that a column that takes it can tell it from a reading.
        if (k > 0 && code == ErrEndOfText) code = ErrNone;
        if (k > 0 && k < fields.size() && fields[k].empty()) values[k] = missing;
        if (k > 0 && code == ErrBadCharacter) {
            code = ErrNone;
            values[k] = missing;
        }
        sum += code;
    }
    return sum;
}
