// The exports of a full 10,000-point sounding through their commands: the results grid as a
// CSV file, its file picker answered by script, and the main plot page as a DXF drawing.
#include "bench/benchwindow.h"
#include "plots/displaygeneralcptdata.h"
#include "plots/exportgeneralcptdata.h"
#include "plots/exportmainplotdxf.h"
#include "ui/commondialog.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>

namespace {

// Five profile columns of the sounding, in a folder of its own for the files.
void FullSounding() {
    if (!OPENBENCHMAINPAGE()) return;
    std::filesystem::current_path(std::filesystem::temp_directory_path());
}

void BM_GridCsvExport(benchmark::State &state) {
    FullSounding();
    DISPLAYGENERALCPTDATA();
    CommonDialogsScripted(true);
    const std::string path =
        (std::filesystem::temp_directory_path() / "tervox-bench-grid.csv").string();
    for (auto _ : state) {
        CommonDialogQueueFile(path);
        EXPORTGENERALCPTDATA();
    }
    state.counters["bytes"] = double(std::filesystem::file_size(path));
    std::filesystem::remove(path);
}
BENCHMARK(BM_GridCsvExport)->Unit(benchmark::kMillisecond);

void BM_MainPlotDxfExport(benchmark::State &state) {
    FullSounding();
    for (auto _ : state)
        EXPORTMAINPLOTDXF();
    state.counters["bytes"] = double(std::filesystem::file_size("export_default.dxf"));
    std::filesystem::remove("export_default.dxf");
}
BENCHMARK(BM_MainPlotDxfExport)->Unit(benchmark::kMillisecond);

} // namespace
