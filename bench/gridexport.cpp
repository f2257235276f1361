// The results grid of a full 10,000-point sounding exported as a CSV file through the command,
// its file picker answered by script.
#include "app/calculatedisplaycptdata.h"
#include "bench/benchwindow.h"
#include "plots/displaygeneralcptdata.h"
#include "plots/exportgeneralcptdata.h"
#include "ui/commondialog.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>

namespace {

void BM_GridCsvExport(benchmark::State &state) {
    if (OPENBENCHWINDOW()) CALCULATEDISPLAYCPTDATA(1);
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

} // namespace
