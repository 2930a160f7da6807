#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a short fixed time on its seed corpus;
# fails on any crash, leak or timeout. Needs the demo content of the main build for the seeds.
#   bash tools/fuzz-smoke.sh [seconds per target]   (default 10)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-10}
content=${QUENLITH_BUILD_DIR:-build}/content
fuzzdir=build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$fuzzdir" -DCMAKE_BUILD_TYPE=Release -DQUENLITH_FUZZ=ON \
  -DQUENLITH_BENCHMARKS=OFF ${QUENLITH_CMAKE_ARGS:-} >/dev/null
cmake --build "$fuzzdir" -j"$(nproc)" --target fuzz
bash tools/make-fuzz-seeds.sh "$content" "$fuzzdir/fuzz-seeds"
# The fuzz_game_* programs start the game over a copy of the demo content.
export QUENLITH_FUZZ_CONTENT=$(realpath -m "$content")
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/.ci/lsan.supp
for program in "$fuzzdir"/fuzz/fuzz_*; do
  name=$(basename "$program")
  corpus=$(mktemp -d)
  cp "$fuzzdir/fuzz-seeds/$name"/* "$corpus"/ 2>/dev/null || true
  echo "fuzzing $name for ${seconds}s"
  # -timeout: one input taking longer is a hang; -rss_limit_mb: a runaway allocation.
  if ! "$program" "$corpus" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
       -artifact_prefix="$fuzzdir/$name-" -print_final_stats=1 2>"$fuzzdir/$name.log"; then
    tail -n 40 "$fuzzdir/$name.log"
    echo "fuzz target $name failed (log: $fuzzdir/$name.log)" >&2
    exit 1
  fi
  grep -E "stat::number_of_executed_units" "$fuzzdir/$name.log" || true
  rm -rf "$corpus"
done
