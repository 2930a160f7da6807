#!/usr/bin/env bash
# Runs every reader's libFuzzer program for a short fixed time on its seed corpus, then the game
# fuzz programs (a plain driver: seeds, then random changes of them) for a short time each; all
# from the sanitizer build, built first if needed. Fails on any crash, leak or timeout. Needs the
# demo content of the main build for the seeds.
#   bash tools/fuzz-smoke.sh [seconds per reader] [seconds per game program]   (default 10 and 10)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-10}
game_seconds=${2:-10}
content=${QUENLITH_BUILD_DIR:-build}/content
dir=${QUENLITH_SANITIZE_DIR:-build-sanitize}
bash tools/sanitize-build.sh fuzz fuzz_game
bash tools/make-fuzz-seeds.sh "$content" "$dir/fuzz-seeds"
# The fuzz_game_* programs start the game over a copy of the demo content.
export QUENLITH_FUZZ_CONTENT=$(realpath -m "$content")
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/.ci/lsan.supp}
# One reader on its seeds for the given time; prints its figure, or its log's tail on a failure.
fuzz_reader() {
  local program=$1 name corpus
  name=$(basename "$program")
  corpus=$(mktemp -d)
  cp "$dir/fuzz-seeds/$name"/* "$corpus"/ 2>/dev/null || true
  # -timeout: one input taking longer is a hang; -rss_limit_mb: a runaway allocation.
  if ! "$program" "$corpus" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
       -artifact_prefix="$dir/$name-" -print_final_stats=1 2>"$dir/$name.log"; then
    tail -n 40 "$dir/$name.log"
    echo "fuzz target $name failed (log: $dir/$name.log)" >&2
    rm -rf "$corpus"
    return 1
  fi
  echo "fuzzed $name for ${seconds}s: $(grep -oE 'number_of_executed_units: *[0-9]+' "$dir/$name.log" || true)"
  rm -rf "$corpus"
}
# One game program over the plain driver for the given time.
fuzz_game() {
  local program=$1 name
  name=$(basename "$program")
  if ! "$program" "$dir/fuzz-seeds/$name" -seconds="$game_seconds" -timeout=10 \
       -artifact_prefix="$dir/$name-" >"$dir/$name.log" 2>&1; then
    tail -n 40 "$dir/$name.log"
    echo "fuzz program $name failed (log: $dir/$name.log)" >&2
    return 1
  fi
  echo "fuzzed $name (plain driver) for ${game_seconds}s: $(grep -E '^fuzz: ' "$dir/$name.log" || true)"
}
# The programs run side by side, one to a core: each keeps its time, and the smoke takes a fraction.
failed=0
for program in "$dir"/fuzz/fuzz_*; do
  [ -x "$program" ] || continue
  while [ "$(jobs -rp | wc -l)" -ge "$(nproc)" ]; do wait -n || failed=1; done
  case "$(basename "$program")" in
    fuzz_game_*) fuzz_game "$program" & ;;
    *) fuzz_reader "$program" & ;;
  esac
done
while [ "$(jobs -rp | wc -l)" -gt 0 ]; do wait -n || failed=1; done
exit "$failed"
