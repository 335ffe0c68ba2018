#!/usr/bin/env bash
# Installs what the web page's build and its browser tests need, skipping what is there:
# Debian's emscripten and chromium, brotli for the site's compressed copies and librsvg2-bin
# for its icons (and Node.js with npm where no node is installed), then
# puppeteer-core, lighthouse (bench/lighthouse.mjs) and astronomy-engine (the ephemeris the precise
# sun is checked against, tests/model/ephemeris_check.mjs) from npm into tests/web/node_modules
# (puppeteer drives the system chromium and downloads no browser of its own).
set -euo pipefail
cd "$(dirname "$0")/.."
packages=(emscripten chromium brotli librsvg2-bin)
command -v node >/dev/null || packages+=(nodejs)
command -v npm >/dev/null || packages+=(npm)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
if [ ! -d tests/web/node_modules/puppeteer-core ] || [ ! -d tests/web/node_modules/lighthouse ] ||
  [ ! -d tests/web/node_modules/astronomy-engine ]; then
  (cd tests/web && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
fi
