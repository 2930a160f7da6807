#!/usr/bin/env bash
# Memory of the game in a window (x11) over a walk a player makes: the title (after the name
# editor), the bonus wallpapers paged through, the opening cut scene skipped into the professor's
# room, the safe's close-up puzzle, the ship map, and back to the title through the in-game menu.
#   bash tools/measure/memory-walk.sh [build dir] [seconds per wait, default 1.0 = an unloaded machine]
# Prints VmRSS and the peak so far (VmHWM) in MB after each stage, from /proc/<pid>/status. Uses
# the display in DISPLAY when set (it must be 1024 x 768, the game's size, as the clicks are game
# pixels), else XVFB_DISPLAY or a virtual one (display.sh). Screenshots of each stage go to $MEMORY_WALK_SHOTS if set.
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
pace=${2:-1.0}
tool=$(mktemp -d)
here=$(cd "$(dirname "$0")" && pwd)
. "$here/display.sh"
cleanup() {
    stop_display
    rm -rf "$tool"
}
trap cleanup EXIT
cc -O1 -o "$tool/x_drive" "$here/x_drive.c" -lX11 -ldl
# The content folder with every entry linked, so that the walk writes nothing into the build.
mkdir -p "$tool/content" "$tool/home"
for entry in "$build/content"/*; do
    [ "$(basename "$entry")" = Game.log ] || ln -s "$entry" "$tool/content/"
done
export HOME="$tool/home" XDG_DATA_HOME="$tool/home/data" XDG_CONFIG_HOME="$tool/home/config"
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
walk='
  set -euo pipefail
  tool=$1; game=$2; TOOL=$1 PACE=$3
  . "$4/walk.sh"
  stage() {
    kill -0 "$pid" 2>/dev/null || { echo "$1: the game has stopped"; exit 1; }
    awk -v stage="$1" "/^VmRSS/ { rss = \$2 } /^VmHWM/ { hwm = \$2 }
      END { printf \"%-12s rss %6.1f MB  peak %6.1f MB\n\", stage, rss / 1024, hwm / 1024 }" /proc/$pid/status
    if [ -n "${MEMORY_WALK_SHOTS:-}" ]; then "$tool/x_drive" shot "$MEMORY_WALK_SHOTS/$1.ppm"; fi
  }
  cd "$tool/content"
  "$game" & pid=$!
  pause 20
  click 500 10 10                          # ends the splash pictures
  "$tool/x_drive" type Quenlith Bob
  "$tool/x_drive" key Quenlith Return      # the name editor of a first start
  pause 25
  stage title
  "$tool/x_drive" type Quenlith QUIMBEX0   # cheat mode: the map is open from the start
  pause 2
  click 512 575 12                         # Bonus
  for page in 1 2 3 4 5 6; do click 765 653 3; done
  stage bonus
  click 855 75 8                           # closes the wallpapers
  play_into_first_room
  stage room
  click 835 384 10                         # the safe
  stage puzzle
  click 778 108 6                          # closes it
  click 950 737 10                         # the map button
  stage map
  click 435 478 12                         # the room on the map: back to it
  click 70 737 8                           # the in-game menu
  click 505 504 25                         # Main menu
  stage title_again
  kill "$pid"; wait "$pid" || true
'
# A display the caller has already (DISPLAY set, XVFB_DISPLAY not) is used as it is.
if [ -n "${DISPLAY:-}" ] && [ -z "${XVFB_DISPLAY:-}" ]; then
    bash -c "$walk" _ "$tool" "$build/quenlith" "$pace" "$here"
    exit
fi
on_display "$walk" "$tool" "$build/quenlith" "$pace" "$here"
