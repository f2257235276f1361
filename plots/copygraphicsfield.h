#pragma once
// Puts what a graphics field shows, area a1..a2 of it, on the clipboard behind a short
// "Copying" notice.
void COPYGRAPHICSFIELD(int dialogId, int fieldId, double a1, double a2, bool keepTitle = false);

// The command copying area LOW..HIGH of a field, its ends in thousandths of the field.
template <int DIALOG, int FIELD, int LOW, int HIGH> void COPYCOMMAND(int &) {
    COPYGRAPHICSFIELD(DIALOG, FIELD, LOW / 1000.0, HIGH / 1000.0);
}
