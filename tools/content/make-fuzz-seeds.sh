#!/usr/bin/env bash
# Small seed corpora for the fuzz targets:
#   bash tools/content/make-fuzz-seeds.sh <demo content> <out folder> [<fuzz_game_puzzlestates program>]
# Each target gets <out>/<target>/ with a few valid inputs (demo content files and hand-made ones).
set -euo pipefail
content=$1
out=$2
rm -rf "$out"
for t in gamedata savefile dialogs texttable devattributes effects fonts framedesc xmlobjects image picture jpegstrips \
         oggstream game_scenefile game_scenesheets game_savescreens game_puzzlestates; do
  mkdir -p "$out/fuzz_$t"
done
cp "$content/gamedata.bin" "$out/fuzz_gamedata/"
# The profile list: empty; one default profile (160 zero bytes) named by an empty current name.
printf '\0\0\0\0\0' > "$out/fuzz_savefile/empty"
{ printf '\1\0\0\0'; head -c 160 /dev/zero; printf '\3A\0n\0n\0'; } > "$out/fuzz_savefile/one"
cat > "$out/fuzz_dialogs/lines.xml" <<'XML'
<dialogs><line id='captain talk' speaker='captain' text='One'/><line id='CAPTAINTALK' speaker='player' text='Two' commands='POS:R'/></dialogs>
XML
cp "$content/data/ui.xml" "$out/fuzz_texttable/"
cat > "$out/fuzz_devattributes/attributes.xml" <<'XML'
<attributes><a name="one" value="1"/><b name="two" value="2"/></attributes>
XML
cp "$content"/effects/*.ptc "$out/fuzz_effects/"
find "$content/fonts" -name '*.bin' | sort | sed -n 1,3p | xargs -I{} cp {} "$out/fuzz_fonts/"
cat > "$out/fuzz_framedesc/anim.xml" <<'XML'
<anim><sequences><s><n>walk</n><f><i>f0</i><i>f1</i></f><t>100</t><mx>false</mx><my/></s></sequences><atlases><a>fuzz.xml</a></atlases>
<atlas><f FileName="f0" SheetName="plate.png" Group="0" Height="20" Width="30" X="0" Y="0"/></atlas></anim>
XML
cat > "$out/fuzz_xmlobjects/scene.xml" <<'XML'
<scene name="Deck_1"><layers><layer name="door" layer="3" posX="10.5" posY="-2" opacity="0" fillOpacity="100" layerwidth="64" layerheight="32px" filename="room\door.png"/></layers></scene>
XML
cat > "$out/fuzz_xmlobjects/sheet.xml" <<'XML'
<f FileName="f0" SheetName="plate.png" Group="0" Height="20" Width="30" X="0" Y="0"/>
XML
find "$content/images" -name '*.png' -size -4k | sort | sed -n 1,3p | xargs -I{} cp {} "$out/fuzz_image/"
# Pictures cut short after and inside each chunk (an ancillary chunk, then the end of the file,
# once held libpng in a loop), for the decoder and for the game's loading of a picture file.
perl "$(dirname "$0")/make-cut-pngs.pl" "$out/fuzz_image"
# The smallest demo JPEG made hollow (its frame claiming 8192 x 8192 over a few hundred bytes) and
# cut short at 3,000 bytes: refused from the header, and left out at libjpeg's first warning.
smallest_jpeg=$(find "$content" -name '*.jpg' -printf '%s %p\n' | sort -n | sed -n 1p | cut -d' ' -f2-)
if [ -n "$smallest_jpeg" ]; then
  perl "$(dirname "$0")/make-hollow-jpeg.pl" "$smallest_jpeg" "$out/fuzz_image/hollow.jpg"
  head -c 3000 "$smallest_jpeg" > "$out/fuzz_image/cut-3000.jpg"
fi
cp "$out/fuzz_image"/* "$out/fuzz_picture/"
# The strip path of a large JPEG: the smallest demo JPEGs, each after a byte that picks the strip
# height (7 rows, then 64), and the first cut short in its scan.
n=0
while IFS= read -r jpeg; do
  n=$((n + 1))
  { printf '\6'; cat "$jpeg"; } > "$out/fuzz_jpegstrips/strips7-$n.jpg"
  { printf '\77'; cat "$jpeg"; } > "$out/fuzz_jpegstrips/strips64-$n.jpg"
done < <(find "$content" -name '*.jpg' -printf '%s %p\n' | sort -n | sed -n 1,2p | cut -d' ' -f2-)
first="$out/fuzz_jpegstrips/strips7-1.jpg"
if [ -f "$first" ]; then head -c $(($(stat -c %s "$first") * 2 / 3)) "$first" > "$out/fuzz_jpegstrips/cut.jpg"; fi
if [ -f "$out/fuzz_image/hollow.jpg" ]; then
  { printf '\77'; cat "$out/fuzz_image/hollow.jpg"; } > "$out/fuzz_jpegstrips/hollow.jpg"
fi
# The game targets: an odd first byte lays the input over the demo's own file (an empty overlay
# gives that file whole); the puzzle target's first byte picks the puzzle.
# An overlay's next two bytes give where it starts: a few start inside the file with boundary numbers.
for t in game_scenefile game_scenesheets game_savescreens; do
  printf '\1' > "$out/fuzz_$t/demo"
  printf '\1\0\60\377\377\377\177' > "$out/fuzz_$t/overlay-max"
  printf '\1\1\0\0\0\0\200-1e30' > "$out/fuzz_$t/overlay-min"
done
{ printf '\0'; cat "$content/Scenes/ProfessorsRoom_0/ProfessorsRoom_0_1.xml"; } > "$out/fuzz_game_scenefile/raw"
for n in $(seq 0 20); do
  printf "\\$(printf '%03o' "$n")\1" > "$out/fuzz_game_puzzlestates/puzzle-$n"
  printf "\\$(printf '%03o' "$n")\1\0\\$(printf '%03o' $((n * 8)))\377\377\377\177" > "$out/fuzz_game_puzzlestates/overlay-$n"
done
# The sound stream reader: the first byte picks the mixer's format (bits 1-6) and the looping (bit
# 0). Demo tones, and tones of other rates and channel counts made by the demo's own tone maker
# next to the content (the refused formats among them), alone and chained two to a file.
find "$content/Sounds" -name '*.ogg' -size -8k | sort | sed -n 1,2p | while read -r tone; do
  { printf '\0'; cat "$tone"; } > "$out/fuzz_oggstream/$(basename "$tone" .ogg)"
  { printf '\1'; cat "$tone"; } > "$out/fuzz_oggstream/$(basename "$tone" .ogg)-loop"
done
make_tones=$(dirname "$content")/tools/make_tones
if [ -x "$make_tones" ]; then
  tones=$(mktemp -d)
  printf '%s\n' 'stereo48k,0.1,440,48000,2' 'six8k,0.2,300,8000,6' 'mono192k,0.02,880,192000,1' \
    'hertz1,3,1,1,1' 'channels9,0.05,440,22050,9' > "$tones/list.csv"
  "$make_tones" "$tones/list.csv" "$tones" >/dev/null
  pick=0
  for tone in "$tones"/Sounds/*.ogg; do
    name=$(basename "$tone" .ogg)
    { printf "\\$(printf '%03o' $((pick * 2 + 1)))"; cat "$tone"; } > "$out/fuzz_oggstream/$name"
    pick=$(((pick + 11) % 128))
  done
  { printf '\1'; cat "$tones/Sounds/stereo48k.ogg" "$tones/Sounds/stereo48k.ogg"; } > "$out/fuzz_oggstream/chain-same"
  { printf '\1'; cat "$tones/Sounds/stereo48k.ogg" "$tones/Sounds/six8k.ogg"; } > "$out/fuzz_oggstream/chain-mixed"
  rm -rf "$tones"
fi
# Every puzzle's level numbers at each extreme value (INT32_MIN, INT32_MAX, -1, 0, a huge count),
# written by the puzzle-state program itself: it knows the new game's image and the puzzles' order.
if [ -n "${3:-}" ] && [ -x "$3" ]; then
  QUENLITH_FUZZ_CONTENT=$(realpath -m "$content") "$3" -write_seeds="$out/fuzz_game_puzzlestates" >/dev/null
fi
