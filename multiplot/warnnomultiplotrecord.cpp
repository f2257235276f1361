/*
 * An information box asking for at least one record. UPDATECPTMULTIPLEPLOT shows it when nothing
 * is ticked.
 */
#include "multiplot/warnnomultiplotrecord.h"
#include "ui/commondialog.h"

void WARNNOMULTIPLOTRECORD() {
    WMessageBox(MessageOk, IconInformation, 1,
                "No CPT record has been selected for the plot.Please select at least one CPT "
                "record to continue.",
                "Warning");
}
