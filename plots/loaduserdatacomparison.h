#pragma once
// Opens the user comparison segments dialog filled from the segments; the "Customer Data"
// button of every plot window that has one runs it.
void LOADUSERDATACOMPARISON();
