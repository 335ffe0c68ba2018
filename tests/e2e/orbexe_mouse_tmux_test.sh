#!/usr/bin/env bash
# Drives the real orbexe in an 80 x 25 tmux pane with tmux's mouse on, and clicks as a terminal
# reports a click: the xterm mouse sequence that the terminal type names (the X10 form for
# screen, the SGR form for xterm-256color), written into the pane's input. A click on "Run"
# drops the Run menu, one on its "Q." line closes it, one on "Quit" ends the program. With
# ORB_MOUSE=off the program never asks the terminal for mouse reports.
set -euo pipefail
orbexe=$1
delivered=$2
socket="orb-e2e-mouse-$$"
source "$(dirname "$0")/tmux_driver.sh"

# A press and release of the left button on the terminal's cell at row $1, column $2 (from 1).
click() {
  local row=$1 col=$2
  if [ "$term" = screen ]; then
    # ESC [ M, then the button, column and row, each plus 32.
    local press release
    press=$(printf '1b 5b 4d %x %x %x' 32 $((col + 32)) $((row + 32)))
    release=$(printf '1b 5b 4d %x %x %x' 35 $((col + 32)) $((row + 32)))
    tmux -L "$socket" send-keys -t orb -H $press $release
  else
    tmux -L "$socket" send-keys -t orb -l -- $'\e'"[<0;$col;${row}M"$'\e'"[<0;$col;${row}m"
  fi
  sleep 0.2
}
# Whether the program in the pane asked the terminal for mouse reports, as tmux saw it.
mouse_reported() { tmux -L "$socket" display-message -p -t orb '#{mouse_any_flag}'; }

start_pane "$orbexe"
tmux -L "$socket" set-option -g mouse on >/dev/null
wait_row 1 "Edit  Run"
[ "$(mouse_reported)" = 1 ] || fail "orbexe did not ask for mouse reports"
click 1 9
wait_text "a. Hourly Radiation/day"
expect_at 1 8 "│Run│"
click 7 10  # "Q. ...": back to the main menu
wait_gone "a. Hourly Radiation/day"
click 12 40  # on the title screen, no item: nothing
click 1 54   # Quit
wait_text 'EXIT=0 MODES=same'
[ "$(mouse_reported)" = 0 ] || fail "mouse reports are still on after the end"
stop_server

# ORB_MOUSE=off: no mouse reports asked for, and a click's bytes are no key either.
start_pane env ORB_MOUSE=off "$orbexe"
tmux -L "$socket" set-option -g mouse on >/dev/null
wait_row 1 "Edit  Run"
[ "$(mouse_reported)" = 0 ] || fail "orbexe asked for mouse reports under ORB_MOUSE=off"
click 1 9
sleep 0.5
row 3 | grep -q "a. Hourly" && fail "a click opened the Run menu under ORB_MOUSE=off"
key 9 Enter
wait_text 'EXIT=0 MODES=same'
echo "orbexe mouse in tmux ($term): ok"
