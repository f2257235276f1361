/*
 * Describes the CPT Plot Layout dialog: a list choosing the plotted parameter, min and max number
 * fields, a button resetting them, and Apply (the default) and OK.
 */
#include "resources/resourceids.h"
#include "resources/templates.h"

namespace {
// Each label's top is 2 units below its field's top so the texts line up. The min and max fields
// start showing 0.0000.
const FieldTemplate fields[] = {
    {1012, KindGroup, 7, 6, 309, 38, "CPT Plots"},
    {1008, KindLabel, 13, 20, 61, 8, "CPT Data for Plot"},
    {IDF_LAYOUTLIST, KindComboBox, 88, 18, 222, 13, nullptr},
    {1016, KindGroup, 7, 49, 309, 49, "Min and Max Values"},
    {1019, KindLabel, 12, 62, 40, 8, "Min Value"},
    {IDF_LAYOUTMIN, KindDouble, 89, 60, 60, 12, "0.0000"},
    {1022, KindLabel, 12, 81, 40, 8, "Max Value"},
    {IDF_LAYOUTMAX, KindDouble, 89, 79, 60, 12, "0.0000"},
    {IDF_LAYOUTRESET, KindButton, 212, 77, 98, 14, "Reset Min and Max Values"},
    {IDF_LAYOUTAPPLY, KindButton, 229, 110, 40, 14, "Apply", nullptr, 0, 0, OptDefault},
    {IDF_LAYOUTOK, KindButton, 277, 110, 40, 14, "OK"},
};
} // namespace

// The field count comes from the array; the dialog is 324 by 129.
extern const DialogTemplate DIALOG_PLOTLAYOUT = {IDD_PLOTLAYOUT,
                                                 "CPT Plot Layout",
                                                 324,
                                                 129,
                                                 StyleCloseBox,
                                                 fields,
                                                 int(sizeof fields / sizeof fields[0])};
