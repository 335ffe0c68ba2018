#!/usr/bin/env bash
# Builds the web page (cmake --preset web, into build-web/site/), runs its tests in headless
# chromium (tests/web/) and measures it (bench/web_page.mjs, into build-web/bench/web_page.txt).
# The tests compare the page with the batch output of the native test build's orbexe and
# orbgraph (build-test/bin/, or ORB_NATIVE_BIN).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset web >/dev/null
cmake --build --preset web
node --test --test-concurrency=1 tests/web/page_test.mjs
node bench/web_page.mjs
