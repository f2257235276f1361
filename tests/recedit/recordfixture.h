#pragma once
// A main window with its panes and a store of records put in directly.
#include <string>
#include <vector>

struct PointValues {
    double depth, qc, fs, u2;
};

void StartRecordWindows();
// Appends a record with default settings and selects it.
int AddRecord(const std::string &name, const std::vector<PointValues> &points);
// Selects record k in the record list, as a click would.
void SelectRecord(int k);
std::string ReadFile(const std::string &path);
