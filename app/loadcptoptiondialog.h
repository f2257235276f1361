#pragma once
// Fills the working settings and the record settings panel (dialog 142) from the record
// selected in the record list. Dialog 142 is left current.
void LOADCPTOPTIONDIALOG();
