#!/usr/bin/env bash
# Processor use of the game in a window under Xvfb, on the title (a new player is named "Player"
# with the keyboard first): focused, with the keyboard focus taken away (the pause screen), focused
# again, and paused by the window's close button (the exit question, focused); then in the first
# room (the opening cut scene and greeting clicked through), focused and with the focus taken away.
#   bash tools/measure/idle-cpu.sh [build dir] [seconds per phase]
# XVFB_DISPLAY=:13 runs on that display (display.sh); otherwise an Xvfb of its own (display.sh).
# Prints one line per phase: percent of one core over the phase, all threads counted, and the
# game's frame rate at the phase's end (loop passes, frames drawn, frames shown, per second). A
# screenshot of the room goes to $IDLE_CPU_SHOTS/room.ppm if set. Needs xdotool.
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
seconds=${2:-10}
tool=$(mktemp -d)
here=$(cd "$(dirname "$0")" && pwd)
. "$here/display.sh"
cleanup() {
    stop_display
    rm -rf "$tool"
}
trap cleanup EXIT
cc -O1 -o "$tool/x_focus" "$here/x_focus.c" -lX11
cc -O1 -o "$tool/x_drive" "$here/x_drive.c" -lX11 -ldl
export HOME="$tool/home" XDG_DATA_HOME="$tool/home/data" XDG_CONFIG_HOME="$tool/home/config"
mkdir -p "$HOME"
measure='
  set -euo pipefail
  tool=$1; build=$2; seconds=$3; TOOL=$1
  . "$4/walk.sh"
  ticks() { awk "{print \$14 + \$15}" /proc/$1/stat; }
  phase() { # name pid seconds
    local a b; a=$(ticks $2); sleep $3; b=$(ticks $2)
    echo "$1: $(( (b - a) * 100 / $(getconf CLK_TCK) / $3 ))% of a core;" \
         "$(grep "^frame rate:" "$tool/game.err" | tail -1)"
  }
  cd "$build/content"
  QUENLITH_FRAME_RATE=1 ../quenlith 2>"$tool/game.err" & game=$!
  sleep 12
  "$tool/x_focus" to Quenlith || true
  sleep 1
  # A first start asks for the player'"'"'s name over the title.
  xdotool type --delay 100 Player
  xdotool key Return
  sleep 3
  phase "title, focused" $game $seconds
  "$tool/x_focus" away $((seconds + 4)) & away=$!
  sleep 2
  phase "title, unfocused (pause screen)" $game $seconds
  wait $away
  "$tool/x_focus" to Quenlith
  sleep 2
  phase "title, focused again" $game $seconds
  "$tool/x_focus" close Quenlith
  sleep 2
  phase "title, paused by the exit question" $game $seconds
  click 599 440 3                          # "No"
  play_into_first_room
  if [ -n "${IDLE_CPU_SHOTS:-}" ]; then "$tool/x_drive" shot "$IDLE_CPU_SHOTS/room.ppm"; fi
  phase "room, focused" $game $seconds
  "$tool/x_focus" away $((seconds + 4)) & away=$!
  sleep 2
  phase "room, unfocused (pause screen)" $game $seconds
  wait $away
  kill $game; wait $game || true
'
on_display "$measure" "$tool" "$build" "$seconds" "$here"
