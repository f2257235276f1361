#!/usr/bin/env bash
# Configures and builds into build/ (type from BUILD_TYPE, default RelWithDebInfo).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" "$@"
cmake --build build -j "$(nproc)"
