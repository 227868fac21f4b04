#!/usr/bin/env bash
# Installs what is missing, builds and starts Storiola. Arguments go to the program
# (one optional book: an .opf, .epub or .quib file).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
# The program without the tests (build-program/), with the user guide, which Help > User
# Guide opens.
./scripts/build.sh --program storiola_userguide
if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} ]]; then
  echo "run: no display found, starting Storiola under xvfb-run (a virtual display)"
  exec xvfb-run -a build-program/bin/storiola "$@"
fi
exec build-program/bin/storiola "$@"
