#pragma once
// Redraws the multiple-record plot window from its controls: the chosen parameter of the
// ticked records, with each record's stored style, over the range of the Min and Max fields;
// values strictly outside it are drawn at 0. Warns and draws nothing when no record is ticked.
void UPDATECPTMULTIPLEPLOT();
