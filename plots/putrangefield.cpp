#include "plots/putrangefield.h"
#include "plots/shownnumbers.h"
#include "ui/dialog.h"
#include "ui/numbers.h"
#include "ui/wholenumber.h"

#include <cmath>
#include <string>
#include <type_traits>

namespace {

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

// The field's own format where it shows the value to a float's precision, else the shortest
// text that reads back as the value: 1e-9 is not shown as 0.0000, nor 0.8f as
// 0.800000011920929. A field left as shown reads back exactly all the same (GETRANGEFIELD).
template <typename T> void PutExact(int field, T value) {
    WDialogPutDouble(field, value);
    std::string text;
    WDialogGetString(field, text);
    double read = 0.0;
    const double exact = static_cast<double>(value);
    if (!WHOLENUMBER(text, read) || std::abs(read - exact) > 1e-6 * std::abs(exact)) {
        if constexpr (std::is_same_v<T, float>)
            text = IRealToString(value);
        else
            text = IDoubleToString(value);
        WDialogPutString(field, text);
    }
    ShownNumber &shown = Entry(WDialogCurrent(), field);
    shown.value = value;
    shown.text.set(text);
}

} // namespace

void PUTRANGEFIELD(int field, double value) {
    PutExact(field, value);
}

void PUTRANGEFIELD(int field, float value) {
    PutExact(field, value);
}
