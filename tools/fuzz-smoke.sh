#!/usr/bin/env bash
# Builds the reader fuzz targets with clang and runs each for a short fixed time on its seed corpus;
# then the game fuzz programs of the sanitizer build (GCC, a plain driver: seeds, then random
# changes of them) for a short time each. Fails on any crash, leak or timeout. Needs the demo
# content of the main build for the seeds.
#   bash tools/fuzz-smoke.sh [seconds per reader] [seconds per game program]   (default 10 and 10)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-10}
game_seconds=${2:-10}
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
# The game programs link the whole game: the sanitizer build (.ci/run makes it first) has it
# compiled already, where a clang build would compile it once more.
sanitizedir=${QUENLITH_SANITIZE_DIR:-build-sanitize}
if [ ! -f "$sanitizedir/CMakeCache.txt" ]; then
  cmake -S . -B "$sanitizedir" -DCMAKE_BUILD_TYPE=Debug -DQUENLITH_SANITIZE=ON -DQUENLITH_BENCHMARKS=OFF \
    ${QUENLITH_CMAKE_ARGS:-} >/dev/null
fi
cmake --build "$sanitizedir" -j"$(nproc)" --target fuzz_game
for program in "$sanitizedir"/fuzz/fuzz_game_*; do
  name=$(basename "$program")
  echo "fuzzing $name (plain driver) for ${game_seconds}s"
  if ! "$program" "$fuzzdir/fuzz-seeds/$name" -seconds="$game_seconds" -timeout=10 \
       -artifact_prefix="$sanitizedir/$name-" >"$sanitizedir/$name.log" 2>&1; then
    tail -n 40 "$sanitizedir/$name.log"
    echo "fuzz program $name failed (log: $sanitizedir/$name.log)" >&2
    exit 1
  fi
  grep -E "^fuzz: " "$sanitizedir/$name.log" || true
done
