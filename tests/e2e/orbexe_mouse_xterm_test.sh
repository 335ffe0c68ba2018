#!/usr/bin/env bash
# Drives the real orbexe in an xterm of 80 x 25 cells on a virtual X display, and clicks with
# the X mouse (xdotool): a click on "Run" drops the Run menu (its lines reach the terminal, as
# xterm's log of what the program wrote shows), one on its "Q." line closes it again, and one
# on "Quit" ends the program, which could not end by clicks had the first two missed.
set -euo pipefail
orbexe=$(realpath "$1")
delivered=$2
terminal=xterm
source "$(dirname "$0")/x_display.sh"

# The fixed font's cells are 6 x 13 pixels; no border, so cell (1, 1) starts at pixel 0, 0.
(cd "$work" && exec xterm -fn 6x13 -b 0 -geometry 80x25+0+0 -l -lf "$work/log" \
  -e sh -c "ASAN_OPTIONS=detect_leaks=0 '$orbexe'; echo \$? >'$work/exit'") &
pids+=($!)
wait_window
# Whether the program writes the fixed text $1 to the terminal within $2 tenths of a second.
written_within() {
  for _ in $(seq "$2"); do
    grep -qF -- "$1" "$work/log" 2>/dev/null && return 0
    sleep 0.1
  done
  return 1
}
# Waits until the program has written the fixed text $1 to the terminal.
wait_output() {
  written_within "$1" 300 || fail "the program never wrote '$1'"
}
# A click in the middle of the cell at row $1, column $2 (from 1).
click() {
  xdotool mousemove --window "$window" $((($2 - 1) * 6 + 3)) $((($1 - 1) * 13 + 6)) click 1
  sleep 0.3
}

wait_output "$(date +%m-%d-%Y)"  # the bar's date
grep -qF "Hourly Radiation" "$work/log" && fail "the Run menu was shown before any click"
# The bar's date can reach the log before the program reads the pointer on a loaded machine: a
# first click that finds no menu is given again, at most twice.
for try in 1 2 3; do
  click 1 9
  written_within "Hourly Radiation/day" 50 && break
  [ "$try" = 3 ] && fail "the program never wrote 'Hourly Radiation/day'"
done
click 7 10
click 1 54
for _ in $(seq 100); do [ -s "$work/exit" ] && break; sleep 0.1; done
[ "$(cat "$work/exit" 2>/dev/null)" = 0 ] || fail "Quit by click did not end orbexe"
echo "orbexe mouse in xterm: ok"
