#pragma once
// Asks for a file in a save picker and, when one is chosen, fills and shows the pile results
// table afresh and saves its grid there as CSV.
void EXPORTPILEDATA();
