#pragma once
// Makes record K the current record: working set, averaged inputs, engine results, depth ticks,
// results grid and main plot ranges; then every open window that shows a record follows it.
void CALCULATEDISPLAYCPTDATA(int K);
