#pragma once
// A filled band of the current chart from x = A to B and y = YLOW to YHIGH in one colour.
void CHARTBAND(float A, float B, float YLOW, float YHIGH, int COLOUR);
