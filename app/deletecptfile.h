#pragma once
// Data > Remove CPT: removes the selected record, closes the gap and makes the record now in
// its place (or the new last one) current.
void DELETECPTFILE();
