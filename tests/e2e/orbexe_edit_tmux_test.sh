#!/usr/bin/env bash
# Drives the real orbexe in an 80 x 25 tmux pane through the parameter form: a refused month,
# a new latitude and longitude, and the parameter file they reach; the next start shows them.
set -euo pipefail
orbexe=$1
delivered=$2
socket="orb-e2e-edit-$$"
source "$(dirname "$0")/tmux_driver.sh"

start() {
  start_pane "$orbexe"
  wait_row 1 "Edit  Run"
}
# From the main bar on Edit into the main parameter form.
open_form() {
  key Enter
  wait_row 1 "^  Parameters  Daylight  Waveband  Latitude  Back"
  wait_row 2 "^  Edit the major parameters"
  key Enter
  wait_row 5 "PARAMETERS CHANGING MENU"
}
# Out of the form and the Edit bar, and quit.
leave_and_quit() {
  key q
  key Enter
  wait_row 1 "^  Parameters  Daylight"
  key b
  key Enter
  wait_row 2 "^  Enter the PARAMETERS CHANGING MENU"
  quit_calculator
}

start
open_form
wait_row 7 " 1.  Latitude, in degree  *40.5 "

# Month 13 is refused with its message; the month stays 6.
key 4
key Enter
wait_row 10 "Month of the year  *? "
type_text 13
key Enter
wait_row 24 "The input value exceeds the maximum range--12"
key x
wait_row 10 "Month of the year  *6 "
row 24 | grep -q "The input value" && fail "the range message stayed"

key 1
key Enter
wait_row 7 "Latitude, in degree  *? "
type_text -33.9
key Enter
wait_row 7 "Latitude, in degree  *-33.9"
key 2
key Enter
type_text -151.2
key Enter
# The form keeps its width: the longer value is cut at the frame.
wait_row 8 "West > 0°)  *-151\.▐"
leave_and_quit

line() { sed -n "$1p" "$2" | tr -d '\r'; }
[ "$(line 1 "$work/orb.dft")" = "-33.9 " ] || fail "line 1 of orb.dft is '$(line 1 "$work/orb.dft")'"
[ "$(line 2 "$work/orb.dft")" = "-151.2 " ] || fail "line 2 of orb.dft is '$(line 2 "$work/orb.dft")'"
cmp -s <(tail -n +3 "$delivered") <(tail -n +3 "$work/orb.dft") || fail "lines 3-19 of orb.dft changed"
[ "$(wc -l <"$work/orb.dft")" -eq 19 ] || fail "orb.dft does not have 19 lines"

# The next start shows the saved values.
stop_server
start
open_form
wait_row 7 "Latitude, in degree  *-33.9 "
wait_row 8 "West > 0°)  *-151.2 "
leave_and_quit
echo "PASS"
