/*
 * Builds the Yes/No question asked before an import goes on without its refused rows. It states
 * how many rows are refused, why the first was refused, the file lines of up to ten of them and a
 * note when the file was cut at the read limit, then asks whether to keep the other lines.
 */
#include "app/asktoleaveoutlines.h"
#include "app/importpastlimittext.h"
#include "data/inputpara.h"
#include "ui/commondialog.h"
#include "ui/numbers.h"

namespace {

// Lines named one by one before the rest are only counted.
constexpr size_t NAMED = 10;

std::string Lines(const std::vector<int> &rows) {
    std::string text = rows.size() == 1 ? "Line left out:" : "Lines left out:";
    for (size_t i = 0; i < rows.size() && i < NAMED; ++i)
        text += (i == 0 ? " " : ", ") + IntegerToString(IMPORTSTARTLINE + rows[i] - 1);
    if (rows.size() > NAMED) text += " and " + IntegerToString(int(rows.size() - NAMED)) + " more";
    return text + ".";
}

std::string Count(int count) {
    return IntegerToString(count) + (count == 1 ? " line" : " lines");
}

} // namespace

bool ASKTOLEAVEOUTLINES(int n, const std::vector<int> &rows, const std::string &first) {
    const int out = int(rows.size());
    std::string text = IntegerToString(out) + " of the " + IntegerToString(n) + " data lines " +
                       (out == 1 ? "holds" : "hold") +
                       " a value that no point of a sounding may take, or a missing value.\n" +
                       first + "\n" + Lines(rows) + "\n";
    if (IMPORTPASTLIMIT) text += IMPORTPASTLIMITTEXT() + ".\n";
    text += "\nImport the other " + Count(n - out) + " in file order, leaving out " +
            (out == 1 ? "this line?" : "these " + Count(out) + "?");
    return WMessageBox(MessageYesNo, IconQuestion, 1, text, "TERVOX Tool") == CommonConfirmed;
}
