#!/usr/bin/env bash
# Sets up, builds and starts the program (under Xvfb when no display is there).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh -DTERVOX_TESTS=OFF
if [ -n "${DISPLAY:-}" ]; then
    exec build/tervox
fi
exec xvfb-run -a -s "-screen 0 1600x900x24" build/tervox
