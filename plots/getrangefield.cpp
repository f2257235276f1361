#include "plots/getrangefield.h"
#include "plots/shownnumbers.h"
#include "ui/dialog.h"

#include <string>

void GETRANGEFIELD(int field, double &value) {
    std::string text;
    WDialogGetString(field, text);
    const auto shown = SHOWNNUMBERS.find({WDialogCurrent(), field});
    if (shown != SHOWNNUMBERS.end() && shown->second.text == text) {
        value = shown->second.value;
        return;
    }
    WDialogGetDouble(field, value);
}
