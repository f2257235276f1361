#pragma once
// Fills the pile results table (dialog 120) with the last capacity results of the working
// set, one row a point, in the columns of the design approach, and shows it; a table already
// shown is refilled where it stands.
void LOADPILEDATA();
