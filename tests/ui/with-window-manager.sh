#!/usr/bin/env bash
# Runs a command on the X server of xvfb-run with openbox managing its
# windows, as on a desktop.
set -uo pipefail
wm=""
trap 'kill "$wm" 2>/dev/null' EXIT
source "$(dirname "${BASH_SOURCE[0]}")/main-window.sh"
start_window_manager
"$@"
