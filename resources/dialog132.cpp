/*
 * Builds the project panel as a single stretching tab control whose pages are the record list and
 * record settings dialogs.
 */
#include "resources/resourceids.h"
#include "resources/templates.h"

namespace {
// Each page id needs a caption at the same index, and the literal 2 in the tab field must equal
// the length of both arrays.
const int pages[] = {IDD_RECORDLIST, IDD_RECORDSETTINGS};
// These captions repeat the titles "File" and "Option" of the two page dialogs.
const char *const captions[] = {"File", "Option"};
const FieldTemplate fields[] = {
    {IDF_PROJECTTABS, KindTab, 0, 0, 205, 210, nullptr, nullptr, 0, 0, OptStretch, pages, 2,
     captions},
};
} // namespace

extern const DialogTemplate DIALOG_PROJECTPANEL = {IDD_PROJECTPANEL,
                                                   "Project",
                                                   205,
                                                   210,
                                                   StyleChild,
                                                   fields,
                                                   int(sizeof fields / sizeof fields[0])};
