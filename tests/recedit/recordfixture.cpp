/*
 * Builds records straight in the global record store and brings the main window up to date, as if
 * each had been loaded. AddRecord appends at CPTFILENUM + 1, writes the points from index 1, sets
 * fixed default settings, then loads the GUI, puts the record in the list, sets the control states
 * and calculates it, so it ends up selected. SelectRecord moves the list only. ReadFile returns a
 * file's raw bytes.
 */
#include "recordfixture.h"
#include "../support/programwindows.h"
#include "app/calculatedisplaycptdata.h"
#include "app/loadmaingui.h"
#include "app/putrecordlist.h"
#include "app/setrecordcontrolstates.h"
#include "data/variables.h"
#include "resources/resourceids.h"
#include "ui/window.h"

#include <fstream>
#include <iterator>

void StartRecordWindows() {
    StartProgramWindows();
}

int AddRecord(const std::string &name, const std::vector<PointValues> &points) {
    int k = ++CPTFILENUM;
    CPTFILENAME(k).set(name);
    CPTLINEALL(k) = int(points.size());
    for (int i = 1; i <= int(points.size()); ++i) {
        CPTDEPTHALL(i, k) = points[i - 1].depth;
        CPTQCALL(i, k) = points[i - 1].qc;
        CPTFSALL(i, k) = points[i - 1].fs;
        CPTFUALL(i, k) = points[i - 1].u2;
    }
    // Fixed settings for every added record; the area ratio of 0.8 is the one used in qt = qc + (1
    // - a) u2 / 1000.
    SURFACELEVELALL(k) = 0.0;
    WATERDEPTHALL(k) = 0.0;
    GAMMAWATERALL(k) = 9.81;
    GAMMASOILALL(k) = 19.0;
    ARFALL(k) = 0.8;
    PAPRESSUREALL(k) = 100.0;
    NKTALL(k) = 14.0;
    AVERAGEOPTIONALL(k) = 1;
    PLOTINLEVELALL(k) = 0;
    DRILLOUTDEPTHALL(k) = 0.0;
    LOADMAINGUI();
    PUTRECORDLIST(k);
    SETRECORDCONTROLSTATES();
    CALCULATEDISPLAYCPTDATA(k);
    return k;
}

void SelectRecord(int k) {
    PUTRECORDLIST(k);
}

std::string ReadFile(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
