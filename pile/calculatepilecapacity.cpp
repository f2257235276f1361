/*
 * Reads the pile tool page. A non-empty refusal text from READPILEPAGE is shown and stops the run;
 * an empty one lets CALCULATEPILERESULTS run with the page.
 */
#include "pile/calculatepilecapacity.h"
#include "pile/calculatepileresults.h"
#include "pile/readpilepage.h"
#include "ui/commondialog.h"

void CALCULATEPILECAPACITY() {
    PilePage page;
    const std::string refusal = READPILEPAGE(page);
    if (!refusal.empty()) {
        WMessageBox(MessageOk, IconExclamation, 1, refusal, "TERVOX");
        return;
    }
    CALCULATEPILERESULTS(page);
}
