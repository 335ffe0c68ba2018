#!/usr/bin/env bash
# Drives the real orbexe in an 80 x 25 tmux pane: the bar, moves by hot letter and arrow, the
# colours of the marked item, quitting, and the parameter file it leaves behind.
set -euo pipefail
orbexe=$1
delivered=$2
socket="orb-e2e-$$"
source "$(dirname "$0")/tmux_driver.sh"

# The bar shows the date the calculator read at its start, which lies between these two
# readings: a start at midnight shows either day.
before=$(date +%m-%d-%Y)
start_pane "$orbexe"
wait_row 1 "Edit  Run"
after=$(date +%m-%d-%Y)
bar=$(row 1 | sed 's/ *$//')
menu="  Edit  Run  Code  Help  Dos  Graphs  zOd   vesPer  Quit            "
[ "$bar" = "$menu$before" ] || [ "$bar" = "$menu$after" ] || fail "bar reads '$bar'"
wait_row 2 "^  Enter the PARAMETERS CHANGING MENU to edit the input data"
row 5 | grep -q "Ver. 4.0" || fail "no title box under the bar"

key h
wait_row 2 "^  See the user manual"
# The marked item is bright white on red.
tmux -L "$socket" capture-pane -e -p -t orb | sed -n 1p | grep -q $'41m Help ' ||
  tmux -L "$socket" capture-pane -e -p -t orb | sed -n 1p | grep -q $'41;1m Help \|1;41m Help \|41m\e\[1m Help ' ||
  fail "Help is not shown marked: $(tmux -L "$socket" capture-pane -e -p -t orb | sed -n 1p | cat -v)"

key Left
wait_row 2 "^  Interested in source code?"

quit_calculator

cmp -s "$delivered" "$work/orb.dft" || fail "orb.dft differs from the delivered file"
echo "PASS"
