#pragma once
// Computes the head load-settlement curve and shows it in dialog 144, collapsed to the chart;
// inputs the curve cannot use give a message and no dialog.
void LOADPSCURVEDIALOG();
