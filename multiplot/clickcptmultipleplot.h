#pragma once
// Another parameter chosen in the multiple-record plot window: stores it as MULTIPLOTID and
// draws it for the ticked records with an automatic x range, which goes into the Min and Max
// fields. Warns and draws nothing when no record is ticked.
void CLICKCPTMULTIPLEPLOT();
