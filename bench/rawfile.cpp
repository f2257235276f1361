// A full project through the raw binary file calls: 100 records of 10,000 points,
// every value moved by its own call as the project reader and writer do.
#include "ui/system.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <vector>

namespace {

constexpr int Records = 100;
constexpr int Points = 10000;
const char *path = "bench_rawfile.viZIV";

void WriteProject() {
    // Static, so the 4 × Points doubles are allocated once across calls. Each record is a 256-byte
    // name, a 4-byte count and 40,000 values of 8 bytes, making 320,260 bytes per record and
    // 32,026,000 for 100 records.
    static std::vector<double> values(4 * Points, 1.5);
    char name[256] = {};
    int handle = -1, moved = 0;
    IFileOpen(path, FileCreate, handle);
    for (int r = 0; r < Records; ++r) {
        IFileWriteChar(handle, name, 256, moved);
        // The count is written from the constexpr Points itself, 4 bytes.
        IFileWrite(handle, &Points, 4, moved);
        for (double &v : values)
            IFileWrite(handle, &v, 8, moved);
    }
    FileClose(handle);
}

void BM_WriteProject(benchmark::State &state) {
    for (auto _ : state)
        WriteProject();
    // Removed once, after the last iteration.
    std::remove(path);
}
BENCHMARK(BM_WriteProject)->Unit(benchmark::kMillisecond);

void BM_ReadProject(benchmark::State &state) {
    // One untimed write gives the read loop a file with exactly this layout.
    WriteProject();
    static std::vector<double> values(4 * Points);
    char name[256];
    for (auto _ : state) {
        int handle = -1, moved = 0, count = 0;
        IFileOpen(path, FileReadOnly, handle);
        // Reads mirror WriteProject in order and size, one call per value.
        for (int r = 0; r < Records; ++r) {
            IFileReadChar(handle, name, 256, moved);
            IFileRead(handle, &count, 4, moved);
            for (double &v : values)
                IFileRead(handle, &v, 8, moved);
        }
        FileClose(handle);
        benchmark::DoNotOptimize(values.data());
    }
    std::remove(path);
}
BENCHMARK(BM_ReadProject)->Unit(benchmark::kMillisecond);

} // namespace
