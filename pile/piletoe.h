#pragma once
#include <string>

// The toe of a pile of length L (m) in the current record: the point above L whose next point
// lies at or below it, in file order, so that depths that step back are taken as they come.
// L is first lowered to the record's last depth, as the settlement curve takes it. Returns why
// there is no toe, naming the pile length field, or an empty text with toe set.
std::string PILETOE(double &L, int &toe);
