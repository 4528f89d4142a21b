#!/usr/bin/env bash
# Install what the program needs (Debian 12), build only the program, its
# artwork, help pages and chord library in a Release build (build-release/),
# and start it. The tests are built by scripts/test.sh, in build/.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
install_missing_packages "$root/scripts/packages-run.txt"
if [ ! -f "$root/build-release/build.ninja" ]; then
    cmake -S "$root" -B "$root/build-release" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DFRETSCAPE_TESTS=OFF
fi
cmake --build "$root/build-release" --parallel "$(nproc)" --target fretscape chord-library
exec "$root/build-release/fretscape" "$@"
