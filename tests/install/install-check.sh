#!/usr/bin/env bash
# Installs the built program into a fresh prefix as a user or a packager
# does, checks what lands there, and starts the installed program: on the
# X server of $DISPLAY when there is one (closing it by its menu), else
# offscreen. $1 is the build folder.
set -euo pipefail
build="$(cd "$1" && pwd)"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
work="$(mktemp -d)"
app=""
trap '[ -z "$app" ] || kill "$app" 2>/dev/null || true; rm -rf "$work"' EXIT
fail() { echo "$*" >&2; exit 1; }

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" > "$work/install.log"
id=org.fretscape.Fretscape
share="$prefix/share"
for file in bin/fretscape bin/fretscape-cli bin/fretscape-render \
    share/fretscape/buttons/squares.ini share/fretscape/buttons/squares.png \
    share/fretscape/chords/Chords.cho share/fretscape/chords/Scales.cho \
    share/fretscape/Fretscape.ini share/doc/fretscape/copyright \
    share/man/man1/fretscape.1.gz share/man/man1/fretscape-cli.1.gz \
    share/man/man1/fretscape-render.1.gz \
    "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml" \
    "share/icons/hicolor/scalable/apps/$id.svg"; do
    [ -s "$prefix/$file" ] || fail "not installed: $file"
done
# The manual pages read without a complaint from man.
if command -v man > /dev/null; then
    for page in fretscape fretscape-cli fretscape-render; do
        complaints="$(MANWIDTH=80 man --warnings -l "$prefix/share/man/man1/$page.1.gz" 2>&1 > /dev/null)"
        [ -z "$complaints" ] || fail "the manual page of $page: $complaints"
    done
fi
# Installed outside /usr, the menu starts the program by its full path: the
# prefix's bin need not be on the PATH.
exec_line="$(grep '^Exec=' "$share/applications/$id.desktop")"
[ "$exec_line" = "Exec=$prefix/bin/fretscape" ] || fail "the desktop entry has $exec_line"
# A PNG's width and height stand at bytes 16 to 23.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ print $3 * 256 + $4 "x" $7 * 256 + $8 }'; }
for size in 16 32 48 64 128 256; do
    icon="$share/icons/hicolor/${size}x${size}/apps/$id.png"
    [ -f "$icon" ] || fail "no ${size}x${size} icon"
    [ "$(png_size "$icon")" = "${size}x${size}" ] || fail "$icon is $(png_size "$icon")"
done
grep -q '<svg' "$share/icons/hicolor/scalable/apps/$id.svg" || fail "the scalable icon is no SVG"

desktop-file-validate "$share/applications/$id.desktop"
if command -v appstreamcli > /dev/null; then
    appstreamcli validate --no-net --pedantic "$share/metainfo/$id.metainfo.xml"
fi

# The installed chord library and example buttons load in the installed driver.
cli="$prefix/bin/fretscape-cli"
"$cli" --chord-file "$share/fretscape/chords/Chords.cho" -c 'chords' > "$work/chords.txt"
[ "$(wc -l < "$work/chords.txt")" -gt 100 ] || fail "the installed chord library did not load"
loaded="$("$cli" -c "buttons load $share/fretscape/buttons/squares.ini")"
[ -z "$loaded" ] || fail "the installed example buttons did not load: $loaded"

# The Debian package: built, holding the same files, with what the program
# opens by name declared beside the libraries dpkg-shlibdeps found.
if command -v dpkg-shlibdeps > /dev/null; then
    (cd "$build" && cpack -G DEB -B "$work/deb" > "$work/cpack.log" 2>&1) || fail "$(cat "$work/cpack.log")"
    deb="$(ls "$work"/deb/fretscape_*.deb)"
    depends="$(dpkg-deb -f "$deb" Depends)"
    for wanted in timgm6mb-soundfont fonts-liberation2 fonts-dejavu-core libfluidsynth \
        libqt6widgets6 libasound2 qt6-base-abi; do
        [[ "$depends" == *"$wanted"* ]] || fail "the package does not depend on $wanted: $depends"
    done
    [[ "$(dpkg-deb -f "$deb" Recommends)" != *qt6-qpa-plugins* ]] || fail "it recommends qt6-qpa-plugins"
    [[ "$(dpkg-deb -f "$deb" Maintainer)" != *@localhost* ]] || fail "a maintainer at localhost"
    dpkg-deb -c "$deb" > "$work/deb.txt"
    for file in /usr/bin/fretscape "/usr/share/applications/$id.desktop" \
        /usr/share/fretscape/chords/Chords.cho "/usr/share/icons/hicolor/48x48/apps/$id.png" \
        /usr/share/fretscape/Fretscape.ini /usr/share/doc/fretscape/copyright \
        /usr/share/doc/fretscape/changelog.Debian.gz /usr/share/man/man1/fretscape.1.gz \
        /usr/share/man/man1/fretscape-cli.1.gz /usr/share/man/man1/fretscape-render.1.gz; do
        grep -q " \.$file\$" "$work/deb.txt" || fail "the package does not hold $file"
    done
    dpkg-deb -x "$deb" "$work/unpacked"
    grep -qx 'Exec=fretscape' "$work/unpacked/usr/share/applications/$id.desktop" \
        || fail "the package's desktop entry does not start fretscape by name"
    # Stripped, with read-only relocations bound at once and fortified calls.
    for program in fretscape fretscape-cli fretscape-render; do
        binary="$work/unpacked/usr/bin/$program"
        if command -v readelf > /dev/null; then
            ! grep -q -E '\.(symtab|debug_info)' <<< "$(readelf -S "$binary")" \
                || fail "$program is not stripped"
            grep -q GNU_RELRO <<< "$(readelf -l "$binary")" \
                || fail "$program has no read-only relocations"
            grep -q -E 'BIND_NOW|FLAGS.*NOW' <<< "$(readelf -d "$binary")" \
                || fail "$program binds lazily"
        fi
    done
    # What Debian's own check says of the package: no error, no warning.
    if command -v lintian > /dev/null; then
        lintian "$deb" > "$work/lintian.txt" 2>&1 || true
        ! grep -E '^(E|W):' "$work/lintian.txt" || fail "lintian: $(cat "$work/lintian.txt")"
    fi
fi

# A user of the installed program: its files go to the user's data folder.
export HOME="$work/home" XDG_DATA_HOME="$work/home/data" XDG_CONFIG_HOME="$work/home/config"
mkdir -p "$HOME"
on_x=""
if [ -n "${DISPLAY:-}" ] && command -v xdotool > /dev/null; then on_x=yes; fi
if [ -n "$on_x" ]; then export QT_QPA_PLATFORM=xcb; else export QT_QPA_PLATFORM=offscreen; fi
user_ini="$XDG_DATA_HOME/Fretscape/Fretscape.ini"
"$prefix/bin/fretscape" > "$work/out.log" 2>&1 &
app=$!
# The first start copies the shipped settings: no message about a missing file.
for _ in $(seq 1 50); do [ -s "$user_ini" ] && break; sleep 0.1; done
cmp -s "$user_ini" "$share/fretscape/Fretscape.ini" || fail "the first start did not copy the default settings"
if [ -n "$on_x" ]; then
    source "$here/../ui/main-window.sh"
    main="$(main_window "$work/out.log")"
    if command -v xprop > /dev/null; then
        xprop -id "$main" _NET_WM_ICON WM_CLASS > "$work/xprop.txt"
        # The X window gets the sizes up to 128 pixels.
        for size in 16 48 128; do
            grep -q "Icon ($size x $size)" "$work/xprop.txt" || fail "the window has no $size-pixel icon"
        done
    fi
    # File > Exit, so that the program ends as a user ends it.
    # A busy machine may open the menu after the key meant for it: then the
    # menu is closed and the keys are given again.
    for _ in 1 2 3; do
        xdotool windowfocus --sync "$main" key alt+f sleep 0.5 key e 2> /dev/null || true
        for _ in $(seq 1 30); do
            kill -0 "$app" 2> /dev/null || break 2
            sleep 0.1
        done
        xdotool key Escape 2> /dev/null || true
    done
    kill -0 "$app" 2> /dev/null && fail "File > Exit did not end the installed program"
    status=0
    wait "$app" || status=$?
    app=""
    [ "$status" -eq 0 ] || fail "the installed program ended with $status: $(cat "$work/out.log")"
    [ -f "$user_ini" ] || fail "no settings in the user's data folder"
    [ ! -e "$prefix/bin/Fretscape.ini" ] || fail "the settings went into the prefix"
    # At most the message that there is no sound (a machine without a sound
    # card); the settings as shipped, and whether that message was shown.
    boxes="$(cat "$work/out.log.boxes" 2> /dev/null | wc -l)"
    told="$(grep -c '^No Sound Shown=True$' "$user_ini" || true)"
    [ "$boxes" -eq "$told" ] || fail "the first start showed $boxes message boxes ($told about sound)"
    grep -v '^No Sound Shown=True$' "$user_ini" | cmp -s - "$share/fretscape/Fretscape.ini" \
        || fail "the settings written differ from the shipped ones: $(cat "$user_ini")"
    # The second start asks nothing: the no-sound message came once.
    rm -f "$work/out.log.boxes"
    "$prefix/bin/fretscape" > "$work/out.log" 2>&1 &
    app=$!
    main="$(main_window "$work/out.log")"
    [ ! -s "$work/out.log.boxes" ] || fail "the second start showed a message box"
    kill "$app"
    wait "$app" 2> /dev/null || true
    app=""
else
    sleep 3
    kill -0 "$app" 2> /dev/null || fail "the installed program ended at start: $(cat "$work/out.log")"
fi
echo "installed and started"
