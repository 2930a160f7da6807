#!/usr/bin/env bash
# Makes a minimal playable scene for every room of tools/content/demo/Rooms.csv that content/ does not
# already hold: the scene file with one background layer, an object-data file without objects, a
# sheet list holding the background, and the background picture (named after the room) drawn by make_placeholder_art.
#   bash tools/content/make_demo_rooms.sh <make_placeholder_art> <placeholder font> <content folder>
set -euo pipefail
cd "$(dirname "$0")/../.."
maker=$1
font=$2
out=$3
manifest=$(mktemp)
trap 'rm -f "$manifest"' EXIT
echo "# Backgrounds of the made rooms (path,width,height,rectangle,origin,hitmode)." > "$manifest"

scene_file() { # key picture
    cat <<XML
<document>
  <scene name="$1">
    <layers>
      <layer name="background" layer="0" posX="0" posY="0" opacity="0" fillOpacity="100" layerwidth="1024" layerheight="768" filename="$2"/>
    </layers>
  </scene>
</document>
XML
}

while IFS=, read -r location chapter; do
    case "$location" in ''|'#'*) continue ;; esac
    key="${location}_${chapter}"
    [ -d "content/Scenes/$key" ] && continue
    folder="$out/Scenes/$key"
    mkdir -p "$folder"
    scene_file "$key" "$location.png" > "$folder/${key}_1.xml"
    printf '<document>\n  <objects/>\n  <ShopperCards/>\n</document>\n' > "$folder/${key}_1(data).xml"
    # The background is a sheet of its own, so the scene loader looks for no cut log.
    printf '<sheets>\n  <sheet FileName="%s.png" SheetName="%s.png" Group="0" Height="768" Width="1024" X="0" Y="0"/>\n</sheets>\n' \
        "$location" "$location" > "$folder/sheetData.xml"
    echo "Scenes/$key/$location.png,1024,768,sized,chosen,1" >> "$manifest"
done < tools/content/demo/Rooms.csv

"$maker" --manifest "$manifest" --font "$font" --out "$out" >/dev/null
