/*
 * Times project and import work on a full store. It covers saving and opening a MAXRECORDS-record
 * project file, the digest behind the save question, parsing a 10,000-line text file with mixed
 * separators, and the limits check of staged import lines. Files go into one folder under the
 * system temp directory, which each writing benchmark creates first.
 */
#include "app/checkimportpoints.h"
#include "app/initialisevariables.h"
#include "app/openmycptinputbinaryfile.h"
#include "app/projectfiledigest.h"
#include "app/readcptdatafile.h"
#include "app/savemycptinputbinaryfile.h"
#include "data/inputpara.h"
#include "data/variables.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

const std::string folder =
    (std::filesystem::temp_directory_path() / "tervox-bench-records").string();

// Wraps a string into the PathName that the save and open calls take.
PathName PathOf(const std::string &s) {
    PathName n;
    n.set(s);
    return n;
}

// Full store: 100 records of 10,000 points.
void FillStore() {
    INITIALISEVARIABLES();
    CPTFILENUM = MAXRECORDS;
    for (int k = 1; k <= MAXRECORDS; ++k) {
        CPTFILENAME(k).set("CPT" + std::to_string(k));
        CPTLINEALL(k) = MAXPOINTS;
        for (int i = 1; i <= MAXPOINTS; ++i) {
            CPTDEPTHALL(i, k) = 0.02 * i;
            // qc is offset by k, so no two records hold the same values.
            CPTQCALL(i, k) = 1.0 + 0.001 * i + k;
            CPTFSALL(i, k) = 20.0 + 0.01 * i;
            // Pore pressure is 9.81 × depth, water from the surface.
            CPTFUALL(i, k) = 9.81 * 0.02 * i;
        }
    }
}

void SaveFullProject(benchmark::State &state) {
    std::filesystem::create_directories(folder);
    FillStore();
    PathName path = PathOf(folder + "/full.viZIV");
    std::string problem;
    // Each iteration writes over the same file. DoNotOptimize keeps the save's result in use.
    for (auto _ : state)
        benchmark::DoNotOptimize(SAVEMYCPTINPUTBINARYFILE(path, problem));
}

void OpenFullProject(benchmark::State &state) {
    std::filesystem::create_directories(folder);
    FillStore();
    PathName path = PathOf(folder + "/full.viZIV");
    std::string problem;
    // One untimed save gives the open loop a file to read.
    SAVEMYCPTINPUTBINARYFILE(path, problem);
    for (auto _ : state)
        benchmark::DoNotOptimize(OPENMYCPTINPUTBINARYFILE(path, problem));
}

// What the save question costs before New, Open, a recent entry or Exit.
void DigestFullProject(benchmark::State &state) {
    FillStore();
    for (auto _ : state)
        benchmark::DoNotOptimize(PROJECTFILEDIGEST());
}

void ParseTenThousandLines(benchmark::State &state) {
    std::filesystem::create_directories(folder);
    std::string file = folder + "/cpt.txt";
    {
        // The stream closes at the end of this block, flushing the file before the timed parse
        // reads it.
        std::ofstream out(file, std::ios::binary);
        // After this header the values are split by a semicolon, a comma and a tab in turn, with
        // CR LF line ends. IMPORTSTARTLINE 2 skips the header.
        out << "Depth (m);qc (MPa);fs (kPa);u2 (kPa)\r\n";
        for (int i = 1; i <= MAXPOINTS; ++i)
            out << 0.02 * i << ";" << 1.0 + 0.001 * i << "," << 20.0 + 0.01 * i << "\t"
                << 0.1962 * i << "\r\n";
    }
    INITIALISEVARIABLES();
    IMPORTFILEPATH.set(file);
    IMPORTSTARTLINE = 2;
    for (auto _ : state)
        benchmark::DoNotOptimize(READCPTDATAFILE());
}

// The limits check of an import: every value of 10,000 staged lines, none refused, and the
// same with every tenth line holding a missing-value marker.
void CheckTenThousandPoints(benchmark::State &state) {
    INITIALISEVARIABLES();
    IMPORTSTARTLINE = 1;
    IMPORTQCUNIT = IMPORTFSUNIT = IMPORTU2UNIT = 1;
    for (int i = 1; i <= MAXIMPORTLINES; ++i) {
        CPTDATAALL(i, 1) = 0.02 * i;
        CPTDATAALL(i, 2) = state.range(0) > 0 && i % 10 == 0 ? -999999.0 : 1.0 + 0.001 * i;
        CPTDATAALL(i, 3) = 0.02 + 0.00001 * i;
        CPTDATAALL(i, 4) = 0.0001962 * i;
    }
    std::string first;
    for (auto _ : state)
        benchmark::DoNotOptimize(CHECKIMPORTPOINTS(MAXIMPORTLINES, first));
}

} // namespace

// Two runs, without and with the marked lines.
BENCHMARK(CheckTenThousandPoints)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
// Five repetitions each, reporting only aggregates, like the three benchmarks below.
BENCHMARK(SaveFullProject)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(OpenFullProject)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(DigestFullProject)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(ParseTenThousandLines)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();
