# The virtual display the measuring scripts run the game's window on, shared by them. Sourced;
# then `on_display SCRIPT ARGS...` runs `bash -c SCRIPT _ ARGS...` there. With XVFB_DISPLAY=:N it
# plays on that display, an Xvfb of 1024 x 768 (the game's size: the clicks are game pixels)
# started there unless one answers, and stopped when the script ends; otherwise xvfb-run picks a
# free one. A script that has a cleanup of its own calls stop_display from it.
display_pid=
stop_display() {
    if [ -n "$display_pid" ]; then kill "$display_pid" 2>/dev/null || true; fi
    display_pid=
}
on_display() {
    local script=$1
    shift
    if [ -z "${XVFB_DISPLAY:-}" ]; then
        xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" bash -c "$script" _ "$@"
        return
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
