#pragma once
// Stores the count, the display flag and the segments of the segment dialog; every top but
// the first is the bottom of the segment above. A cell that holds no acceptable number is
// refused with a message naming its column and segment, and nothing is stored: returns
// false then.
bool SAVEUSERDATACOMPARISON();
