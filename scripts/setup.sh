#!/usr/bin/env bash
# Shared set-up: install missing Debian packages, then configure and build in build/.
# Sourced by run.sh and test.sh.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# $1: the list of packages, one a line; scripts/packages.txt by default.
install_missing_packages() {
    local list="${1:-$root/scripts/packages.txt}"
    local wanted missing=()
    mapfile -t wanted < <(grep -v -E '^\s*(#|$)' "$list")
    for p in "${wanted[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$p")
        fi
    done
    if [ ${#missing[@]} -eq 0 ]; then
        return
    fi
    echo "Installing missing packages: ${missing[*]}"
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        sudo="sudo"
    fi
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
}

build() {
    local type="${1:-RelWithDebInfo}"
    cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE="$type"
    cmake --build "$root/build" --parallel "$(nproc)"
}
