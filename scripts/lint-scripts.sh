#!/usr/bin/env bash
# Checks the program's own page scripts (res/js) with ESLint, as eslint.config.js at the root
# says: names that no page loaded defines, names declared twice, and names nobody uses. The
# JavaScript libraries come from node_modules and are never checked. ESLint is a development
# dependency, pinned by package.json and its lock file; scripts/setup.sh installs it (npm ci).
set -euo pipefail
cd "$(dirname "$0")/.."

eslint=node_modules/.bin/eslint
if [[ ! -x $eslint ]]; then
  echo "lint-scripts: $eslint is missing: run scripts/setup.sh (it runs npm ci)" >&2
  exit 1
fi
"$eslint" --max-warnings 0 res/js
echo "lint-scripts: the page scripts pass"
