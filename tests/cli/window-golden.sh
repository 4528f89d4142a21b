#!/usr/bin/env bash
# Every golden script run through the driver and through the real window
# (fretscape --script) must print the same, byte for byte: standard output,
# standard error (each naming its own program) and the exit status. The
# folder each runs in is written "<run>", as paths shown in full start with it.
# $1: fretscape-cli, $2: fretscape, $3: the golden folder; more arguments
# name single scripts to run.
set -uo pipefail
cli="$1" window="$2" golden="$3"
shift 3
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
scripts=("$@")
[ ${#scripts[@]} -gt 0 ] || scripts=("$golden"/*.txt)
failures=0
run() { # program, name, folder
    (cd "$3" && "$1" --script "$2" >"$3.out" 2>"$3.err"; echo "status $?" >>"$3.out")
    sed -i "s/^$(basename "$1"): /PROGRAM: /; s|$3|<run>|g" "$3.err"
    sed -i "s|$3|<run>|g" "$3.out"
}
for script in "${scripts[@]}"; do
    name="$(basename "$script")"
    for side in cli window; do
        mkdir -p "$work/$side"
        cp -r "$golden/." "$work/$side/"
    done
    run "$cli" "$name" "$work/cli"
    run "$window" "$name" "$work/window"
    if ! cmp -s "$work/cli.out" "$work/window.out" || ! cmp -s "$work/cli.err" "$work/window.err"; then
        echo "== $name: the window differs from the driver"
        diff "$work/cli.out" "$work/window.out" | head -40
        diff "$work/cli.err" "$work/window.err" | head -10
        failures=$((failures + 1))
    fi
    rm -rf "$work/cli" "$work/window" "$work"/*.out "$work"/*.err
done
echo "$failures of ${#scripts[@]} scripts differ"
[ "$failures" -eq 0 ]
