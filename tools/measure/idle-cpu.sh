#!/usr/bin/env bash
# Processor use of the game in a window under Xvfb, on the title (a new player is named "Player"
# with the keyboard first): focused, with the keyboard focus taken away (the pause screen), focused
# again, and paused by the window's close button (the exit question, focused).
#   bash tools/measure/idle-cpu.sh [build dir] [seconds per phase]
# XVFB_DISPLAY=:13 runs on that display (an Xvfb is started there unless one answers); otherwise
# xvfb-run picks a free one. Prints one line per phase: percent of one core over the phase, all
# threads counted, and the game's frame rate at the phase's end (loop passes, frames drawn, frames
# shown, per second). Needs xdotool.
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
seconds=${2:-10}
tool=$(mktemp -d)
xvfb=
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$tool"
}
trap cleanup EXIT
cc -O1 -o "$tool/x_focus" "$(dirname "$0")/x_focus.c" -lX11
export HOME="$tool/home" XDG_DATA_HOME="$tool/home/data" XDG_CONFIG_HOME="$tool/home/config"
mkdir -p "$HOME"
measure='
  set -euo pipefail
  tool=$1; build=$2; seconds=$3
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
  kill $game; wait $game || true
'
if [ -n "${XVFB_DISPLAY:-}" ]; then
    export DISPLAY=$XVFB_DISPLAY
    if ! xdotool getmouselocation >/dev/null 2>&1; then
        Xvfb "$DISPLAY" -screen 0 1280x1024x24 >/dev/null 2>&1 & xvfb=$!
        sleep 2
    fi
    bash -c "$measure" _ "$tool" "$build" "$seconds"
else
    xvfb-run -a -s "-screen 0 1280x1024x24" bash -c "$measure" _ "$tool" "$build" "$seconds"
fi
