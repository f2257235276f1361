#pragma once
// Opens or refreshes the single-parameter plot window for single-plot CODE (a main plot
// column's plot id 60..64 becomes its code, written back): title, automatic range, fields,
// table and plot of the current record, the points down to the drill-out depth blanked.
// Nothing opens without a selected record or for a code that names no parameter. FOLLOW
// refreshes the window for a new current record without bringing it forward, keeping a range
// the user applied: its curve then drawn as Apply draws it.
void LOADCPTSINGLEPLOT(int &CODE, bool FOLLOW = false);
