#!/usr/bin/env bash
# Sets up, builds and runs every test (unit tests and end-to-end scenarios).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh -DTERVOX_TESTS=ON
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)"
