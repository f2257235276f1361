#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, AddressSanitizer and UBSan into build-fuzz/ and
# runs one of them: scripts/fuzz.sh columnreader|projectfile [seconds, default 600].
# The corpus grows in build-fuzz/corpus/TARGET; a crashing input lands in build-fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."
target="${1:?usage: scripts/fuzz.sh columnreader|projectfile [seconds]}"
seconds="${2:-600}"
scripts/setup.sh --fuzz
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DTERVOX_FUZZ=ON -DTERVOX_TESTS=OFF -DTERVOX_ASSERTS=ON
cmake --build build-fuzz -j "$(nproc)" --target "fuzz_$target" fuzz_enginetests
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
# The engine's values here must be those of the other builds before anything is fuzzed.
build-fuzz/fuzz/fuzz_enginetests --gtest_brief=1
corpus="build-fuzz/corpus/$target"
mkdir -p "$corpus"
seeds=(fuzz/seeds/projectfile)
[ "$target" = columnreader ] && seeds=(tests/fixtures)
# Inputs up to FUZZ_MAX_LEN bytes (default 65536): room for a project of several records.
exec "build-fuzz/fuzz/fuzz_$target" -max_total_time="$seconds" -max_len="${FUZZ_MAX_LEN:-65536}" \
    -print_final_stats=1 -artifact_prefix=build-fuzz/ "$corpus" "${seeds[@]}"
