#pragma once
// Draws panel J (1..5) of the flow liquefaction page: X against Y for N points of plot id
// PLOTID, into the selected and cleared field.
void PLOTCPTSTATICLIQUEFACTIONDATA(const float *X, const float *Y, int N, int PLOTID, int J);
