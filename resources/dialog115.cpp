/*
 * Describes the SBTn chart dialog: a square graphics field for the chart and, anchored to the
 * right edge, a legend group of nine zone labels each with a colour swatch. Two helpers place
 * legend row k from its index, so the nine rows stay evenly spaced.
 */
#include "resources/resourceids.h"
#include "resources/templates.h"

namespace {

// In the red + 256·green + 65536·blue packing that Swatch uses, this is blue 191 with no red or
// green.
constexpr int LegendText = 191 * 65536;

// Label k (1..9) takes IDF_SBTNLEGENDTEXT[k-1] and sits at y = 13 + 25(k-1), so k = 1 is at 13 and
// k = 9 at 213. Label 5 is one unit narrower than the others.
constexpr FieldTemplate Legend(int k, const char *text) {
    return {.id = IDF_SBTNLEGENDTEXT[k - 1],
            .kind = KindLabel,
            .x = 341,
            .y = 13 + 25 * (k - 1),
            .w = k == 5 ? 99 : 100,
            .h = 16,
            .caption = text,
            .options = OptAnchorRight,
            .colour = LegendText};
}

// Swatch k sits at x 445 on label k's row. Its colour packs red + 256·green + 65536·blue, so (70,
// 85, 116) gives 70 + 21760 + 7602176 = 7624006.
constexpr FieldTemplate Swatch(int k, int red, int green, int blue) {
    return {.id = IDF_SBTNLEGENDSWATCH[k - 1],
            .kind = KindColour,
            .x = 445,
            .y = 13 + 25 * (k - 1),
            .w = 25,
            .h = 16,
            .caption = nullptr,
            .options = OptAnchorRight,
            .colour = red + 256 * green + 65536 * blue};
}

// The last legend row ends at 213 + 16 = 229, inside the legend group, which ends at 1 + 233 =
// 234.
const FieldTemplate fields[] = {
    // The chart takes what the window gains or loses; the legend keeps to the right edge.
    {IDF_SBTNCHART, KindGraphics, 4, 4, 325, 325, nullptr, nullptr, 0, 0, OptStretch},
    {IDF_SBTNLEGEND, KindGroup, 336, 1, 140, 233, "Zone Color Legend", nullptr, 0, 0,
     OptAnchorRight},
    Legend(1, "Zone 1, Sensitive, fine grained"),
    Legend(2, "Zone 2, Organic soils - clay"),
    Legend(3, "Zone 3, Clays - silty clay to clay"),
    Legend(4, "Zone 4, Silt mixtures - clayey silt to silty clay"),
    Legend(5, "Zone 5, Sand mixtures - silty sand to sandy silt"),
    Legend(6, "Zone 6, Sands - clean sand to silty sand"),
    Legend(7, "Zone 7, Gravelly sand to dense sand"),
    Legend(8, "Zone 8, Very stiff sand to clayey sand"),
    Legend(9, "Zone 9, Very stiff, fine grained"),
    // The swatches differ slightly from the zone colours of the chart itself.
    Swatch(1, 216, 35, 26),
    Swatch(2, 180, 101, 60),
    Swatch(3, 70, 85, 116),
    Swatch(4, 64, 142, 129),
    Swatch(5, 118, 193, 126),
    Swatch(6, 188, 158, 96),
    Swatch(7, 236, 151, 68),
    Swatch(8, 145, 145, 145),
    Swatch(9, 220, 220, 220),
};

} // namespace

// The field count comes from the array; the dialog is 481 by 335.
extern const DialogTemplate DIALOG_SBTNCHART = {IDD_SBTNCHART,
                                                "Normalized CPT Soil Behaviour Type Chart - SBTn",
                                                481,
                                                335,
                                                StyleCloseBox,
                                                fields,
                                                int(sizeof fields / sizeof fields[0])};
