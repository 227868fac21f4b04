#!/usr/bin/env bash
# Builds a benchmark of this tree against the program of an earlier commit, so that the two
# can take turns on the same machine (each benchmark's --baseline) even when the earlier
# commit has no such benchmark, or an older one:
#
#     scripts/bench-baseline.sh <commit> <benchmark>...
#
# The commit's files are written into build/baseline/<commit>/src (git archive: no worktree
# is registered), its tests/benchmarks folder is replaced by this tree's, the benchmark
# function of this tree's tests/CMakeLists.txt is put in place of the commit's (a benchmark
# may have its own main), and the commit is configured and built into
# build/baseline/<commit>/build, the benchmarks only (ccache serves what is unchanged). The
# last line printed is the path of the first benchmark built, for --baseline:
#
#     build/tests/benchmarks/bench_programstall \
#         --baseline "$(scripts/bench-baseline.sh 6991d53 bench_programstall | tail -1)"
#
# A benchmark that uses what the earlier program does not have tells the two apart with
# STORIOLA_BASELINE_COMMIT, which is defined (as the commit's name) in such a build only.
# Set STORIOLA_BASELINE_JOBS for the parallel jobs (4 by default).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
if (($# < 2)); then
  echo "usage: $0 <commit> <benchmark>..." >&2
  exit 2
fi
commit=$(git -C "$here" rev-parse --short=12 "$1^{commit}")
shift
jobs=${STORIOLA_BASELINE_JOBS:-4}
root=$here/build/baseline/$commit
src=$root/src
mkdir -p "$root"

# The commit's files, once; its benchmarks folder follows this tree's on every run.
if [[ ! -f $src/CMakeLists.txt ]]; then
  rm -rf "$src.part"
  mkdir -p "$src.part"
  git -C "$here" archive "$commit" | tar -x -C "$src.part"
  mv "$src.part" "$src"
fi
ln -sfn "$here/node_modules" "$src/node_modules"
rm -rf "$src/tests/benchmarks"
cp -a "$here/tests/benchmarks" "$src/tests/benchmarks"

# This tree's storiola_add_benchmark in place of the commit's.
python3 - "$here/tests/CMakeLists.txt" "$src/tests/CMakeLists.txt" <<'EOF'
import re, sys
pattern = re.compile(r"function\(storiola_add_benchmark name\).*?\nendfunction\(\)", re.S)
current = pattern.search(open(sys.argv[1]).read())
earlier_text = open(sys.argv[2]).read()
if not current or not pattern.search(earlier_text):
    sys.exit("storiola_add_benchmark not found in tests/CMakeLists.txt")
open(sys.argv[2], "w").write(pattern.sub(lambda _: current.group(0), earlier_text, count=1))
EOF

if [[ ! -f $root/build/build.ninja ]]; then
  cmake -S "$src" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS="-DSTORIOLA_BASELINE_COMMIT=\\\"$commit\\\"" >"$root/configure.log" \
    || { cat "$root/configure.log" >&2; exit 1; }
fi
cmake --build "$root/build" --parallel "$jobs" --target "$@" >"$root/build.log" 2>&1 \
  || { tail -60 "$root/build.log" >&2; exit 1; }
for benchmark in "$@"; do
  found=$(find "$root/build" -name "$benchmark" -type f -perm -u+x | head -1)
  [[ -n $found ]] || { echo "$benchmark was not built" >&2; exit 1; }
  paths+=("$found")
done
echo "${paths[0]}"
