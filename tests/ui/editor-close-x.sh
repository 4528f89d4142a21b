#!/usr/bin/env bash
# On a real X server with a window manager: the main window closed (Alt+F4)
# while the chord file editor holds a new file with a chord closes the
# editor first, with its question: Cancel keeps both windows, No closes
# both and the program ends instead of running on without a window. Run
# under xvfb-run; $1 is the build folder.
set -euo pipefail
build="$(cd "$1" && pwd)"
work="$(mktemp -d)"
app="" wm=""
trap 'kill "$app" "$wm" 2>/dev/null || true; rm -rf "$work"' EXIT

source "$(dirname "${BASH_SOURCE[0]}")/main-window.sh"
start_window_manager
start_program "$build" "$work"

main="$(main_window "$work/out.log")"

# Chord file > Chord file editor..., then File > New chord file in the editor.
editor=""
for _ in $(seq 1 50); do
    xdotool windowactivate --sync "$main" key alt+c sleep 0.3 key h || true
    sleep 0.5
    editor="$(xdotool search --onlyvisible --name '^Chord file editor$' | head -1 || true)"
    [ -n "$editor" ] && break
done
[ -n "$editor" ] || { echo "the editor did not open"; exit 1; }
xdotool windowactivate --sync "$editor" key alt+f sleep 0.3 key n
sleep 0.5
# Enter new chord, a name, the key " 5", Save this chord; the surface starts
# below the menu bar, which takes what the window has above 300 pixels.
eval "$(xdotool getwindowgeometry --shell "$editor")"
menu=$((HEIGHT - 300))
click() { xdotool mousemove --window "$editor" "$1" "$((menu + $2))" click 1; sleep 0.3; }
click 191 239
xdotool type --delay 50 fifth
click 256 157
click 350 239
for _ in $(seq 1 30); do
    [ "$(stat -c %s "$work/New.cho" 2>/dev/null || echo 0)" = 33 ] && break
    sleep 0.1
done
[ "$(stat -c %s "$work/New.cho")" = 33 ] || { echo "the chord was not saved"; exit 1; }

# Alt+F4 on the main window: the window manager asks it to close.
close_main() {
    xdotool windowactivate --sync "$main" 2>/dev/null || true
    xdotool key alt+F4
}
# The id of the question box once it shows (a small window titled Fretscape).
question() {
    local w width
    for _ in $(seq 1 50); do
        for w in $(xdotool search --onlyvisible --name '^Fretscape$' 2>/dev/null); do
            width=$(xdotool getwindowgeometry --shell "$w" | sed -n 's/^WIDTH=//p')
            if [ "$width" -lt 795 ]; then echo "$w"; return 0; fi
        done
        sleep 0.1
    done
    return 1
}
visible() { xdotool search --onlyvisible --name "$1" > /dev/null 2>&1; }

close_main
box="$(question)" || { echo "closing the main window asked nothing"; exit 1; }
xdotool windowactivate --sync "$box" key Escape
sleep 1
kill -0 "$app" || { echo "Cancel did not keep the program"; exit 1; }
visible '^Chord file editor$' || { echo "Cancel did not keep the editor"; exit 1; }
[ "$(stat -c %s "$work/New.cho")" = 33 ] || { echo "Cancel lost the chord"; exit 1; }

close_main
box="$(question)" || { echo "closing the main window again asked nothing"; exit 1; }
xdotool windowactivate --sync "$box" key alt+n
for _ in $(seq 1 100); do
    kill -0 "$app" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$app" 2>/dev/null; then
    echo "the program still runs; its visible windows:"
    for w in $(xdotool search --onlyvisible --pid "$app" 2>/dev/null || true); do
        xdotool getwindowname "$w"
    done
    exit 1
fi
echo "the program ended with its main window"
