#!/usr/bin/env bash
# Uses the program on a real X server as a user does and looks at the
# screen: marked notes must disappear from the neck when Clear or a mode
# button resets it. Run under xvfb-run; $1 is the build folder.
set -euo pipefail
build="$(cd "$1" && pwd)"
work="$(mktemp -d)"
trap 'kill "$app" 2>/dev/null || true; rm -rf "$work"' EXIT

cp "$build/fretscape" "$work/"
# A settings file as a first run leaves it, so that start-up asks nothing.
printf '%s\n' "[General]" "Background Colour= 8421376" "Help Text=True" "Volume=-100" \
    "Rest=-30" "Duration=-400" "Background Picture=None" "Background Active=False" \
    "Chordfile=Built-in" "Text Colour= 0" "Guitar Neck=Built-in" "Buttons=Built-in" \
    > "$work/Fretscape.ini"
(cd "$work" && exec ./fretscape) > "$work/out.log" 2>&1 &
app=$!

source "$(dirname "${BASH_SOURCE[0]}")/main-window.sh"
main="$(main_window "$work/out.log")"
eval "$(xdotool getwindowgeometry --shell "$main")"
left=$X
top=$Y

clean="$work/clean.png"
convert "$build/art/neck.png" -crop 795x146+0+0 +repage "$clean"
neck_on_screen() {
    import -window root -crop "795x146+$left+$((top + menu))" +repage "$work/neck.png"
}
differs() {
    [ "$(compare -metric AE "$work/neck.png" "$clean" null: 2>&1 || true)" != "0" ]
}
# The neck stands below the menu bar; find how far by comparing.
menu=""
for m in $(seq 0 40); do
    menu=$m
    neck_on_screen
    if ! differs; then break; fi
    menu=""
done
[ -n "$menu" ] || { echo "the built-in neck is not on the screen"; exit 1; }

click() { # button, x, y on the window's surface
    xdotool mousemove "$((left + $2))" "$((top + menu + $3))" click "$1"
    sleep 0.3
}
failures=0
for reset in "clear 29 191" "all-notes 254 191"; do
    set -- $reset
    click 3 347 133 # C, the tonic
    click 1 485 135 # E
    neck_on_screen
    if ! differs; then echo "$1: the marked notes did not appear"; failures=1; fi
    click 1 "$2" "$3"
    neck_on_screen
    if differs; then echo "$1: the neck still shows notes after the reset"; failures=1; fi
    click 1 77 191 # back to pencil mode
done
[ "$failures" -eq 0 ] && echo "the neck on the screen follows every reset"
exit "$failures"
