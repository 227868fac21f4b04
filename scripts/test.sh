#!/usr/bin/env bash
# Installs what is missing, builds Storiola, runs every test headless and then checks the
# formatting (scripts/format-check.sh) and the page scripts (scripts/lint-scripts.sh). Exits
# non-zero when anything fails.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
./scripts/build.sh
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc 2>/dev/null || echo 2)
ctest --test-dir build --output-on-failure --parallel "$jobs" "$@"
./scripts/format-check.sh
./scripts/lint-scripts.sh
