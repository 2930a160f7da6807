#!/usr/bin/env bash
# Makes every bitmap font the program names, from the DejaVu faces of Debian's fonts-dejavu-core,
# into <content>/fonts/ (default: content/). Needs the make_font tool built first:
#   cmake --build build --target make_font && bash tools/content/make_demo_fonts.sh build/tools/make_font
set -euo pipefail
maker=${1:-build/tools/make_font}
out=${2:-content}
dejavu=/usr/share/fonts/truetype/dejavu
# Latin-1 plus the typographic quotes, dashes and the ellipsis that dialog texts use.
chars=32-126,160-255,8211-8212,8216-8217,8220-8221,8230

make() { # name face size [extra make_font options]
    local name=$1 face=$2 size=$3
    shift 3
    "$maker" --out "$out/fonts/$name.bin" --ttf "$dejavu/$face.ttf" --size "$size" --chars "$chars" \
             --page-size 512 --kerning file "$@"
}

make gold                    DejaVuSerif-Bold        26 --color FFD86A
make PSLetter                DejaVuSerif-Italic      20
make ButtonFont              DejaVuSans-Bold         22
make Kapitolina              DejaVuSerif             20
make chapter_name            DejaVuSerif-Bold        40 --color F2E2B0
make PPminigame1             DejaVuSans-Bold         24
make PPminigame2             DejaVuSans              20
make PPminigame3             DejaVuSans              16
make TopComment              DejaVuSerif-Italic      22
make Korvane_Menu_Font       DejaVuSerif-Bold        30
make Korvane_Menu_Font_Glow  DejaVuSerif-Bold        30 --color FFF0A0
make SRLetter                DejaVuSerif-Bold        20
make pellmor                 DejaVuSerif             18
make FontHO                  DejaVuSans-Bold         18
make JournalText             DejaVuSerif-Italic      17
make JournalLabel            DejaVuSerif-Bold        16
make DialogText              DejaVuSans              18
make debug_info              DejaVuSansMono          14
make InventoryLabel          DejaVuSans-Bold         14
make HintLabel               DejaVuSans-Bold         16
make fcps_letter             DejaVuSerif-Italic      18
make MenuLabel               DejaVuSans-Bold         20
make MapLabel                DejaVuSans-Bold         16
make Character               DejaVuSerif-Bold        20
