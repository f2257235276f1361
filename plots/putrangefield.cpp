#include "plots/putrangefield.h"
#include "plots/shownnumbers.h"
#include "ui/dialog.h"

#include <string>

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

} // namespace

void PUTRANGEFIELD(int field, double value) {
    WDialogPutDouble(field, value);
    ShownNumber &shown = Entry(WDialogCurrent(), field);
    shown.value = value;
    std::string text;
    WDialogGetString(field, text);
    shown.text.set(text);
}
