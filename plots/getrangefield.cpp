#include "plots/getrangefield.h"
#include "plots/shownnumbers.h"

std::string GETRANGEFIELD(const FieldLimits &limits, double &value) {
    std::string text;
    WDialogGetString(limits.field, text);
    const auto shown = SHOWNNUMBERS.find({WDialogCurrent(), limits.field});
    if (shown != SHOWNNUMBERS.end() && shown->second.text == text) {
        value = shown->second.value;
        return std::string();
    }
    return WDialogReadDouble(limits, value);
}
