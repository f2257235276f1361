#pragma once
// What one drawing of the multiple-record plot gathers: the plotted values and depths of its
// sets, one column per set, and each set's style and key name.
#include <string>
#include <vector>

struct MultiPlotData {
    int LINENUMMAX = 0; // rows of both matrices: the longest record of the project
    int NSETS = 0;
    std::vector<float> XDATA, YDATA; // column i - 1 starts at (i - 1) * LINENUMMAX; zero-filled
    std::vector<int> RECORD;         // the record of each set
    std::vector<int> COLOUR, LINETHK, LINETYPE, PLOTNUM;
    std::vector<std::string> NAME; // 35 characters each

    float &X(int j, int i) { return XDATA[Cell(j, i)]; }
    float &Y(int j, int i) { return YDATA[Cell(j, i)]; }
    size_t Cell(int j, int i) const {
        return static_cast<size_t>(i - 1) * static_cast<size_t>(LINENUMMAX) +
               static_cast<size_t>(j - 1);
    }
};
