/*
 * Defines a small progress notice holding one text line, with neither a close box nor child style.
 */
#include "resources/resourceids.h"
#include "resources/templates.h"

namespace {
const FieldTemplate fields[] = {
    {IDF_COPYINGTEXT, KindLabel, 10, 14, 180, 14, "Please wait. It is copying ..................."},
};
} // namespace

extern const DialogTemplate DIALOG_COPYING = {
    IDD_COPYING, "Copying", 200, 44, 0, fields, int(sizeof fields / sizeof fields[0])};
