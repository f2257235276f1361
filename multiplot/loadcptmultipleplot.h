#pragma once
// View > Multiple CPT Plots: fills the multiple-record plot window, gives every record its
// default colour and thickness, draws qc of every record with an automatic x range and shows
// the window. A project without records opens nothing.
void LOADCPTMULTIPLEPLOT();
