#!/usr/bin/env bash
# Configures and builds into build/ (the viewer lands in build/bin/).
# With target names, builds only those targets and what they depend on;
# without, builds everything (tests and fuzz replays included).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
targets=()
for target in "$@"; do targets+=(--target "$target"); done
cmake --build "$root/build" -j"$(nproc)" "${targets[@]}"
