#include "app/savecptoptiondialog.h"
#include "app/wholenumber.h"
#include "data/putrecordsettings.h"
#include "data/recordsettings.h"
#include "data/variables.h"
#include "plots/selectedrecord.h"
#include "resources/resourceids.h"
#include "ui/commondialog.h"
#include "ui/dialog.h"

#include <cmath>
#include <string>

namespace {

// The panel's values in the order of the settings table; a message naming the first field
// that holds no acceptable value, or nothing.
std::string ReadPanel(double (&values)[RECORDSETTINGCOUNT]) {
    WDialogSelect(IDD_RECORDSETTINGS);
    for (int i = 0; i < RECORDSETTINGCOUNT; ++i) {
        const RecordSetting &s = RECORDSETTINGS[i];
        int choice = 0;
        std::string text;
        switch (s.control) {
        case NumberField:
            WDialogGetString(s.field, text);
            if (!WHOLENUMBER(text, values[i])) values[i] = std::nan("");
            break;
        case ListField:
            WDialogGetOption(s.field, choice);
            values[i] = choice;
            break;
        case CheckBoxField:
            WDialogGetCheckBox(s.field, choice);
            values[i] = choice;
            break;
        }
        std::string refusal =
            FieldRefusal({s.field, s.label, s.minimum, s.maximum, s.aboveMinimum}, values[i]);
        if (!refusal.empty()) return refusal;
    }
    return std::string();
}

} // namespace

bool SAVECPTOPTIONDIALOG() {
    double values[RECORDSETTINGCOUNT];
    std::string refusal = ReadPanel(values);
    int k = SELECTEDRECORD();
    bool stored = k >= 1 && k <= CPTFILENUM;
    if (!refusal.empty()) {
        // A toggle of the levels box that cannot be applied is taken back.
        WDialogSelect(IDD_RECORDSETTINGS);
        WDialogPutCheckBox(IDF_PLOTINLEVEL, stored ? PLOTINLEVELALL(k) : PLOTINLEVEL);
        WMessageBox(MessageOk, IconExclamation, 1, refusal, "TERVOX");
        return false;
    }
    for (int i = 0; i < RECORDSETTINGCOUNT; ++i)
        RECORDSETTINGS[i].setCurrent(values[i]);
    if (stored) PUTRECORDSETTINGS(k);
    return true;
}
