#!/usr/bin/env bash
# Uses the program on a real X server as a user does and looks at the
# screen: marked notes must disappear from the neck when Clear or a mode
# button resets it. Run under xvfb-run; $1 is the build folder.
set -euo pipefail
build="$(cd "$1" && pwd)"
work="$(mktemp -d)"
trap 'kill "$app" 2>/dev/null || true; rm -rf "$work"' EXIT

source "$(dirname "${BASH_SOURCE[0]}")/main-window.sh"
start_program "$build" "$work"

main="$(main_window "$work/out.log")"
eval "$(xdotool getwindowgeometry --shell "$main")"
left=$X
top=$Y

clean="$work/clean.png"
convert "$build/art/neck.png" -crop 795x146+0+0 +repage "$clean"
neck_on_screen_at() { # the menu bar's height
    import -window root -crop "795x146+$left+$((top + $1))" +repage "$work/neck.png"
}
differs() {
    [ "$(compare -metric AE "$work/neck.png" "$clean" null: 2>&1 || true)" != "0" ]
}
# The neck stands below the menu bar; find how far by comparing, giving a
# slow machine a few seconds to show the window.
menu=""
for _ in $(seq 1 20); do
    for m in $(seq 0 40); do
        neck_on_screen_at "$m"
        if ! differs; then menu=$m; break 2; fi
    done
    sleep 0.25
done
[ -n "$menu" ] || { echo "the built-in neck is not on the screen"; exit 1; }

click() { # button, x, y on the window's surface
    xdotool mousemove "$((left + $2))" "$((top + menu + $3))" click "$1"
}
# Waits up to 5 s for the neck on the screen to show marks (yes) or none (no).
neck_shows_marks() {
    for _ in $(seq 1 50); do
        neck_on_screen_at "$menu"
        if differs; then [ "$1" = yes ] && return 0; else [ "$1" = no ] && return 0; fi
        sleep 0.1
    done
    return 1
}
failures=0
for reset in "clear 29 191" "all-notes 254 191"; do
    set -- $reset
    click 3 347 133 # C, the tonic
    click 1 485 135 # E
    neck_shows_marks yes || { echo "$1: the marked notes did not appear"; failures=1; }
    click 1 "$2" "$3"
    neck_shows_marks no || { echo "$1: the neck still shows notes after the reset"; failures=1; }
    click 1 77 191 # back to pencil mode
done
[ "$failures" -eq 0 ] && echo "the neck on the screen follows every reset"
exit "$failures"
