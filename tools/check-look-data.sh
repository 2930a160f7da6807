#!/usr/bin/env bash
# Look data files stay light: each includes only the look header and the texture table.
#   tools/check-look-data.sh [DIR ...]         check the includes (default anims/looks)
#   tools/check-look-data.sh --measure [CXX]   also time compiling each data file, each family
#                                              header (glue) and all of them at -O3
set -euo pipefail
cd "$(dirname "$0")/.."
measure=0
if [ "${1:-}" = "--measure" ]; then
  measure=1
  shift
  cxx=${1:-c++}
  [ $# -gt 0 ] && shift
fi
dirs=("$@")
[ ${#dirs[@]} -eq 0 ] && dirs=(anims/looks)

bad=$(grep -rnE '^\s*#\s*include' --include='*.h' --include='*.cpp' "${dirs[@]}" |
      grep -vE '#\s*include\s*"anims/registry/(Look|TextureTable)\.h"' || true)
if [ -n "$bad" ]; then
  echo "look data files may include only anims/registry/Look.h and anims/registry/TextureTable.h:" >&2
  echo "$bad" >&2
  exit 1
fi
[ $measure -eq 0 ] && exit 0

flags=(-std=c++20 -O3 -I. -c -o /dev/null -x c++)
seconds() { # CPU seconds of one compile of the file
  local t
  /usr/bin/time -f '%U %S' "$cxx" "${flags[@]}" "$1" 2>&1 >/dev/null | tail -1 | awk '{printf "%.2f", $1+$2}'
}
total=0
echo "data files (-O3, CPU seconds):"
for f in $(find "${dirs[@]}" -name '*.h' | sort); do
  t=$(seconds "$f")
  echo "  $f $t"
done
echo "family headers with their glue:"
for f in $(ls anims/layouts/*.h | sort); do
  t=$(seconds "$f")
  echo "  $f $t"
done
all=$(mktemp --suffix=.cpp)
for f in $(ls anims/layouts/*.h | sort); do echo "#include \"$f\""; done > "$all"
echo "all generated classes in one unit: $(seconds "$all")"
rm -f "$all"
