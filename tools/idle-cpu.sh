#!/usr/bin/env bash
# Processor use of the game in a window under Xvfb: focused on its first screen, then with the
# keyboard focus taken away (the pause screen), then focused again.
#   bash tools/idle-cpu.sh [build dir] [seconds per phase]
# Prints one line per phase: percent of one core over the phase, all threads counted.
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
seconds=${2:-10}
tool=$(mktemp -d)
trap 'rm -rf "$tool"' EXIT
cc -O1 -o "$tool/x_focus" "$(dirname "$0")/x_focus.c" -lX11
export HOME="$tool/home" XDG_DATA_HOME="$tool/home/data" XDG_CONFIG_HOME="$tool/home/config"
mkdir -p "$HOME"
exec xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  set -euo pipefail
  tool=$1; build=$2; seconds=$3
  ticks() { awk "{print \$14 + \$15}" /proc/$1/stat; }
  phase() { # name pid seconds
    local a b; a=$(ticks $2); sleep $3; b=$(ticks $2)
    echo "$1: $(( (b - a) * 100 / $(getconf CLK_TCK) / $3 ))% of a core"
  }
  cd "$build/content"
  ../quenlith & game=$!
  sleep 6
  "$tool/x_focus" to Quenlith || true
  sleep 1
  phase focused $game $seconds
  "$tool/x_focus" away $((seconds + 4)) & away=$!
  sleep 2
  phase unfocused $game $seconds
  wait $away
  "$tool/x_focus" to Quenlith
  sleep 2
  phase refocused $game $seconds
  kill $game; wait $game || true
' _ "$tool" "$build" "$seconds"
