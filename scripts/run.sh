#!/usr/bin/env bash
# Installs what is missing, builds and starts Storiola. Arguments go to the program
# (one optional book: an .opf, .epub or .quib file).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
# The program without the tests (build-program/).
./scripts/build.sh --program
# The user guide, which Help > User Guide opens. The program starts without it: a guide that
# cannot be written now is told, and the program starts all the same.
if ! ./scripts/build.sh --program storiola_userguide; then
  echo "run: the user guide could not be written (see above); Help > User Guide will not" \
    "find it until './scripts/build.sh --program storiola_userguide' succeeds." >&2
  echo "run: starting Storiola without the user guide." >&2
fi
if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} ]]; then
  echo "run: no display found, starting Storiola under xvfb-run (a virtual display)"
  exec xvfb-run -a build-program/bin/storiola "$@"
fi
exec build-program/bin/storiola "$@"
