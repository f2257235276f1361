/*
 * Reads a range field's text. If SHOWNNUMBERS holds an entry for this dialog and field with
 * identical text, the stored exact value is returned. Any other text is parsed by the field
 * reader.
 */
#include "plots/getrangefield.h"
#include "plots/shownnumbers.h"

std::string GETRANGEFIELD(const FieldLimits &limits, double &value) {
    std::string text;
    WDialogGetString(limits.field, text);
    const int dialog = WDialogCurrent();
    for (int i = 1; i <= SHOWNNUMBERS.count; ++i) {
        const ShownNumber &shown = SHOWNNUMBERS.entries(i);
        if (shown.dialog != dialog || shown.field != limits.field) continue;
        if (shown.text.str() != text) break;
        value = shown.value;
        return std::string();
    }
    return WDialogReadDouble(limits, value);
}
