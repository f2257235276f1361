/*
 * Lays out the About box: a frame holding the bold name line, a description, two rules and a logo,
 * with an OK button below the frame.
 */
#include "resources/resourceids.h"
#include "resources/templates.h"

namespace {
// The name and description head the frame; the logo stands between the rules.
const FieldTemplate fields[] = {
    {1236, KindGroup, 6, 4, 344, 220, nullptr},
    {IDF_ABOUTVERSION, KindLabel, 18, 14, 320, 14, "TERVOX 2.3", nullptr, 0, 0, OptBold},
    {IDF_ABOUTTEXT, KindLabel, 18, 30, 320, 12,
     "CPT Data Interpretation Tool for Geotechnical Engineering"},
    {1237, KindRule, 18, 48, 320, 2, nullptr},
    {IDF_ABOUTLOGO, KindImage, 140, 91, 75, 75, nullptr},
    {1238, KindRule, 18, 208, 320, 2, nullptr},
    {IDF_ABOUTOK, KindButton, 286, 232, 60, 18, "OK", nullptr, 0, 0, OptDefault},
};
} // namespace

// The logo spans 140 to 215 and the frame 6 to 350, so both are centred near 178.
extern const DialogTemplate DIALOG_ABOUT = {
    IDD_ABOUT, "About TERVOX - CPT Data Interpretation Tool", 356, 258, StyleCloseBox,
    fields,    int(sizeof fields / sizeof fields[0])};
