#!/usr/bin/env bash
# Installs what ORB needs, builds the test build (AddressSanitizer and UndefinedBehaviorSanitizer)
# and runs every test, builds the web page and tests it in headless chromium, checks that the
# release build compiles without a warning and that its Debian package passes lintian, unpacks
# and runs, where clang-tidy is installed, builds the whole tree with clang-tidy's checks
# (.clang-tidy) and no finding, and, where clang is installed, runs each libFuzzer target for a
# short while (ORB_FUZZ_SECONDS, 15 s).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-packages.sh
# The web page's packages (Node.js and tests/web's npm packages) come first, since the test
# build's ephemeris check reads one of them; ORB_WEB_TESTS=0 leaves them uninstalled and that
# check skipped.
if [ "${ORB_WEB_TESTS:-1}" != 0 ]; then
  scripts/install-web-packages.sh
fi
cmake --preset test >/dev/null
cmake --build --preset test
ctest --preset test -j "$(nproc)"
# The web page, built with Emscripten and tested in headless chromium; ORB_WEB_TESTS=0 leaves
# it out.
if [ "${ORB_WEB_TESTS:-1}" != 0 ]; then
  scripts/test-web.sh
fi
cmake --preset werror >/dev/null
cmake --build --preset werror
# The Debian package of that release-style build, as it is handed out, unpacked and run.
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' build-werror/CPackConfig.cmake)
tests/package/deb_test.sh build-werror "$version" data/orb.dft build-werror/package-test
if command -v clang-tidy >/dev/null && command -v clang++ >/dev/null; then
  cmake --preset tidy >/dev/null
  cmake --build --preset tidy
fi
if command -v clang++ >/dev/null; then
  cmake --preset fuzz -DORB_FUZZ_SECONDS="${ORB_FUZZ_SECONDS:-15}" >/dev/null
  cmake --build --preset fuzz
  ctest --preset fuzz -j "$(nproc)"
fi
