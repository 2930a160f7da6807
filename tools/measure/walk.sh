# The clicks of a player's walk through the game's window, shared by the measuring scripts. Sourced
# with TOOL set (the folder where x_drive is built) and PACE (seconds per wait: 1.0 = an unloaded
# machine). The places are game pixels: the display must be the game's size, 1024 x 768.
pause() { sleep "$(awk -v s="$1" -v p="${PACE:-1.0}" 'BEGIN { print s * p }')"; }
click() { "$TOOL/x_drive" click Quenlith "$1" "$2"; pause "${3:-3}"; }
# From the title of a player who has not played: Play, the opening cut scene skipped, the greeting's
# lines clicked through and the help page closed, into the first room.
play_into_first_room() {
    click 512 326 12 # Play: the opening cut scene
    for comic in 1 2 3 4; do click 982 24 5; done
    for line in 1 2 3 4 5 6 7 8; do click 512 400 3; done
    click 512 598 5 # the help page
}
