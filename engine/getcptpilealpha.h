#pragma once
// Friction coefficient alpha and shaft friction limit (kPa) of a pile category for a point
// of soil behaviour index ic and tip resistance q (MPa).
void GETCPTPILEALPHA(int category, double ic, double q, double &alpha, double &limit);
