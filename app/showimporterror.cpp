/*
 * Picks the message for IMPORTERROR. A declined import shows nothing, while a full store, a value
 * error and a read error each get their own box. Any other code falls through to a report built
 * from IMPORTERRORLINE and IMPORTERRORTEXT.
 */
#include "app/showimporterror.h"
#include "app/importcptfile.h"
#include "app/printabletext.h"
#include "app/readcptdatafile.h"
#include "app/showstorefull.h"
#include "data/inputpara.h"
#include "ui/commondialog.h"
#include "ui/numbers.h"
#include "ui/trimmedtext.h"

#include <string>

void SHOWIMPORTERROR() {
    if (IMPORTERROR == IMPORTDECLINED) return;
    if (IMPORTERROR == IMPORTSTOREFULL) {
        SHOWSTOREFULL();
        return;
    }
    if (IMPORTERROR == IMPORTVALUEERROR) {
        WMessageBox(MessageOk, IconExclamation, 1, IMPORTERRORTEXT.str(), "TERVOX Tool");
        return;
    }
    if (IMPORTERROR == IMPORTREADERROR) {
        WMessageBox(MessageOk, IconExclamation, 1,
                    IMPORTFILEPATH.str() + " " + IMPORTERRORTEXT.str() + ".", "TERVOX Tool");
        return;
    }
    const std::string crlf = "\r\n";
    std::string line = IntegerToString(IMPORTERRORLINE);
    // The failing line is trimmed and made printable before it goes between the brackets, so
    // control bytes cannot garble the box.
    const std::string text = PRINTABLETEXT(TRIMMEDTEXT(IMPORTERRORTEXT.str()));
    std::string message = "TERVOX Tool" + crlf + std::string(55, '_') + crlf + " " + crlf +
                          "CPT Data importing encountered an error for processing the data "
                          "records at the line of " +
                          line + " with the line preview as below:" + crlf + crlf + crlf + "Line " +
                          line + " --- [" + text + "]" + crlf + crlf + crlf + crlf +
                          "Please check the input data file and import settings";
    WMessageBox(MessageOk, IconExclamation, 1, message, "TERVOX Tool");
}
