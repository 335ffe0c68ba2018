#!/usr/bin/env bash
# Drives the real orbexe in an 80 x 25 tmux pane started in a folder without "orb.dft". Run
# from the build tree, which holds the delivered orb.dft in share/orb beside bin/ as an
# installation does, it says so and how to start from it before any screen opens; copied on
# its own into a bare bin/ it ends as it always has, with "File not found".
set -euo pipefail
orbexe=$1
delivered=$2
socket="orb-e2e-start-$$"
source "$(dirname "$0")/tmux_driver.sh"

rm "$work/orb.dft"
start_pane "$orbexe"
wait_text 'EXIT=1'
wait_text 'orbexe: no orb.dft in this folder, where the calculator keeps its parameters.'
wait_text '"orbexe --init" copies the delivered one here to start from:'
wait_text 'MODES=same'
[ -z "$(ls -A "$work")" ] || fail "the start left files behind: $(ls -A "$work")"
stop_server

# The advice works: --init, then the calculator starts on the delivered parameters.
(cd "$work" && "$orbexe" --init >/dev/null) || fail "orbexe --init failed"
cmp -s "$delivered" "$work/orb.dft" || fail "--init did not copy the delivered orb.dft"
start_pane "$orbexe"
wait_row 1 "Edit  Run"
stop_server

alone=$(mktemp -d)
trap 'cleanup; rm -rf "$alone"' EXIT
mkdir "$alone/bin"
cp "$orbexe" "$alone/bin/orbexe"
rm "$work/orb.dft"
start_pane "$alone/bin/orbexe"
wait_text 'EXIT=1'
wait_text 'File not found (orb.dft)'
if tmux -L "$socket" capture-pane -p -t orb | grep -qF -- '--init'; then
  fail "an orbexe without a delivered orb.dft gave the advice"
fi
echo "PASS"
