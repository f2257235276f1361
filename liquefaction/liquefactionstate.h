#pragma once
// The panel of the last click on each liquefaction page; no layout dialog picks one.

struct LiquefactionState {
    int selectedCyclicPanel = 1;
    int selectedFlowPanel = 1;
};
extern LiquefactionState LIQUEFACTIONSTATE;
