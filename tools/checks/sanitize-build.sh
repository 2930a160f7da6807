#!/usr/bin/env bash
# Builds targets of the sanitizer build (build-sanitize/: clang, AddressSanitizer and UBSan, unity
# batches), configuring it first if needed:
#   bash tools/checks/sanitize-build.sh test_programs fuzz fuzz_game
# clang, as it compiles this build about twice as fast as GCC and brings libFuzzer, so that the
# readers' fuzz programs are built here too rather than in a build of their own.
set -euo pipefail
cd "$(dirname "$0")/../.."
dir=${QUENLITH_SANITIZE_DIR:-build-sanitize}
export CMAKE_GENERATOR=${CMAKE_GENERATOR:-Ninja}
if [ -f "$dir/CMakeCache.txt" ] && ! grep -q '^CMAKE_CXX_COMPILER:.*clang' "$dir/CMakeCache.txt"; then
  echo "$dir was configured with another compiler than clang: remove it and run again" >&2
  exit 2
fi
CC=clang CXX=clang++ cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Debug -DQUENLITH_SANITIZE=ON \
  -DQUENLITH_BENCHMARKS=OFF -DQUENLITH_UNITY=ON ${QUENLITH_CMAKE_ARGS:-} >/dev/null
cmake --build "$dir" -j"$(nproc)" --target "$@"
