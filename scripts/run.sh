#!/usr/bin/env bash
# Installs what is missing, builds Tessary (Release) and starts it. Needs a display; set
# QT_QPA_PLATFORM=offscreen for a headless check.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${TESSARY_BUILD_DIR:-$root/build-release}"
"$root/scripts/bootstrap.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTESSARY_BUILD_TESTS=OFF -DTESSARY_BUILD_BENCH=OFF
cmake --build "$build" --parallel "$(nproc)" --target tessary
exec "$build/src/app/tessary" "$@"
