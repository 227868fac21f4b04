#!/usr/bin/env bash
# Checks that C++ sources and headers are formatted as .clang-format at the root says; by
# default every tracked .cpp and .h file but generated and third-party ones, else the files
# given as arguments. Exits non-zero naming the files that are not formatted; skips with a
# message when clang-format is missing. To format a file: clang-format -i <file>.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v clang-format >/dev/null 2>&1; then
  echo "format-check: clang-format not found, skipped (setup.sh installs it)"
  exit 0
fi

if (($#)); then
  files=("$@")
else
  # Generated code (moc, uic, rcc) lives in build/ and is never tracked; third-party code
  # is never committed, but a folder of it would be left out here.
  mapfile -t files < <(git ls-files -- '*.cpp' '*.h' \
    ':!:build/**' ':!:third_party/**' ':!:node_modules/**')
fi

unformatted=()
for file in "${files[@]}"; do
  if ! clang-format --dry-run -Werror "$file" >/dev/null 2>&1; then
    unformatted+=("$file")
  fi
done

if ((${#unformatted[@]})); then
  echo "format-check: ${#unformatted[@]} of ${#files[@]} files are not formatted:"
  printf '  %s\n' "${unformatted[@]}"
  exit 1
fi
echo "format-check: all ${#files[@]} files are formatted"
