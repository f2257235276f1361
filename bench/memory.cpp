// Resident memory over a long session, through the real main loop: every window, table and
// dialog opened and closed 200 times, the pile and cyclic liquefaction tools alone 500 times,
// and 20 imports of a 10,000-point sounding. The counters
// give the resident set after the first and the last round and what it grew by between them,
// and the same for the heap in use: freed heap that the allocator keeps for reuse stays
// resident, so the resident set moves by a few megabytes from round to round.
#include "app/loadmaingui.h"
#include "app/putrecordlist.h"
#include "app/velmo.h"
#include "bench/benchsounding.h"
#include "bench/residentmemory.h"
#include "data/variables.h"
#include "resources/resourceids.h"
#include "tests/support/windowwalk.h"
#include "ui/commondialog.h"
#include "ui/internal.h"
#include "ui/kit.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <malloc.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

double HeapMB() {
    return double(mallinfo2().uordblks) / (1024.0 * 1024.0);
}

// Runs the main program; step runs whenever the loop is idle until it returns false.
void RunProgram(const std::function<bool()> &step) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    CommonDialogsScripted(true);
    UiSetIdleHook([&] {
        if (!step()) QUITFLAG = -1;
        EventPost(MsgWake, KitMessage());
    });
    VELMO();
    UiSetIdleHook(nullptr);
}

struct Sample {
    double resident = 0.0, heap = 0.0;
};

Sample Now() {
    return {ResidentMB(), HeapMB()};
}

void Report(benchmark::State &state, const Sample &first, const Sample &last) {
    state.counters["resident_first_MB"] = first.resident;
    state.counters["resident_last_MB"] = last.resident;
    state.counters["resident_growth_MB"] = last.resident - first.resident;
    state.counters["heap_first_MB"] = first.heap;
    state.counters["heap_last_MB"] = last.heap;
    state.counters["heap_growth_MB"] = last.heap - first.heap;
}

// Cycles through the windows that the commands open, all of them when commands is empty.
void WindowCycles(benchmark::State &state, const std::vector<int> &commands) {
    Sample first, last;
    for (auto _ : state) {
        WindowWalk walk;
        walk.cycles = int(state.range(0));
        if (!commands.empty()) walk.Only(commands);
        walk.cycleDone = [&](int cycle) {
            if (cycle == 1) first = Now();
            last = Now();
        };
        bool started = false;
        RunProgram([&] {
            if (started) return walk.Step();
            LOADMAINGUI();
            STOREBENCHSOUNDING();
            PUTRECORDLIST(1);
            started = true;
            return true;
        });
        state.counters["windows"] = double(walk.opening.size());
        const double openings = double(walk.opening.size()) * (walk.cycles - 1);
        if (openings > 0)
            state.counters["heap_per_opening_KB"] = (last.heap - first.heap) * 1024.0 / openings;
    }
    Report(state, first, last);
}

void BM_WindowCycles(benchmark::State &state) {
    WindowCycles(state, {});
}

// Each opening of a tool window built its toolbar's icons anew, and Qt's pixmap cache kept them.
void BM_ToolCycles(benchmark::State &state) {
    WindowCycles(state, {IDC_PILETOOL, IDC_CYCLICTOOL});
}

// The benchmark sounding as a column file, depth, qc, fs and u2 on each line.
std::string WriteSounding() {
    const std::string path =
        (std::filesystem::temp_directory_path() / "tervox-bench-sounding.txt").string();
    STOREBENCHSOUNDING();
    std::ofstream out(path);
    for (int i = 1; i <= CPTLINEALL(1); ++i)
        out << CPTDEPTHALL(i, 1) << ' ' << CPTQCALL(i, 1) << ' ' << CPTFSALL(i, 1) << ' '
            << CPTFUALL(i, 1) << '\n';
    return path;
}

void Press(int dialog, int button) {
    KitMessage message;
    message.SourceId = dialog;
    message.Value1 = button;
    EventPost(MsgButton, message);
}

void BM_Imports(benchmark::State &state) {
    const std::string path = WriteSounding();
    const int imports = int(state.range(0));
    Sample first, last;
    for (auto _ : state) {
        int step = 0;
        RunProgram([&] {
            const int round = step / 3, part = step % 3;
            ++step;
            if (part == 0 && round > 0) {
                last = Now();
                if (round == 1) first = last;
            }
            if (round == imports) return false;
            KitMessage command;
            if (part == 0) {
                command.Value1 = IDC_IMPORT;
                EventPost(MsgCommand, command);
            } else if (part == 1) {
                CommonDialogQueueFile(path);
                Press(IDD_FILETYPE, IDF_FILETYPENEXT);
            } else {
                Press(IDD_LOADCPTFILE, IDF_IMPORT);
            }
            return true;
        });
        state.counters["records"] = CPTFILENUM;
    }
    std::filesystem::remove(path);
    Report(state, first, last);
}

} // namespace

BENCHMARK(BM_WindowCycles)->Arg(200)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_ToolCycles)->Arg(500)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_Imports)->Arg(20)->Iterations(1)->Unit(benchmark::kSecond);
