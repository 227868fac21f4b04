#!/usr/bin/env bash
# Installs what is missing, builds and starts Storiola. Arguments go to the program
# (one optional book: an .opf, .epub or .quib file).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
# With the user guide, which Help > User Guide opens.
./scripts/build.sh storiola_userguide
if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} ]]; then
  echo "run: no display found, starting Storiola under xvfb-run (a virtual display)"
  exec xvfb-run -a build/bin/storiola "$@"
fi
exec build/bin/storiola "$@"
