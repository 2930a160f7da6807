#!/usr/bin/env bash
# bash tools/setup.sh run   installs what is missing, builds, and starts the game
# bash tools/setup.sh test  installs what is missing, builds, and runs every test
set -euo pipefail
mode=${1:-test}
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
build=${QUENLITH_BUILD_DIR:-build}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release ${QUENLITH_CMAKE_ARGS:-} >/dev/null
cmake --build "$build" -j"$(nproc)"
case "$mode" in
  test)
    bash tools/check-platform.sh
    ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
    ;;
  run)
    cd "$build/content"
    exec ../quenlith
    ;;
  *) echo "usage: $0 run|test" >&2; exit 2 ;;
esac
