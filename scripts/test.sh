#!/usr/bin/env bash
# Installs what ORB needs, builds the test build (AddressSanitizer and UndefinedBehaviorSanitizer)
# and runs every test, then checks that the release build compiles without a warning.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-packages.sh
cmake --preset test >/dev/null
cmake --build --preset test
ctest --preset test -j "$(nproc)"
cmake --preset werror >/dev/null
cmake --build --preset werror
