#pragma once
// Lets every open window that shows a record's results follow the current record: each window
// record's follow routine runs, in the order the windows are listed. The dialog and the window
// made current before are made current again.
void UPDATEOPENWINDOWS();
