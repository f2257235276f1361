#pragma once
// Commits the point editor: name and qc, fs, u2 of every point go back into the selected
// record, which is relabelled, reloaded and drawn again.
void CLOSECPTDATAEDITDIALOG();
