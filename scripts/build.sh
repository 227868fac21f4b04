#!/usr/bin/env bash
# Configures and builds Storiola and its tests into build/ (CMake + Ninja). Targets given as
# arguments are built too: those the default build leaves out, such as storiola_userguide (the
# user guide's PDFs) or storiola_benchmarks (the timing programs); see HACKING.md.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --parallel "$jobs"
if (($#)); then
  cmake --build build --parallel "$jobs" --target "$@"
fi
