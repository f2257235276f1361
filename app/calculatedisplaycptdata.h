#pragma once
// Makes record K the current record: working set, averaged inputs, engine results, depth ticks,
// results grid and main plot ranges.
void CALCULATEDISPLAYCPTDATA(int K);
