#pragma once
// Titles the SBTn chart window after the selected record and draws the chart of the
// current record into its field.
void LOADSBTNPLOT();
