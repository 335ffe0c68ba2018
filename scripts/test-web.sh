#!/usr/bin/env bash
# Builds the web page (cmake --preset web, into build-web/site/), runs its tests in headless
# chromium (tests/web/) and measures it (bench/web_page.mjs, into build-web/bench/web_page.txt).
# The tests compare the page with the batch output of the native test build's orbexe and
# orbgraph, and its canvas with orb_title_screen_png's picture (build-test/bin/, or
# ORB_NATIVE_BIN).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset web >/dev/null
cmake --build --preset web
# The native programs the tests compare with, unless ORB_NATIVE_BIN names others.
if [ -z "${ORB_NATIVE_BIN:-}" ]; then
  cmake --preset test >/dev/null
  cmake --build --preset test --target orbexe orbgraph orb_title_screen_png
fi
# Every *_test.mjs of tests/web/, one after another (each starts its own browser).
node --test --test-concurrency=1 tests/web/*_test.mjs
node bench/web_page.mjs
