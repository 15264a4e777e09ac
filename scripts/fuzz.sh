#!/usr/bin/env bash
# Builds the fuzz harnesses of tests/fuzz as libFuzzer fuzzers (clang,
# AddressSanitizer) into build-fuzz/ and runs each for SECONDS (default 300)
# over a copy of its corpus; findings land in build-fuzz/findings/.
# Needs clang and its fuzzer runtime (Debian: clang, libclang-rt-dev).
#   scripts/fuzz.sh [SECONDS] [HARNESS...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-300}
shift || true
harnesses=("$@")
((${#harnesses[@]})) || harnesses=(rtf_reader_fuzz diagram_text_fuzz pd_file_fuzz label_markup_fuzz diagram_drawing_fuzz)
build="$root/build-fuzz"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEDUZ_FUZZ=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target "${harnesses[@]}"

corpus_of() {
  case "$1" in
    rtf_reader_fuzz) echo "$root/tests/data/rtf" ;;
    pd_file_fuzz) echo "$root/data/demo/diagrams $root/tests/data/diagram-text" ;;
    label_markup_fuzz) echo "$root/tests/data/labels" ;;
    *) echo "$build/tests/fuzz/demo-diagrams-crlf $root/tests/data/diagram-text" ;;
  esac
}

mkdir -p "$build/findings"
for name in "${harnesses[@]}"; do
  work="$build/corpus/$name"
  rm -rf "$work" && mkdir -p "$work"
  for source in $(corpus_of "$name"); do cp -r "$source/." "$work/"; done
  echo "== $name: $seconds s"
  ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=offscreen "$build/tests/$name" -max_total_time="$seconds" \
    -timeout=120 -rss_limit_mb=4096 -print_final_stats=1 -artifact_prefix="$build/findings/$name-" "$work" \
    2>&1 | grep -E "^(Done|stat::number_of_executed_units|==.*ERROR|SUMMARY)" || true
done
