#include "app/loadcptoptiondialog.h"
#include "app/recordsettingfield.h"
#include "data/getrecordsettings.h"
#include "data/recordsettings.h"
#include "data/variables.h"
#include "plots/selectedrecord.h"
#include "resources/resourceids.h"
#include "ui/dialog.h"
#include "ui/numbers.h"

void LOADCPTOPTIONDIALOG() {
    int k = SELECTEDRECORD();
    if (k < 1 || k > CPTFILENUM) return;
    GETRECORDSETTINGS(k, false);
    WDialogSelect(IDD_RECORDSETTINGS);
    for (int i = 0; i < RECORDSETTINGCOUNT; ++i) {
        const RecordSetting &s = RECORDSETTINGS[i];
        // The shortest text that reads back to the held value, so that an untouched field
        // stores what it showed.
        if (s.control == NumberField)
            WDialogPutString(RECORDSETTINGFIELD(i), IDoubleToString(s.current()));
    }
    WDialogPutCheckBox(IDF_PLOTINLEVEL, PLOTINLEVEL);
    WDialogPutMenu(IDF_AVERAGEOPTION, {"1 Point   ", "3 Points  ", "5 Points  "}, AVERAGEOPTION);
}
