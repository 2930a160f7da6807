#!/usr/bin/env bash
# Look data files stay light: each includes only the look header, the texture table and other look
# data files (which this check holds to the same rule).
#   tools/checks/check-look-data.sh [DIR ...]         check the includes (default anims/looks)
#   tools/checks/check-look-data.sh --measure [CXX]   also time compiling each data file, each family
#                                              header (glue), all of them and the catalogue's
#                                              units at -O3
set -euo pipefail
cd "$(dirname "$0")/../.."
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
      grep -vE '#\s*include\s*"anims/(registry/(Look|TextureTable)|looks/[A-Za-z0-9_]+)\.h"' || true)
if [ -n "$bad" ]; then
  echo "look data files may include only anims/registry/Look.h, anims/registry/TextureTable.h and anims/looks/*.h:" >&2
  echo "$bad" >&2
  exit 1
fi
[ $measure -eq 0 ] && exit 0

flags=(-std=c++20 -O3 -I. -c -o /dev/null -x c++)
seconds() { # CPU seconds of one compile of the file, the least of three runs
  local best=999 t
  for _ in 1 2 3; do
    t=$( { /usr/bin/time -f '%U %S' "$cxx" "${flags[@]}" "$1" >/dev/null; } 2>&1 | tail -1 | awk '{print $1+$2}')
    best=$(echo "$t $best" | awk '{print ($1<$2)?$1:$2}')
  done
  printf '%.2f' "$best"
}
echo "data files (-O3, CPU seconds):"
for f in $(find "${dirs[@]}" -name '*.h' | sort); do
  t=$(seconds "$f")
  echo "  $f $t"
done
echo "family headers with their glue:"
for f in $(ls anims/controls/*.h families/layouts/*.h | sort); do
  t=$(seconds "$f")
  echo "  $f $t"
done
all=$(mktemp --suffix=.cpp)
for f in $(ls anims/controls/*.h families/layouts/*.h | sort); do echo "#include \"$f\""; done > "$all"
echo "all generated classes in one unit: $(seconds "$all")"
echo "the catalogue and its parts (each family's entries, compiled with its registration):"
for f in $(grep -rl --include='*.cpp' 'CatalogueParts::' anims families catalogue | sort); do
  echo "  $f $(seconds "$f")"
done
rm -f "$all"

# A data file of 400 rows and a glue file of 40 classes over them, as the families will have.
tmp=$(mktemp -d)
data=$tmp/SyntheticLooks.h
{
  echo '#pragma once'
  echo '#include "anims/registry/Look.h"'
  echo '#include "anims/registry/TextureTable.h"'
  echo 'namespace Anims {'
  echo 'inline constexpr float kSynthKeys[] = {0, 0, 0.25f, 1, 0.5f, 0.5f, 1, 0};'
  for c in $(seq 0 39); do
    echo "inline constexpr LookRow kSynth${c}Rows[] = {"
    for r in $(seq 0 9); do
      case $((r % 4)) in
        0) echo "  SpriteRow(TextureId(($c * 10 + $r) % 900)).At($r, $c).Size(64, 32).Layer($r).Track(StaticTrack()),";;
        1) echo "  SpriteRow(TextureId::cursor).Named(L\"Part$r\").At(-$r, 2).Size(30, 40).Alpha(0).Track(AlphaKeys(kSynthKeys)),";;
        2) echo "  LabelRow(\"fonts/ButtonFont.bin\").Text(L\"Text Label\").Box(90, 27).Align(2, 2).At(0, $r).Track(FormTrack(In(0.1f, 0.2f), Out(0.6f, 0.7f))),";;
        3) echo "  SpriteRow(TextureId::empty).At($r, $r).Size(10, 10).InMap().Named(L\"Map$r\").Track(FormTrack(MoveTo(4, 5).Over(0, 1))),";;
      esac
    done
    echo "};"
    echo "inline constexpr Look kSynth${c}Look = MakeLook(kSynth${c}Rows, Timeline(2, 0, kPlays));"
  done
  echo '}'
} > "$data"
glue=$tmp/SyntheticGlue.cpp
{
  echo "#include \"$data\""
  echo '#include "anims/registry/Generated.h"'
  echo '#include "core2/Animation.h"'
  echo 'namespace Anims {'
  echo '#define SYNTH_CLASSES(X) \'
  for c in $(seq 0 39); do echo "  X(CSynth$c, Core::CAnimation, kSynth${c}Look) \\"; done
  echo ''
  echo 'SYNTH_CLASSES(QUENLITH_DECLARE_GENERATED)'
  echo 'const CatalogueEntry* SynthCatalogue() { static const CatalogueEntry e[] = {SYNTH_CLASSES(QUENLITH_CATALOGUE_ENTRY)}; return e; }'
  echo '}'
} > "$glue"
echo "synthetic data file, 400 rows: $(seconds "$data")"
echo "synthetic glue and catalogue, 40 classes: $(seconds "$glue")"
[ -n "${KEEP:-}" ] && echo "kept $tmp" || rm -rf "$tmp"
