#!/usr/bin/env bash
# Builds the release build and makes its Debian package, build/package/orb_<version>_<arch>.deb
# (install it with `sudo apt install ./build/package/orb_*.deb`).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-packages.sh
cmake --preset release >/dev/null
cmake --build --preset release
cpack --config build/CPackConfig.cmake -B build/package
