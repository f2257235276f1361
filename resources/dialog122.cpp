/*
 * Lays out a plot-settings dialog: a combo box that chooses the CPT data to plot, minimum and
 * maximum number fields with a reset button beside them, and Apply and OK buttons below both group
 * frames.
 */
#include "resources/resourceids.h"
#include "resources/templates.h"

namespace {
// The first group spans y 6 to 44 and the second y 49 to 98, so the buttons at y 110 sit below
// both.
const FieldTemplate fields[] = {
    {1012, KindGroup, 7, 6, 309, 38, "CPT Plots"},
    {1008, KindLabel, 13, 20, 72, 10, "CPT Data for Plot"},
    {IDF_PILELAYOUTLIST, KindComboBox, 88, 18, 222, 13, nullptr},
    {1016, KindGroup, 7, 49, 309, 49, "Min and Max Values"},
    {1019, KindLabel, 12, 61, 60, 10, "Min Value"},
    {IDF_PILELAYOUTMIN, KindDouble, 89, 60, 60, 12, "0.0000"},
    {1022, KindLabel, 12, 80, 60, 10, "Max Value"},
    {IDF_PILELAYOUTMAX, KindDouble, 89, 79, 60, 12, "0.0000"},
    {IDF_PILELAYOUTRESET, KindButton, 196, 77, 114, 14, "Reset Min and Max Values"},
    {IDF_PILELAYOUTAPPLY, KindButton, 229, 110, 40, 14, "Apply", nullptr, 0, 0, OptDefault},
    {IDF_PILELAYOUTOK, KindButton, 277, 110, 40, 14, "OK"},
};
} // namespace

extern const DialogTemplate DIALOG_PILELAYOUT = {
    IDD_PILELAYOUT, "CPT Pile Capacity Analysis Plot Layout", 324, 129, StyleCloseBox,
    fields,         int(sizeof fields / sizeof fields[0])};
