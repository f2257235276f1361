#pragma once
// Curve colour of column J (1..5) of a five-column profile page, packed RGB; black for any
// other J.
int COLUMNCOLOUR(int J);
