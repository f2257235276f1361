#pragma once
// End-bearing coefficient kc of a kc group for a point of soil behaviour index ic and tip
// resistance q (MPa).
void GETCPTPILEKC(int group, double ic, double q, double &kc);
