#!/usr/bin/env bash
# Memory of the game in a window (x11) over the whole demo campaign, from the first start to the
# credits: the moves of the headless campaign run (tests/demo-campaign, CampaignRun's whole play),
# which writes them as a route (tests/support/RouteRecorder.h), played by real pointer and key
# events into the real program (x_drive play).
#   bash tools/measure/campaign-memory.sh [build dir] [pace, default 1.0]
# The pace stretches each of the run's frames of 0.05 s. The play keeps step with the game however
# slowly it draws: each step's input is read in a frame of its own before the next is sent (the game
# counts its frames into a shared file, QUENLITH_FRAME_FILE), each screen the headless run reached
# is awaited in the game's log and given a moment to fade in. Needs the targets quenlith,
# demo_content and test_demo-campaign built.
# Prints VmRSS and the peak so far (VmHWM) in MB at the title, at the start of every chapter, after
# every puzzle and on the credits, then VmHWM at the end and whether the campaign was finished (the
# last mark is the credits; "the play lost its way" when a screen never came). XVFB_DISPLAY=:N
# plays on that display (display.sh). Screenshots of each mark go to $CAMPAIGN_MEMORY_SHOTS if set (name NNN.ppm, in the order of
# the marks). CAMPAIGN_ROUTE=FILE plays a route written before; CAMPAIGN_START_WAIT (seconds,
# default 10) is added to the route's first wait, while the program starts. CAMPAIGN_MEMORY_LOG=FILE keeps the game's own memory lines (every
# two seconds: textures, their bytes, pages, the heap; QUENLITH_MEMORY_REPORT); with
# QUENLITH_PICTURE_LIST=1 as well, they name the pictures that came to the card and went.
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

# Every puzzle draws its lay-out from the same seed as it opens, in the headless run and in the
# window alike: the moves solve the lay-out they were written for.
export QUENLITH_PUZZLE_SEED=${QUENLITH_PUZZLE_SEED:-1}

# The route: the headless run's moves and marks ($CAMPAIGN_ROUTE: one written before, kept).
if [ -n "${CAMPAIGN_ROUTE:-}" ]; then
    cp "$CAMPAIGN_ROUTE" "$tool/route"
else
    QUENLITH_ROUTE_OUT="$tool/route" "$build/tests/test_demo-campaign" \
        --gtest_filter='CampaignRun.FromTheFirstStartToTheCreditsAndBackToTheMainMenu' >"$tool/headless.log" 2>&1 ||
        { echo "the headless campaign run failed: its route may not reach the credits"; tail -20 "$tool/headless.log"; }
fi
awk '/^wait/ { frames += $2 } END { printf "route: %d frames, %.0f s at pace 1\n", frames, frames * 0.05 }' "$tool/route"

# The content folder with every entry linked, so that the run writes nothing into the build.
mkdir -p "$tool/content" "$tool/home"
for entry in "$build/content"/*; do
    [ "$(basename "$entry")" = Game.log ] || ln -s "$entry" "$tool/content/"
done
export HOME="$tool/home" XDG_DATA_HOME="$tool/home/data" XDG_CONFIG_HOME="$tool/home/config"
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
# The game counts its frames there; the play gives each step's input a frame of its own by it.
export QUENLITH_FRAME_FILE="$tool/frames"

play='
  set -euo pipefail
  tool=$1; game=$2; pace=$3
  cd "$tool/content"
  QUENLITH_MEMORY_REPORT=1 "$game" 2>"$tool/game.err" & pid=$!
  for i in $(seq 100); do "$tool/x_drive" move Quenlith 0 0 2>/dev/null && break; sleep 0.2; done
  sleep "${CAMPAIGN_START_WAIT:-10}" # a window program loads more slowly than the headless run
  "$tool/x_drive" play Quenlith "$tool/route" "$pace" "$pid" "$tool/game.err" ${CAMPAIGN_MEMORY_SHOTS:+"$CAMPAIGN_MEMORY_SHOTS"} ||
      echo "the play lost its way: the figures after that are of another walk"
  awk "/^VmHWM/ { printf \"end: peak (VmHWM) %.1f MB\n\", \$2 / 1024 }" /proc/$pid/status
  kill "$pid"; wait "$pid" || true
  if [ -n "${CAMPAIGN_MEMORY_LOG:-}" ]; then cp "$tool/game.err" "$CAMPAIGN_MEMORY_LOG"; fi
'
on_display "$play" "$tool" "$build/quenlith" "$pace"
