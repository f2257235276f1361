#include "plots/putrangefield.h"
#include "plots/shownnumbers.h"
#include "ui/dialog.h"
#include "ui/numbers.h"
#include "ui/wholenumber.h"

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

// The field's own format where it reads back as the value, else the shortest text that does.
template <typename T> void PutExact(int field, T value) {
    WDialogPutDouble(field, value);
    std::string text;
    WDialogGetString(field, text);
    double read = 0.0;
    if (!WHOLENUMBER(text, read) || static_cast<T>(read) != value) {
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
