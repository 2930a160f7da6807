#!/usr/bin/env bash
# bash tools/setup.sh run   installs what is missing, builds, and starts the game
# bash tools/setup.sh test  installs what is missing, builds, and runs every test
set -euo pipefail
mode=${1:-test}
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
build=${QUENLITH_BUILD_DIR:-build}
# Ninja (for a new build folder): it compiles a library's users while the library still links,
# where make keeps both cores waiting for the last units of each library.
export CMAKE_GENERATOR=${CMAKE_GENERATOR:-Ninja}
# clang for a new folder: it compiles this code about a fifth faster than GCC, and the test code
# (at -O0, see tests/CMakeLists.txt) in half the time. A folder keeps the compiler it was made with.
export CC=${CC:-clang} CXX=${CXX:-clang++}
# Unity batches (several sources to a unit: the shared headers parsed once), so that a first start
# plays within minutes and CI fits two cores. A developer's own folder defaults to file by file,
# which rebuilds less after a change.
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DQUENLITH_UNITY=ON ${QUENLITH_CMAKE_ARGS:-} >/dev/null
case "$mode" in
  test)
    cmake --build "$build" -j"$(nproc)"
    bash tools/checks/check-layers.sh
    bash tools/checks/check-namespaces.sh
    bash tools/checks/check-wide-copies.sh
    bash tools/checks/check-xml-entry.sh
    perl tools/checks/check-local-names.pl "$build"
    ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
    ;;
  run)
    # Only the game and its content: the tests and benchmarks are not needed to play.
    cmake --build "$build" -j"$(nproc)" --target quenlith demo_content
    cd "$build/content"
    exec ../quenlith
    ;;
  *) echo "usage: $0 run|test" >&2; exit 2 ;;
esac
