#pragma once
// After the record store has changed: when the multiple-record plot window is shown, its
// record grid and record combo list the records as they now are. The boxes of the rows that
// remain keep their ticks and the combo its choice, as styles stay with list positions; rows
// of new records take the positions' stored selection. The chart stays until it is redrawn.
void REFILLMULTIPLOTRECORDS();
