#pragma once
// File > Recent Files entry k (1 to 4): opens that project. A blank entry does nothing.
void OPENRECENTFILE(int k);
