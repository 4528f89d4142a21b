# Sourced by the scripts that use the program on a real X server.

# first_run_settings FILE [CHORDFILE]: writes the settings file as a first run
# leaves it (so that start-up asks nothing), with another chord file if given.
first_run_settings() {
    printf '%s\n' "[General]" "Background Colour= 8421376" "Help Text=True" "Volume=-100" \
        "Rest=-30" "Duration=-400" "Background Picture=None" "Background Active=False" \
        "Chordfile=${2:-Built-in}" "Text Colour= 0" "Guitar Neck=Built-in" "Buttons=Built-in" \
        > "$1"
}

# start_program BUILD WORK: starts the program of the build folder from a copy
# in WORK, with a first-run settings file, its output in WORK/out.log; its
# process id is left in $app.
start_program() {
    cp "$1/fretscape" "$2/"
    first_run_settings "$2/Fretscape.ini"
    (cd "$2" && exec ./fretscape) > "$2/out.log" 2>&1 &
    app=$!
}

# start_window_manager: starts openbox and waits until it has taken the
# screen; its process id is left in $wm. A window manager that could not
# start (the server busy, say) is started again; after 20 s the script fails
# rather than test the windows without one.
start_window_manager() {
    local try
    for try in 1 2 3 4; do
        openbox >/dev/null 2>&1 &
        wm=$!
        for _ in $(seq 1 50); do
            xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
            kill -0 "$wm" 2>/dev/null || break
            sleep 0.1
        done
        kill "$wm" 2>/dev/null || true
    done
    echo "the window manager did not start" >&2
    exit 1
}

# main_window LOG: waits up to 10 s for the main window, answering any
# message box that start-up shows (no sound card, say), and prints its id.
# The ids of the boxes it answered are added to LOG.boxes, one a line.
main_window() {
    local main="" w width
    for _ in $(seq 1 100); do
        # Message boxes share the title; the main window is the wide one.
        for w in $(xdotool search --onlyvisible --name '^Fretscape$' 2>/dev/null); do
            width=$(xdotool getwindowgeometry --shell "$w" | sed -n 's/^WIDTH=//p')
            if [ "$width" -ge 795 ]; then
                main=$w
            else
                grep -qx "$w" "$1.boxes" 2>/dev/null || echo "$w" >> "$1.boxes"
                xdotool windowfocus --sync "$w" key Return || true
            fi
        done
        if [ -n "$main" ] && [ -z "$(xdotool search --onlyvisible --name '^Fretscape$' | grep -v "^$main$" || true)" ]; then
            echo "$main"
            return 0
        fi
        sleep 0.1
    done
    echo "the main window did not appear" >&2
    cat "$1" >&2
    return 1
}
