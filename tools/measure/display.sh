# The virtual display the measuring scripts run the game's window on, shared by them. Sourced;
# then `on_display SCRIPT ARGS...` runs `bash -c SCRIPT _ ARGS...` there. With XVFB_DISPLAY=:N it
# plays on that display, an Xvfb of 1024 x 768 (the game's size: the clicks are game pixels)
# started there unless one answers; otherwise on an Xvfb of its own (start_own_xvfb). Either is
# stopped when the script ends. A script that has a cleanup of its own calls stop_display from it.
display_pid=
stop_display() {
    if [ -n "$display_pid" ]; then
        kill "$display_pid" 2>/dev/null || true
        wait "$display_pid" 2>/dev/null || true
    fi
    display_pid=
}
# An Xvfb of the game's size on a number no other server holds: the server picks it and tells it
# through -displayfd once it accepts clients (a number guessed here may be another run's; such a
# server takes no lock file: its listening socket is what holds the number). Its number in
# $xvfb_display, its pid in $xvfb_pid; TOLD is the file the number comes through. Fails when the
# server did not start within 30 s or the display's socket is not this server's.
start_own_xvfb() { # TOLD
    local told=$1
    rm -f "$told"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$told" >/dev/null 2>&1 &
    xvfb_pid=$!
    xvfb_display=
    for _ in $(seq 300); do
        kill -0 "$xvfb_pid" 2>/dev/null || break
        if [ "$(wc -l <"$told")" -ge 1 ]; then
            xvfb_display=$(head -1 "$told")
            xvfb_holds "$xvfb_pid" "$xvfb_display" && return 0
            break
        fi
        sleep 0.1
    done
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
    return 1
}
# The X server PID listens on display N's socket.
xvfb_holds() { # PID N
    local inode
    inode=$(awk -v p="@/tmp/.X11-unix/X$2" '$8 == p && $6 == "01" { print $7; exit }' /proc/net/unix)
    [ -n "$inode" ] && ls -l "/proc/$1/fd" 2>/dev/null | grep -q "socket:\[$inode\]"
}
on_display() {
    local script=$1 told
    shift
    if [ -z "${XVFB_DISPLAY:-}" ]; then
        told=$(mktemp)
        start_own_xvfb "$told" || {
            rm -f "$told"
            echo "no X server could start" >&2
            return 1
        }
        rm -f "$told"
        display_pid=$xvfb_pid
        DISPLAY=:$xvfb_display bash -c "$script" _ "$@"
        local status=$?
        stop_display
        return $status
    fi
    export DISPLAY=$XVFB_DISPLAY
    if ! xdpyinfo >/dev/null 2>&1; then
        Xvfb "$DISPLAY" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
        display_pid=$!
        # Until the server answers (a loaded machine may take more than a moment), at most 20 s.
        for _ in $(seq 100); do
            xdpyinfo >/dev/null 2>&1 && break
            sleep 0.2
        done
    fi
    bash -c "$script" _ "$@"
}
