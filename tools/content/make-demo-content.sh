#!/usr/bin/env bash
# Completes the demo content folder the game runs from (the placeholder pictures are already there,
# made by the build): the committed content/ files, the fonts made from DejaVu, "gamedata.bin"
# from tools/content/demo/gamedata.xml with the chapters' scenes of tools/content/demo/campaign/, the sounds listed in tools/content/demo/Tones.csv as OGG tones, and a
# minimal scene for every chapter-map room of tools/content/demo/Rooms.csv that content/ does not hold.
#   bash tools/content/make-demo-content.sh <build folder> <content folder>
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$1
out=$2
stamp="$out/.made"
inputs=(content tools/content/demo tools/content/make_demo_fonts.sh tools/content/make_demo_rooms.sh tools/content/make_demo_chapters.sh "$build/tools/make_font"
        "$build/tools/gamedata_writer" "$build/tools/make_tones" "$build/tools/make_placeholder_art")
# The stamp holds the inputs' listing (path, time, size) as it was before the last copy: a renamed,
# added or removed file changes it as an edit does, and a file edited while copying is redone next.
listing=$(find "${inputs[@]}" -printf '%p %T@ %s\n' | sort)
if [ -f "$stamp" ] && [ "$listing" = "$(cat "$stamp")" ]; then
  exit 0
fi
mkdir -p "$out"
cp -r content/. "$out/"
bash tools/content/make_demo_fonts.sh "$build/tools/make_font" "$out" >/dev/null
"$build/tools/make_tones" tools/content/demo/Tones.csv "$out" >/dev/null
bash tools/content/make_demo_rooms.sh "$build/tools/make_placeholder_art" "$build/placeholder_font/Placeholder.bin" "$out"
# The chapters' scripted scenes over the minimal rooms, and their entries in the game data.
bash tools/content/make_demo_chapters.sh "$build/tools/make_placeholder_art" "$build/placeholder_font/Placeholder.bin" "$out" "$build/gamedata.xml"
"$build/tools/gamedata_writer" "$build/gamedata.xml" "$out/gamedata.bin"
printf '%s\n' "$listing" > "$stamp"
