#!/usr/bin/env bash
# Completes the demo content folder the game runs from (the placeholder pictures are already there,
# made by the build): the committed content/ files, the fonts made from DejaVu, and "gamedata.bin"
# from tools/demo/gamedata.xml.
#   bash tools/make-demo-content.sh <build folder> <content folder>
set -euo pipefail
cd "$(dirname "$0")/.."
build=$1
out=$2
stamp="$out/.made"
inputs=(content tools/demo tools/make_demo_fonts.sh "$build/tools/make_font" "$build/tools/gamedata_writer")
if [ -f "$stamp" ] && [ -z "$(find "${inputs[@]}" -newer "$stamp" -print -quit)" ]; then
  exit 0
fi
mkdir -p "$out"
cp -r content/. "$out/"
bash tools/make_demo_fonts.sh "$build/tools/make_font" "$out" >/dev/null
"$build/tools/gamedata_writer" tools/demo/gamedata.xml "$out/gamedata.bin"
touch "$stamp"
