/*
 * Lays out a start-up window with a framed logo, a bold heading, import and open buttons, a rule
 * and two read-only text lines. Its style 0 is neither StyleCloseBox nor StyleChild.
 */
#include "resources/resourceids.h"
#include "resources/templates.h"

namespace {
// The name line here repeats the About dialog's version label, so the two must change together.
const FieldTemplate fields[] = {
    {IDF_QUICKLOGO, KindImage, 8, 8, 90, 90, nullptr, nullptr, 0, 0, OptFrame},
    {1198, KindLabel, 130, 12, 150, 14, "Quick Start", nullptr, 0, 0, OptBold},
    {IDF_QUICKIMPORT, KindButton, 130, 40, 150, 24, "Import CPT Data"},
    {IDF_QUICKOPEN, KindButton, 130, 72, 150, 24, "Open an existing project"},
    {1199, KindRule, 8, 108, 284, 2, nullptr},
    {1200, KindLabel, 8, 118, 284, 20, "CPT Data Interpretation Tool for Geotechnical Engineering",
     nullptr, 0, 0, OptReadOnly},
    {1201, KindLabel, 8, 142, 284, 12, "TERVOX 2.3", nullptr, 0, 0, OptReadOnly | OptBold},
};
} // namespace

extern const DialogTemplate DIALOG_QUICKSTART = {
    IDD_QUICKSTART, "New Model Initialization",           300, 215, 0,
    fields,         int(sizeof fields / sizeof fields[0])};
