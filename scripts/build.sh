#!/usr/bin/env bash
# Configures and builds into BUILD_DIR (default build/; type from BUILD_TYPE, default
# RelWithDebInfo). Builds of other options keep their own folders so their caches never mix.
set -euo pipefail
cd "$(dirname "$0")/.."
dir="${BUILD_DIR:-build}"
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" "$@"
cmake --build "$dir" -j "$(nproc)"
