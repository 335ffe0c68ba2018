#!/usr/bin/env bash
# VESPER alone in an 80 x 25 tmux pane on the delivered orb.dft: paused, its wait for a key
# takes no processor time (at most two clock ticks over two seconds, its screen drawn already);
# Space plays, and the pictures move on; Q leaves it with the terminal's modes as they were.
set -euo pipefail
vesper=$1
delivered=$2
socket="orb-vesper-paused-e2e-$$"
source "$(dirname "$0")/tmux_driver.sh"

# The processor time process $1 has used, in clock ticks.
ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat" 2>/dev/null || echo 0; }
screen() { tmux -L "$socket" capture-pane -p -t orb; }

start_pane "$vesper"
wait_row 25 "^SpacePlay .*QQuit"
pid=$(program_pid)
# The first picture is out; a moment more for the terminal to take it.
sleep 0.5
start=$(ticks "$pid")
sleep 2
used=$(($(ticks "$pid") - start))
[ "$used" -le 2 ] || fail "paused, vesper used $used clock ticks in two seconds"

key Space
wait_row 25 "^SpacePause .*Loop: off"
before=$(screen)
moved=no
for _ in $(seq 100); do
  sleep 0.1
  if [ "$(screen)" != "$before" ]; then moved=yes; break; fi
done
[ "$moved" = yes ] || fail "playing, the picture never moved on"
key q
wait_text "EXIT=0 MODES=same"
echo "PASS"
