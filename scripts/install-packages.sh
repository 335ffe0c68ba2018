#!/usr/bin/env bash
# Installs the Debian packages ORB builds and tests with, skipping those already there. A fresh
# Debian lacks some that the build takes for granted: cpack's Debian packages need `file`. The
# package test checks the package with lintian; the tidy build runs clang-tidy; the mouse test
# clicks in a real xterm on a virtual X display, and VESPER's pixel tests show it in xterm and
# kitty there.
set -euo pipefail
packages=(g++ cmake ninja-build pkg-config libncurses-dev libgtest-dev libbenchmark-dev tmux
  console-setup-linux zlib1g-dev libpng-dev libgif-dev libchafa-dev libglib2.0-dev ncurses-term
  clang clang-tidy libclang-rt-dev dpkg-dev file lintian man-db groff-base librsvg2-bin libxml2-utils python3-numpy
  xterm xvfb xdotool xauth kitty)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
