#pragma once
// Tells the user that no record is ticked for the multiple-record plot.
void WARNNOMULTIPLOTRECORD();
