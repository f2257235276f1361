#pragma once
// Data > Edit CPT: shows the points and the name of the selected record in the point editor.
void LOADCPTDATAEDITDIALOG();
