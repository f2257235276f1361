/*
 * Lays out the wick drain tool as a child panel. Groups on the left hold the drain geometry and
 * spacing, the soft soil properties and the maximum plot time, followed by a Calculate button; a
 * stretching plot fills the right. The two equivalent-diameter fields are read-only and show more
 * decimals than the typed inputs.
 */
#include "resources/resourceids.h"
#include "resources/templates.h"

namespace {
// Most inputs give only one number after the format slot, from 1.0 down to 0.01, and the members
// left out of each brace are zero-initialised. The Ch label ends at 174, only two units short of
// the fields at 176, so a longer caption would run into them. The spin's 2147483647 is the largest
// 32-bit int.
const FieldTemplate fields[] = {
    {1012, KindGroup, 2, 3, 260, 121, "Wick Drain Properties"},
    {1008, KindLabel, 7, 16, 81, 8, "Wick drain width, a (mm)"},
    {IDF_WICKWIDTH, KindDouble, 176, 13, 60, 14, "100.00", nullptr, 1.0},
    {1009, KindLabel, 7, 34, 100, 8, "Wick drain thickness, b (mm)"},
    {IDF_WICKTHICKNESS, KindDouble, 176, 31, 60, 14, "4.0", nullptr, 0.1},
    {1026, KindLabel, 7, 52, 116, 8, "Equivalent drain diameter, dw (mm)"},
    {IDF_WICKDW, KindDouble, 176, 49, 60, 14, "4.0", "(F12.6)", 0.1, 0, OptReadOnly},
    {1010, KindLabel, 7, 69, 109, 8, "Wick drain installation pattern"},
    {IDF_WICKPATTERN, KindComboBox, 176, 67, 80, 14, nullptr},
    {1011, KindLabel, 7, 87, 100, 8, "Wick drain spacing, S (m)"},
    {IDF_WICKSPACING, KindDouble, 176, 84, 60, 14, "2.0", nullptr, 0.1},
    {1028, KindLabel, 7, 105, 141, 8, "Equivalent diameter of soil cylinder, de (m)"},
    {IDF_WICKDE, KindDouble, 176, 102, 60, 14, "1.5", "(F12.4)", 0.1, 0, OptReadOnly},
    {1016, KindGroup, 2, 130, 260, 86, "Soft Soil Properties"},
    {1015, KindLabel, 7, 144, 74, 8, "Layer thickness, H (m)"},
    {IDF_LAYERTHICKNESS, KindDouble, 176, 141, 60, 14, "10.0", nullptr, 0.05},
    {1019, KindLabel, 7, 161, 119, 8, "Soil layer drainage path condition"},
    {IDF_WICKDRAINAGE, KindComboBox, 176, 159, 80, 14, nullptr},
    {1022, KindLabel, 7, 179, 159, 8, "Vertical Coefficient of Consolidation, Cv (m^2/yr)"},
    {IDF_WICKCV, KindDouble, 176, 176, 60, 14, "2.0", nullptr, 0.01},
    {1025, KindLabel, 7, 196, 167, 8, "Horizontal Coefficient of Consolidation, Ch (m^2/yr)"},
    {IDF_WICKCH, KindDouble, 176, 194, 60, 14, "3.0", nullptr, 0.01},
    {1039, KindGroup, 2, 221, 260, 32, "Plot Settings"},
    {1070, KindLabel, 7, 234, 74, 8, "Maximum Time (yr)"},
    // 0 can be typed, so that the tool refuses it by name rather than the spin putting 1.
    {IDF_WICKMAXTIME, KindSpin, 176, 231, 65, 14, nullptr, nullptr, 0, 2147483647},
    {IDF_WICKCALCULATE, KindButton, 213, 259, 40, 14, "Calculate"},
    {IDF_WICKDRAINPLOT, KindGraphics, 268, 7, 338, 246, nullptr, nullptr, 0, 0, OptStretch},
};
} // namespace

// The plot spans x 268 to 606 and y 7 to 253. It sits right of the groups, which end at 262, and
// inside 611 by 276.
extern const DialogTemplate DIALOG_WICKDRAIN = {IDD_WICKDRAIN,
                                                "Wick Drain Design Tool",
                                                611,
                                                276,
                                                StyleChild,
                                                fields,
                                                int(sizeof fields / sizeof fields[0])};
