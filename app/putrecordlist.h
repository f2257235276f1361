#pragma once
// Refills the record list of dialog 137 with the labels of every record and selects entry
// selected. Dialog 137 is left current.
void PUTRECORDLIST(int selected);
