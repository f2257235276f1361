#pragma once
// Calculate, and a new pattern, drainage or maximum time: runs the open tool page again.
void UPDATEWICKDRAINDESIGNTOOL();
