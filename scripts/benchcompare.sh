#!/usr/bin/env bash
# Builds the benchmarks of another revision beside the current ones and runs the two builds
# interleaved on one core, printing each benchmark's median for both and the ratio:
#   scripts/benchcompare.sh REV [ROUNDS] [PROGRAM:BENCHMARK ...]
# ROUNDS (default 5) alternates which build runs first; each run takes REPS repetitions
# (default 5). The core is CPU (default the last), the build jobs JOBS (default all cores).
# Without benchmarks named, the drawing, grid, tool and record-switch benchmarks run. REV is
# checked out and built in build-compare/, the current tree in build-bench/.
set -euo pipefail
cd "$(dirname "$0")/.."
rev="${1:?usage: scripts/benchcompare.sh REV [ROUNDS] [PROGRAM:BENCHMARK ...]}"
rounds="${2:-5}"
shift $(($# < 2 ? $# : 2))
benchmarks=("$@")
[ ${#benchmarks[@]} -gt 0 ] || benchmarks=(
    mainplot:BM_MainPlotRedraw mainplot:BM_GeneralGridFill liquefaction:BM_CyclicToolCalculate
    pilecapacity:BM_PileCapacityAndRedraw graphics:BM_RenderFiveCurves
    recordswitch:BM_RecordSwitch)
cpu="${CPU:-$(($(nproc) - 1))}"
reps="${REPS:-5}"
root="$PWD"
work="$root/build-compare"
short="$(git rev-parse --short "$rev")"
source_dir="$work/src-$short"

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
build() {
    cmake -S "$1" -B "$2" -DCMAKE_BUILD_TYPE=Release -DTERVOX_BENCH=ON -DTERVOX_TESTS=OFF \
        "${launcher[@]}" >/dev/null
    cmake --build "$2" -j "${JOBS:-$(nproc)}" >/dev/null
}

mkdir -p "$work"
[ -d "$source_dir" ] || git worktree add --detach "$source_dir" "$rev" >/dev/null
build "$source_dir" "$source_dir/build-bench"
build "$root" "$root/build-bench"

export QT_QPA_PLATFORM=offscreen
results="$work/results-$short"
rm -rf "$results"
mkdir -p "$results"
run() { # build label round program benchmark
    local out="$results/$2-$3-$4-$5.json"
    (cd "$1/bench" && taskset -c "$cpu" "./bench_$4" --benchmark_filter="^$5(/|\$)" \
        --benchmark_repetitions="$reps" --benchmark_format=json >"$out" 2>/dev/null) ||
        echo "bench_$4 $5 failed in the $2 build" >&2
}
for round in $(seq 1 "$rounds"); do
    for item in "${benchmarks[@]}"; do
        program="${item%%:*}" name="${item#*:}"
        if [ $((round % 2)) -eq 1 ]; then
            run "$source_dir/build-bench" old "$round" "$program" "$name"
            run "$root/build-bench" new "$round" "$program" "$name"
        else
            run "$root/build-bench" new "$round" "$program" "$name"
            run "$source_dir/build-bench" old "$round" "$program" "$name"
        fi
    done
done

python3 - "$results" "$short" "${benchmarks[@]}" <<'EOF'
import glob, json, statistics, sys

folder, rev, items = sys.argv[1], sys.argv[2], sys.argv[3:]
scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}


def times(label, program, name):
    found = []
    for path in glob.glob(f"{folder}/{label}-*-{program}-{name}.json"):
        try:
            runs = json.load(open(path))["benchmarks"]
        except (OSError, ValueError, KeyError):
            continue
        single = [r for r in runs if r.get("run_type") == "iteration"]
        # Benchmarks that report aggregates only give their median.
        single = single or [r for r in runs if r.get("aggregate_name") == "median"]
        found += [r["real_time"] * scale[r["time_unit"]] for r in single]
    return found


print(f"{'benchmark':<40} {rev + ' (ms)':>14} {'current (ms)':>14} {'ratio':>7} {'runs':>5}")
for item in items:
    program, name = item.split(":", 1)
    old, new = times("old", program, name), times("new", program, name)
    if not old or not new:
        print(f"{name:<40} {'-':>14} {'-':>14} {'-':>7}")
        continue
    a, b = statistics.median(old), statistics.median(new)
    print(f"{name:<40} {a:14.2f} {b:14.2f} {b / a:7.2f} {min(len(old), len(new)):5d}")
EOF
