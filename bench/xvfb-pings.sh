#!/usr/bin/env bash
# How the window answers its window manager during a long search, measured
# by hand on a real X server: the polychord search over 30000 wide scales
# with ten marked notes ("Exact search" off), the pointer moving over the
# window, and a ping (_NET_WM_PING) every 10 ms. Prints the longest answer
# and the window's peak memory. $1 is the build folder:
#   xvfb-run -a -s "-noreset -screen 0 1024x768x24" bench/xvfb-pings.sh build
set -euo pipefail
build="$(cd "$1" && pwd)"
seconds="${2:-20}"
work="$(mktemp -d)"
trap 'kill "$app" "$wm" "$pointer" 2>/dev/null || true; rm -rf "$work"' EXIT
app="" wm="" pointer=""

command -v openbox > /dev/null || { echo "openbox is needed" >&2; exit 1; }
openbox > /dev/null 2>&1 &
wm=$!

cp "$build/fretscape" "$work/"
"$build/bench/bench_window" --wide-scales "$work/wide.cho"
source "$(dirname "${BASH_SOURCE[0]}")/../tests/ui/main-window.sh"
first_run_settings "$work/Fretscape.ini" "$work/wide.cho"
(cd "$work" && exec ./fretscape) > "$work/out.log" 2>&1 &
app=$!

main="$(main_window "$work/out.log")"
# Where the window's inside stands on the screen (inside the frame openbox adds).
left=$(xwininfo -id "$main" | sed -n 's/.*Absolute upper-left X: *//p')
top=$(xwininfo -id "$main" | sed -n 's/.*Absolute upper-left Y: *//p')
# The neck stands below the menu bar: find how far by comparing with the clean neck.
convert "$build/art/neck.png" -crop 795x146+0+0 +repage "$work/clean.png"
menu=""
for _ in $(seq 1 20); do
    for m in $(seq 0 40); do
        import -window root -crop "795x146+$left+$((top + m))" +repage "$work/neck.png"
        if [ "$(compare -metric AE "$work/neck.png" "$work/clean.png" null: 2>&1 || true)" = "0" ]; then
            menu=$m
            break 2
        fi
    done
    sleep 0.25
done
[ -n "$menu" ] || { echo "the built-in neck is not on the screen" >&2; exit 1; }
click() { # button, x, y on the window's surface
    xdotool mousemove "$((left + $2))" "$((top + menu + $3))" click "$1"
}

click 3 18 133 # E on string 1, the tonic
for x in 52 101 148 193 234 273 311 347 384; do # frets 1 to 9 of string 1
    click 1 "$x" 133
done
click 1 172 277 # "Exact search" off
sleep 0.5

"$build/bench/bench_wm_pings" "$main" "$seconds" 10 > "$work/pings.txt" &
pings=$!
sleep 0.3
click 1 50 231 # "Polychords"
# The pointer goes to and fro over the window while the search runs.
(while true; do
    for x in 100 300 500 700 500 300; do
        xdotool mousemove "$((left + x))" "$((top + menu + 300))"
        sleep 0.05
    done
done) &
pointer=$!
wait "$pings"
kill "$pointer" 2>/dev/null || true
cat "$work/pings.txt"
grep -E '^VmHWM' "/proc/$app/status" | awk '{ printf "window peak memory %.1f MiB\n", $2 / 1024 }'
