#!/usr/bin/env bash
# Install what is missing, build, and run every test headlessly: first the
# model, the driver and the fuzz targets under the address and undefined-
# behaviour sanitizers (clang), then the whole program.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
install_missing_packages
export QT_QPA_PLATFORM=offscreen

CXX=clang++ cmake -S "$root" -B "$root/build-sanitize" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DFRETSCAPE_MODEL_ONLY=ON -DFRETSCAPE_SANITIZE=ON -DFRETSCAPE_FUZZ=ON
cmake --build "$root/build-sanitize" --parallel "$(nproc)"
(cd "$root/build-sanitize" && ctest --output-on-failure --timeout 600 --parallel "$(nproc)")

build
cd "$root/build"
ctest --output-on-failure --timeout 600 --parallel "$(nproc)"
