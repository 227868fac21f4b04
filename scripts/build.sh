#!/usr/bin/env bash
# Configures and builds Storiola and its tests into build/ (CMake + Ninja). Targets given as
# arguments are built too: those the default build leaves out, such as storiola_userguide (the
# user guide's PDFs) or storiola_benchmarks (the timing programs); see HACKING.md.
# With --program first: the program alone, without the tests and the hooks only they use
# (STORIOLA_WITH_TESTS off), into build-program/.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 2)
folder=build
options=()
if [[ ${1:-} == --program ]]; then
  shift
  folder=build-program
  options=(-DSTORIOLA_WITH_TESTS=OFF)
fi
cmake -S . -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}" >/dev/null
cmake --build "$folder" --parallel "$jobs"
if (($#)); then
  cmake --build "$folder" --parallel "$jobs" --target "$@"
fi
