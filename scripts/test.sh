#!/usr/bin/env bash
# Sets up, checks the include rule, builds with AddressSanitizer, UBSan and assertions into
# build-test/ and runs every test (unit tests and end-to-end scenarios), leaks included, then
# each unit test program whole.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
# Before the build: the check takes seconds, the build minutes.
python3 scripts/checkincludes.py
BUILD_DIR=build-test scripts/build.sh -DTERVOX_TESTS=ON -DTERVOX_SANITIZE=ON -DTERVOX_ASSERTS=ON
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
cd build-test
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)"
# Each test program once more as a whole, so that no test passes only in a process of its own.
find tests -maxdepth 1 -name 'test_*' -type f -executable -print0 |
    QT_QPA_PLATFORM=offscreen xargs -0 -n 1 -P "$(nproc)" sh -c 'exec "$0" --gtest_brief=1'
