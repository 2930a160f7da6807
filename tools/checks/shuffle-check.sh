#!/usr/bin/env bash
# Runs test programs twice in one process, in a shuffled order, to catch tests that pass only in
# a fresh process or only after another test (state left behind in statics, folders or the
# current directory). Fails when any program fails; the shuffle seed is in its log.
#   bash tools/checks/shuffle-check.sh <build dir> <program or label>...
#   bash tools/checks/shuffle-check.sh build registry texturetable test_builder
set -euo pipefail
if [ "$#" -lt 2 ]; then
  echo "usage: $0 <build dir> <test program or label>..." >&2
  exit 2
fi
build=$(cd "$1" && pwd)
shift
failed=()
for name in "$@"; do
  program="$build/tests/test_${name#test_}"
  if [ ! -x "$program" ]; then
    echo "shuffle-check: no test program $program" >&2
    failed+=("$name")
    continue
  fi
  log="$build/tests/shuffle-${name#test_}.log"
  echo "shuffle-check: ${name#test_}"
  # The programs run where CTest runs them.
  if ! (cd "$build/tests" && "$program" --gtest_shuffle --gtest_repeat=2 >"$log" 2>&1); then
    grep -E "^\[  FAILED  \]|Randomizing tests' orders with a seed of" "$log" | sort -u >&2 || true
    echo "shuffle-check: ${name#test_} failed (log: $log)" >&2
    failed+=("$name")
  fi
done
if [ "${#failed[@]}" -gt 0 ]; then
  echo "shuffle-check: failed: ${failed[*]}" >&2
  exit 1
fi
echo "shuffle-check: all passed"
