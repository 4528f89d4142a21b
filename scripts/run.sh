#!/usr/bin/env bash
# Install what is missing, build, and start Fretscape.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
install_missing_packages
build
exec "$root/build/fretscape" "$@"
