#!/usr/bin/env bash
# The game's window destroyed from outside (as `xdotool windowclose` does) right after a move, on
# every kind of screen: each of the 17 puzzles by its start text, a room, a close-up lock, the
# in-game menu, a dialog, a cut scene, the title and the name editor. Each case starts the real
# program under its own Xvfb from a seed save (the player made and the board stored once, so that
# no first shuffle differs between runs), plays one move with real X input (tools/measure/x_drive),
# destroys the window 0, 1 or 6 of the game's frames after it (or after the window was hidden and
# shown again, or, where the move is a drag, with the drag still held), then checks: the program ends with status 0 within 3 s, no crash report in the dump
# folder, and the player's record read back from the save equal to the one of a reference run (the
# same move, the animations left to settle, then a quit by SIGTERM).
#   bash tools/measure/window-gone-sweep.sh [build dir]
# SWEEP_CASES="screen:delay ..." runs those cases (delay 0, 1, 6, hide or held) once instead of the whole
# table, SWEEP_REPEATS times each (4); SWEEP_SCREENS lists the screens and ends. SWEEP_JOBS runs
# that many cases side by side (1), each on an X server of its own.
# SWEEP_WORK names a folder kept between runs (with the same SWEEP_JOBS), so that later runs
# reuse the seeds and reference saves made by earlier ones.
# Prints one row per case and the totals; ends 1 when any case crashed, hung or lost its board.
# Needs Xvfb and a C compiler.
set -uo pipefail
# The game runs on the X displays the script starts, whatever video driver the caller named.
unset SDL_VIDEODRIVER
build=$(cd "${1:-build}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
repeats=${SWEEP_REPEATS:-4}
jobs=${SWEEP_JOBS:-1}
if [ -n "${SWEEP_WORK:-}" ]; then
    work=$SWEEP_WORK
    mkdir -p "$work"
    rm -f "$work"/rows.* "$work"/problem.*
else
    work=$(mktemp -d /tmp/window-gone.XXXXXX)
    cleanup() { [ -n "${SWEEP_KEEP:-}" ] || rm -rf "$work"; }
    trap cleanup EXIT
fi

# screen|how it opens|the move (x_drive gone steps)|marks
# How it opens: "minigame START" (the developer route), "cutscene NAME", "title" (a player made),
# "editor" (no player yet), "room" (a player who has seen the first room's opening), then what the
# screen needs before its move as "then STEPS" (x_drive clicks, each given a moment).
# Marks: "fixed" where the screen starts the same without a seed (nothing drawn at random at a first
# visit: no seed run is needed, the runs start from an empty data folder); "none" where the move
# stores nothing (the seed is the reference: a case that stores anything counts as lost).
screens() {
    cat <<'EOF'
tube|minigame tubepuzzle-devdone-0|click 258 205
pipes|minigame pipespuzzle-devdone-0|click 632 390
coin row|minigame coinpuzzle-devdone-0|drag 328 270 232 394
letters|minigame raletters-devdone-0|click 130 384 click 386 384
trunk lock|minigame trunklockpuzzle-devdone-0|click 512 238 click 596 266
sliding tiles|minigame slidepuzzle-devdone-0|click 512 534
ships|minigame rushhourpuzzle-devdone-0|drag 476 264 476 404|fixed
hat|minigame hatfishing-devdone-0|click 536 204
mail rack|minigame mailsorting-devdone-0|click 344 168 click 434 168|fixed
counterfeit|minigame findthecounterfeit-devdone-0|drag 392 502 310 290
piano|minigame pianolockpuzzle-devdone-0|click 516 184
photo|minigame photopuzzle-devdone-0|drag 830 512 600 450
first-aid kit|minigame firstaidfitpuzzle-devdone-0|drag 942 326 268 504
matches|minigame matchstickpuzzle-devdone-0|drag 650 404 720 334
wine|minigame dividewine-devdone-0|click 390 500 click 576 460
radio|minigame cryptographicsequenser-devdone-0|drag 390 512 390 542
door handle|minigame doorhandle-devdone-0 screwdriver|drag 450 338 318 216
room|room|click 620 514|none
close-up lock|room then 835 384|click 512 384
in-game menu|room then 70 737|click 512 384
dialog|dialog|click 512 400
cut scene|cutscene CutScene0302|click 982 24|none
title|title|click 100 700|none
name editor|editor|key b key o key b|none
EOF
}

if [ -n "${SWEEP_SCREENS:-}" ]; then
    screens | cut -d'|' -f1
    exit 0
fi

tool=$work/tool
mkdir -p "$tool"
cc -O1 -o "$tool/x_drive" "$here/x_drive.c" -lX11 -ldl || exit 2
[ -x "$build/quenlith" ] && [ -x "$build/tools/save_board" ] || {
    echo "no game program or save_board in $build" >&2
    exit 2
}

line_of() { screens | awk -F'|' -v s="$1" '$1 == s'; }
marked() { line_of "$1" | cut -d'|' -f4 | grep -qw "$2"; } # SCREEN MARK

# The game's X servers (start_own_xvfb).
. "$here/display.sh"

# The content folder of a case: the build's, linked, with the developer attributes of its start.
content_for() { # dir how...
    local dir=$1 how=$2 arg=${3:-} held=${4:-}
    mkdir -p "$dir"
    for entry in "$build/content"/*; do ln -s "$entry" "$dir/"; done
    rm -f "$dir/devattributes.xml"
    case $how in
    minigame)
        echo "<attributes><a name=\"DevMinigame\" value=\"$arg\"/>${held:+<a name=\"DevHeldItem\" value=\"$held\"/>}</attributes>" >"$dir/devattributes.xml"
        ;;
    cutscene) echo "<attributes><a name=\"DevCutScene\" value=\"$arg\"/></attributes>" >"$dir/devattributes.xml" ;;
    esac
}

# Starts the game of run folder R on display D in the background; its pid in $game.
launch() { # R D
    local r=$1
    rm -f "$r/frames"
    (cd "$r/content" && DISPLAY=":$2" SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$r/data" QUENLITH_MEMORY_REPORT=1 \
        QUENLITH_FRAME_FILE="$r/frames" exec "$build/quenlith" 2>"$r/err" >/dev/null) &
    game=$!
}

# How many screens (of a kind, if given) the log of run folder R has named.
screens_named() { grep -c "^screen .*${2:-}" "$1/err" 2>/dev/null; } # R [KIND]

frames_of() { [ -s "$1/frames" ] && od -An -t u8 -N 8 "$1/frames" | tr -d ' ' || echo 0; }

# Until the log names a screen N times in all (at most 30 s), then until it has faded in and
# takes input: 40 frames.
await_screens() { # R COUNT
    local r=$1 count=$2
    for _ in $(seq 300); do
        [ "$(screens_named "$r")" -ge "$count" ] && break
        kill -0 "$game" 2>/dev/null || return 1
        sleep 0.1
    done
    settle "$r" 40
}

settle() { # R FRAMES (at most 10 s)
    local from
    from=$(frames_of "$1")
    for _ in $(seq 200); do
        [ "$(frames_of "$1")" -ge $((from + $2)) ] && return 0
        kill -0 "$game" 2>/dev/null || return 1
        sleep 0.05
    done
}

click() { # R D X Y
    DISPLAY=":$2" "$tool/x_drive" click Quenlith "$3" "$4" >/dev/null 2>&1
    settle "$1" 10
}

type_keys() { # R D TEXT
    DISPLAY=":$2" "$tool/x_drive" type Quenlith "$3" >/dev/null 2>&1
    DISPLAY=":$2" "$tool/x_drive" key Quenlith Return >/dev/null 2>&1
}

# Until the log has named a screen of that kind N times (at most 30 s), then until it has faded
# in and takes input: 40 frames.
await_screen() { # R KIND N
    for _ in $(seq 300); do
        [ "$(screens_named "$1" "$2")" -ge "$3" ] && break
        kill -0 "$game" 2>/dev/null || return 1
        sleep 0.1
    done
    settle "$1" 40
}

# Clicks through the splash pictures (a click skips the one shown) until the log names the next
# screen (at most 10 s).
pass_splash() { # R D
    local count
    count=$(screens_named "$1")
    for _ in $(seq 40); do
        [ "$(screens_named "$1")" -gt "$count" ] && return 0
        kill -0 "$game" 2>/dev/null || return 1
        DISPLAY=":$2" "$tool/x_drive" click Quenlith 500 10 >/dev/null 2>&1
        sleep 0.25
    done
}

# Brings the game of run folder R on display D to the case's screen from its seed.
open_screen() { # R D how...
    local r=$1 d=$2 how=$3
    case $how in
    # A puzzle's opening (its line, its buttons coming in) runs by the clock: a move made in it
    # lands at a moment a loaded machine shifts, so the move waits until it is over.
    minigame) await_screens "$r" 1 && sleep 3 ;;
    cutscene) await_screens "$r" 1 ;;
    editor) await_screen "$r" Splash 1 && pass_splash "$r" "$d" && await_screen "$r" EditPlayer 1 ;;
    title) await_screen "$r" Splash 1 && pass_splash "$r" "$d" && await_screen "$r" MainMenu 1 ;;
    room)
        open_screen "$r" "$d" title && click "$r" "$d" 512 326 && await_screen "$r" GameScreen 1 && settle "$r" 30
        ;;
    dialog)
        open_screen "$r" "$d" title && click "$r" "$d" 512 326 && await_screen "$r" CutScene 1 &&
            for _ in 1 2 3 4; do click "$r" "$d" 982 24; done && await_screen "$r" GameScreen 1 && settle "$r" 30
        ;;
    esac || return 1
    local then
    then=$(echo "$how_line" | sed -n 's/.* then \(.*\)$/\1/p')
    # Only once the case's own screen is up (a room opens through the title).
    if [ -n "$then" ] && [ "$how" = "${how_line%% *}" ]; then
        # shellcheck disable=SC2086
        click "$r" "$d" $then
        settle "$r" 40
    fi
}

# Ends the game of run folder R as a quit by signal does.
quit() {
    kill -TERM "$game" 2>/dev/null
    for _ in $(seq 100); do
        [ "$(awk '{print $3}' "/proc/$game/stat" 2>/dev/null)" = Z ] && break
        kill -0 "$game" 2>/dev/null || break
        sleep 0.1
    done
    kill -KILL "$game" 2>/dev/null
    wait "$game" 2>/dev/null
}

# The seed of a screen: its data folder with the player made and the board stored once. A title's
# player is named in the name editor; the room's has played into the first room (the opening cut
# scene, the greeting and the help page); the dialog's stands at the title before the opening.
seed_name() { # SCREEN HOW
    case $2 in
    title | dialog) echo title ;;
    room) echo room ;;
    *) echo "${1// /_}" ;;
    esac
}

seed() { # SCREEN D
    local screen=$1 d=$2 how arg held
    read -r how arg held <<<"$(line_of "$screen" | cut -d'|' -f2 | sed 's/ then .*//')"
    local s
    s="$place/seed/$(seed_name "$screen" "$how")"
    [ -d "$s/data" ] && return 0
    rm -rf "$s"
    content_for "$s/content" "$how" "$arg" "$held"
    mkdir -p "$s/data"
    marked "$screen" fixed && return 0
    if [ "$how" = room ]; then
        seed title "$d" >/dev/null
        cp -a "$place/seed/title/data/." "$s/data/"
    fi
    launch "$s" "$d"
    how_line=""
    case $how in
    title | dialog)
        open_screen "$s" "$d" editor && type_keys "$s" "$d" Ann && await_screen "$s" MainMenu 1
        ;;
    room)
        open_screen "$s" "$d" dialog && for _ in 1 2 3 4 5 6 7 8; do click "$s" "$d" 512 400; done &&
            click "$s" "$d" 512 598 && settle "$s" 40
        ;;
    *) open_screen "$s" "$d" "$how" ;;
    esac
    quit
    rm -f "$s/frames" "$s/err"
}

# A run folder from the seed of a screen.
fresh_run() { # SCREEN D NAME
    local r="$place/runs/$3"
    rm -rf "$r"
    mkdir -p "$r"
    local how
    how=$(line_of "$1" | cut -d'|' -f2)
    cp -a "$place/seed/$(seed_name "$1" "${how%% *}")/." "$r/"
    echo "$r"
}

# The reference save of a screen: the move played, the animations left to settle, a quit.
reference() { # SCREEN D
    local screen=$1 d=$2 ref="$place/ref/${1// /_}"
    [ -f "$ref" ] && return 0
    mkdir -p "$place/ref"
    if marked "$screen" none; then
        cp "$place/seed/$(seed_name "$screen" "$(line_of "$screen" | cut -d'|' -f2 | cut -d' ' -f1)")/data/Quenlith/Setting" "$ref"
        touch "$ref.same"
        return 0
    fi
    local r how move
    r=$(fresh_run "$screen" "$d" "ref-${screen// /_}")
    how_line=$(line_of "$screen" | cut -d'|' -f2)
    how=${how_line%% *}
    move=$(line_of "$screen" | cut -d'|' -f3)
    launch "$r" "$d"
    open_screen "$r" "$d" "$how"
    # The same input as the cases', the window kept.
    # shellcheck disable=SC2086
    DISPLAY=":$d" QUENLITH_FRAME_FILE="$r/frames" "$tool/x_drive" gone Quenlith -1 $move >/dev/null 2>&1
    settle "$r" 90
    quit
    cp "$r/data/Quenlith/Setting" "$ref"
    # A move that stores nothing proves little: its cases say so ("kept*").
    "$build/tools/save_board" compare "$r/../../seed/$(seed_name "$screen" "$how")/data/Quenlith/Setting" "$ref" >/dev/null 2>&1 &&
        touch "$ref.same"
}

# One case: prints its row "screen|delay|status|seconds|crash report|board kept".
run_case() { # SCREEN DELAY D N
    local screen=$1 delay=$2 d=$3 n=$4
    local r how move frames steps
    r=$(fresh_run "$screen" "$d" "case-$n")
    how_line=$(line_of "$screen" | cut -d'|' -f2)
    how=${how_line%% *}
    move=$(line_of "$screen" | cut -d'|' -f3)
    launch "$r" "$d"
    if ! open_screen "$r" "$d" "$how"; then
        quit
        echo "$screen|$delay|no screen|-|-|-"
        return
    fi
    frames=$delay
    steps=$move
    if [ "$delay" = hide ]; then
        frames=1
        steps="$move hide show"
    elif [ "$delay" = held ]; then
        # The drag still held as the window goes (let go only after): it counts as let go there.
        frames=1
        steps=${move/drag/hold}
    fi
    # shellcheck disable=SC2086
    DISPLAY=":$d" QUENLITH_FRAME_FILE="$r/frames" "$tool/x_drive" gone Quenlith "$frames" $steps >/dev/null 2>&1
    local start end status seconds
    start=$(date +%s.%N)
    status=hang
    # Given 6 s (twice what it may take) before it counts as hung.
    while awk -v a="$start" -v b="$(date +%s.%N)" 'BEGIN { exit !(b - a < 6) }'; do
        if [ "$(awk '{print $3}' "/proc/$game/stat" 2>/dev/null)" = Z ] || ! kill -0 "$game" 2>/dev/null; then
            end=$(date +%s.%N)
            wait "$game"
            status=$?
            break
        fi
        sleep 0.02
    done
    [ "$status" = hang ] && end=$(date +%s.%N)
    if [ "$status" = hang ]; then
        kill -KILL "$game" 2>/dev/null
        wait "$game" 2>/dev/null
    fi
    seconds=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.2f", b - a }')
    local dump=no kept=no
    [ -n "$(ls -A "$r/data/Quenlith/dump" 2>/dev/null)" ] && dump=yes
    if [ -f "$r/data/Quenlith/Setting" ] &&
        "$build/tools/save_board" compare "$place/ref/${screen// /_}" "$r/data/Quenlith/Setting" >"$r/diff" 2>&1; then
        kept=yes
        [ -f "$place/ref/${screen// /_}.same" ] && kept='yes*'
    elif [ "$screen" = hat ] && [ -f "$r/data/Quenlith/Setting" ]; then
        # The hat's throw catches or misses as the cross sways (at random), in the reference run too:
        # a miss stores nothing, a catch ends the puzzle. Its rows prove the status and time only.
        if "$build/tools/save_board" compare "$place/seed/hat/data/Quenlith/Setting" \
            "$r/data/Quenlith/Setting" >/dev/null 2>&1; then
            kept='yes (a miss)'
        else
            kept='yes (a catch)'
        fi
    else
        # As the seed: the move was lost whole; otherwise something else was stored (mid-flight).
        local as=""
        "$build/tools/save_board" compare "$place/seed/$(seed_name "$screen" "$how")/data/Quenlith/Setting" \
            "$r/data/Quenlith/Setting" >/dev/null 2>&1 && as="; as the seed"
        kept="no ($(tr '\n' ' ' <"$r/diff" 2>/dev/null | sed 's/ differs//g; s/ *$//')$as)"
    fi
    echo "$screen|$delay|$status|$seconds|$dump|$kept"
    [ -n "${SWEEP_KEEP:-}" ] || rm -rf "$r"
}

# The cases of the table: every screen at every delay, SWEEP_REPEATS times.
cases() {
    if [ -n "${SWEEP_CASES:-}" ]; then
        for c in $SWEEP_CASES; do echo "${c//_/ }"; done
        return
    fi
    for _ in $(seq "$repeats"); do
        screens | cut -d'|' -f1,3 | while IFS='|' read -r screen move; do
            for delay in 0 1 6 hide; do echo "$screen:$delay"; done
            case $move in *drag*) echo "$screen:held" ;; esac
        done
    done
}

# One worker: its share of the cases on its own display.
worker() { # INDEX
    local index=$1 d n=0
    start_own_xvfb "$work/display.$index" || {
        echo "worker $index: no X server could start" >"$work/problem.$index"
        return
    }
    d=$xvfb_display server=$xvfb_pid
    place=$work/worker$index
    trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null' EXIT
    cases | awk -v j="$jobs" -v i="$index" '(NR - 1) % j == i' | while IFS=: read -r screen delay; do
        seed "$screen" "$d"
        reference "$screen" "$d"
        run_case "$screen" "$delay" "$d" $((n++))
    done
}

printf '%-14s %-5s %-7s %-6s %-6s %s\n' screen delay status secs crash "board kept"
for i in $(seq 0 $((jobs - 1))); do
    # Its shell's word of each crash would come between the rows: the rows say it.
    worker "$i" >"$work/rows.$i" 2>/dev/null &
done
wait
cat "$work"/problem.* 2>/dev/null
cat "$work"/rows.* | while IFS='|' read -r screen delay status seconds dump kept; do
    printf '%-14s %-5s %-7s %-6s %-6s %s\n' "$screen" "$delay" "$status" "$seconds" "$dump" "$kept"
done
cat "$work"/rows.* | awk -F'|' '
    { n++; if ($3 == "139" || $5 == "yes") crash++; if ($3 == "hang") hang++;
      if ($6 !~ /^yes/) lost++; if ($6 == "yes*") same++; if ($3 != "0") bad++; if ($4 + 0 > 3) slow++ }
    END { printf "%d destroys: %d crashes, %d hangs, %d boards lost, %d other statuses, %d slower than 3 s" \
                 " (%d kept* where the move stores nothing)\n", n, crash, hang, lost, bad - crash - hang, slow, same
          exit (crash + hang + lost + bad + slow) > 0 }'
