#!/usr/bin/env bash
# A first start on an X server with a window manager: no settings file, and
# whatever sound the machine has. Every message box that start-up shows must
# stand above the start-up panel and be answerable, once with the mouse on
# its OK button and once with Enter; then the main window appears.
# Run under xvfb-run; $1 is the program, $2 mouse|enter.
set -uo pipefail
program="$1" answer="$2"
work="$(mktemp -d)"
app="" wm=""
trap 'kill "$app" "$wm" 2>/dev/null; rm -rf "$work"' EXIT
source "$(dirname "${BASH_SOURCE[0]}")/main-window.sh"
start_window_manager
cp "$program" "$work/"
(cd "$work" && exec ./"$(basename "$program")") >"$work/out.log" 2>&1 &
app=$!

geometry() { # window id: absolute X Y, width, height
    xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF}
        /Width:/{w=$NF} /Height:/{h=$NF} END{print x, y, w, h}'
}
stacking() { xprop -root _NET_CLIENT_LIST_STACKING | tr -d ',' | cut -d'#' -f2; }
boxes=0
for _ in $(seq 1 150); do
    main=""
    box=""
    for w in $(xdotool search --onlyvisible --name '^Fretscape$' 2>/dev/null); do
        read -r x y width height <<<"$(geometry "$w")"
        if [ "$width" -ge 795 ]; then main=$w; else box=$w; fi
    done
    panel="$(xdotool search --onlyvisible --classname '^fretscape$' 2>/dev/null | while read -r w; do
        [ "$(xwininfo -id "$w" | awk '/Width:/{print $NF}')" = 385 ] && echo "$w"; done | head -1)"
    if [ -n "$box" ]; then
        sleep 0.3
        # Above the panel: later in the stacking order (a busy window manager
        # may take a moment to restack a window just shown).
        if [ -n "$panel" ]; then
            box_hex=$(printf '0x%x' "$box")
            panel_hex=$(printf '0x%x' "$panel")
            above=""
            for _ in $(seq 1 30); do
                order="$(stacking)"
                below="${order%%"$box_hex"*}"
                case "$below" in
                *"$panel_hex"*) above=yes; break ;;
                esac
                sleep 0.1
            done
            [ -n "$above" ] || { echo "a start-up box is below the panel"; exit 1; }
        fi
        read -r x y width height <<<"$(geometry "$box")"
        if [ "$answer" = mouse ]; then
            # OK sits at the box's lower right corner.
            xdotool mousemove $((x + width - 51)) $((y + height - 23)) click 1
        else
            # Enter goes where the keyboard is: give a busy machine time to hand it to the box.
            for _ in $(seq 1 50); do
                [ "$(xdotool getactivewindow 2>/dev/null)" = "$box" ] && break
                sleep 0.1
            done
            xdotool key --clearmodifiers Return
        fi
        boxes=$((boxes + 1))
        for _ in $(seq 1 100); do
            xdotool search --onlyvisible --name '^Fretscape$' 2>/dev/null | grep -qx "$box" || break
            sleep 0.1
        done
        if xdotool search --onlyvisible --name '^Fretscape$' 2>/dev/null | grep -qx "$box"; then
            echo "a start-up box was not answered by $answer"
            exit 1
        fi
        continue
    fi
    if [ -n "$main" ]; then
        echo "$boxes start-up boxes answered by $answer; the main window is up"
        [ "$boxes" -ge 1 ] || { echo "no start-up box was shown"; exit 1; }
        exit 0
    fi
    sleep 0.1
done
echo "the main window did not appear"
cat "$work/out.log"
exit 1
