#pragma once
// A two-chart test drawing: a depth profile and a log-log scatter chart, side by side.
#include "ui/displaylist.h"

#include <QString>
#include <vector>

// Draws into the selected list; the field is cleared first.
void DrawTestCharts();
// Primitives of a kind, and texts by their words.
std::vector<const Primitive *> Items(const DisplayList &list, PrimKind kind);
const Primitive *FindText(const DisplayList &list, const QString &text);
// True when no primitive carries a NaN or infinite coordinate.
bool AllFinite(const DisplayList &list);
