#pragma once
// Refills the record list of dialog 137 with the labels of every record and selects entry
// selected; a shown multiple-record plot lists the records anew. Dialog 137 is left current.
void PUTRECORDLIST(int selected);
