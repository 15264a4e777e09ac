#!/usr/bin/env bash
# Installs what is missing, builds the benchmarks optimised into build-bench/
# (they are built only with -DVEDUZ_BUILD_BENCH=ON) and runs every benchmark
# program it finds there, build-bench/bench/*_bench, so that one added later
# runs too. Each prints its figures beside the baseline it measures in the
# same run (the bare drawing of the same lines, the query alone, a bare Qt
# program). Arguments go to every program, e.g. --benchmark_filter=screen.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-bench"
"$root/scripts/setup.sh"
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVEDUZ_BUILD_BENCH=ON "${launcher[@]}" >/dev/null
# The bench folder's targets and what they need (the memory benchmark runs the end-to-end tests).
cmake --build "$build" -j"$(nproc)" --target bench/all
failed=()
for program in "$build"/bench/*_bench; do
  [[ -f "$program" && -x "$program" ]] || continue
  name=$(basename "$program")
  echo
  echo "== $name"
  "$program" "$@" || failed+=("$name")
done
if ((${#failed[@]})); then
  echo "failed: ${failed[*]}" >&2
  exit 1
fi
