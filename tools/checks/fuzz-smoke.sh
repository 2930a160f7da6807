#!/usr/bin/env bash
# Runs every reader's libFuzzer program for a short fixed time on its seed corpus, then the game
# fuzz programs (a plain driver: seeds, then random changes of them) for a short time each; all
# from the sanitizer build, built first if needed. Fails on any crash, leak or timeout: every input
# (seeds included) is timed, and one that runs past QUENLITH_FUZZ_INPUT_SECONDS (default 10) is a
# hang; a program that outlives its run by a minute and twice that (a hang its own timer misses,
# in its start or its exit) is killed and fails too. Needs the demo content of the main build for the seeds.
#   bash tools/checks/fuzz-smoke.sh [seconds per reader] [seconds per game program]   (default 10 and 10)
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-10}
game_seconds=${2:-10}
input_seconds=${QUENLITH_FUZZ_INPUT_SECONDS:-10}
content=${QUENLITH_BUILD_DIR:-build}/content
dir=${QUENLITH_SANITIZE_DIR:-build-sanitize}
bash tools/checks/sanitize-build.sh fuzz fuzz_game
# The sanitizers' options hold for the seed maker too: the puzzle-state program writes its own seeds.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/.ci/lsan.supp}
bash tools/content/make-fuzz-seeds.sh "$content" "$dir/fuzz-seeds" "$dir/fuzz/fuzz_game_puzzlestates"
# The fuzz_game_* programs start the game over a copy of the demo content.
export QUENLITH_FUZZ_CONTENT=$(realpath -m "$content")
# Runs one program (the command after its name) for its seconds with its output in
# <dir>/<name>.log; prints the log's figure (the pattern), or its tail on a failure. Past its
# seconds, a minute for its start and twice an input's limit, it is killed.
fuzz_one() {
  local name=$1 figure=$2 run_seconds=$3 status=0
  shift 3
  timeout -k 5 $((run_seconds + 60 + 2 * input_seconds)) "$@" >"$dir/$name.log" 2>&1 || status=$?
  if [ "$status" -ne 0 ]; then
    tail -n 40 "$dir/$name.log"
    if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
      echo "fuzz program $name hung past its time and was killed (log: $dir/$name.log)" >&2
    else
      echo "fuzz program $name failed (log: $dir/$name.log)" >&2
    fi
    return 1
  fi
  echo "fuzzed $name: $(grep -oE "$figure" "$dir/$name.log" | tail -n 1 || true)"
}
# A reader under libFuzzer, on a copy of its seeds (it adds what it finds to its corpus).
# -timeout: one input taking longer is a hang; -rss_limit_mb: a runaway allocation.
fuzz_reader() {
  local name corpus status=0
  name=$(basename "$1")
  corpus=$(mktemp -d)
  cp "$dir/fuzz-seeds/$name"/* "$corpus"/ 2>/dev/null || true
  fuzz_one "$name" 'number_of_executed_units: *[0-9]+' "$seconds" "$1" "$corpus" -max_total_time="$seconds" \
    -timeout="$input_seconds" -rss_limit_mb=2048 -artifact_prefix="$dir/$name-" -print_final_stats=1 || status=1
  rm -rf "$corpus"
  return $status
}
# A game program over the plain driver.
fuzz_game() {
  local name
  name=$(basename "$1")
  fuzz_one "$name" '^fuzz: .*' "$game_seconds" "$1" "$dir/fuzz-seeds/$name" -seconds="$game_seconds" \
    -timeout="$input_seconds" \
    -artifact_prefix="$dir/$name-"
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
