#pragma once
// Asks for a CPT text file of the given kind (1 TXT, 2 DAT, 3 GEF, 4 CSV, 5 COR), reads its
// lines and shows them in the preview dialog 104.
void OPENCPTFILE(int kind);
