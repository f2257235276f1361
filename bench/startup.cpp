// Time from a fresh process to the Quick Start dialog on screen, and the resident memory
// then. Each iteration starts a child process, so the toolkit starts cold every time.
#include "app/velmo.h"
#include "bench/residentmemory.h"
#include "resources/resourceids.h"
#include "ui/dialog.h"
#include "ui/kit.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Sample {
    double seconds;
    double residentMB;
};

void Child(int out) {
    auto start = std::chrono::steady_clock::now();
    VELMOSTARTUP();
    while (!WDialogVisible(IDD_QUICKSTART))
        EventProcess();
    EventProcess();
    Sample s{std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
             ResidentMB()};
    if (write(out, &s, sizeof s) != sizeof s) _exit(1);
    _exit(0);
}

void BM_StartToQuickStart(benchmark::State &state) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    double resident = 0.0;
    for (auto _ : state) {
        int fds[2];
        if (pipe(fds) != 0) state.SkipWithError("no pipe");
        pid_t pid = fork();
        if (pid == 0) Child(fds[1]);
        Sample s{};
        if (read(fds[0], &s, sizeof s) != sizeof s) state.SkipWithError("the child did not report");
        waitpid(pid, nullptr, 0);
        close(fds[0]);
        close(fds[1]);
        state.SetIterationTime(s.seconds);
        resident = s.residentMB;
    }
    state.counters["resident_MB"] = resident;
}

} // namespace

BENCHMARK(BM_StartToQuickStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
