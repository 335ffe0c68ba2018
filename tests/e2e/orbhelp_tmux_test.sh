#!/usr/bin/env bash
# Drives the manual viewer in an 80 x 25 tmux pane. From the calculator: item 4 starts
# "OrbHelp /s" (found beside orbexe), whose lists open over the calculator's screen, which
# stays as it was around them; a topic opens, Ctrl+Z scrolls it without stopping the viewer;
# Esc out, and the calculator's screen is back cell for cell, colours included. On its own:
# the desktop with the manual's title, a topic, Esc out to a blank screen and the terminal
# as it was.
set -euo pipefail
orbexe=$1
orbhelp=$2
delivered=$3
socket="orb-help-e2e-$$"
source "$(dirname "$0")/tmux_driver.sh"
expect_beside_orbexe "$orbhelp"

# The pane's cells with their colours. A blank's foreground cannot be seen, and curses leaves
# it at the terminal's default where it clears a row's end but not where it repaints a whole
# screen; the resets to the default foreground are therefore left out.
pane() { tmux -L "$socket" capture-pane -p -e -t orb | sed 's/\x1b\[39m//g'; }
# Rows $1 to $2 of a pane captured with its colours.
rows_of() { sed -n "$1,$2p"; }

start_pane "$orbexe"
wait_row 1 "Edit  Run"
key 4
wait_row 2 "See the user manual"
pane >"$state/calculator"
tmux -L "$socket" capture-pane -p -t orb >"$state/calculator_text"
key Enter

# The top-level list over the calculator's screen: no desktop, the bar and the title screen
# around the list as they were (the bar's text; the calculator takes the bar's highlight off
# "Help" while the viewer runs).
wait_text "Topics"
expect_at 6 11 "A.    Getting Started"
expect_at 1 3 "Edit  Run  Code  Help  Dos  Graphs  zOd   vesPer  Quit"
tmux -L "$socket" capture-pane -p -t orb >"$state/over"
# The list of the manual's nine groups covers rows 5 to 16.
for range in "2 4" "17 25"; do
  # shellcheck disable=SC2086
  [ "$(rows_of $range <"$state/over")" = "$(rows_of $range <"$state/calculator_text")" ] ||
    fail "rows $range changed under the list"
done

key Enter
wait_text "A.1.  About ORB"
key Enter
wait_text "Line 1 of"
key C-z
wait_text "Line 2 of"
key Down
wait_text "Line 3 of"
key Escape
key Escape
wait_row 6 "A.    Getting Started"
key Escape
for _ in $(seq 50); do
  [ "$(pane)" = "$(cat "$state/calculator")" ] && break
  sleep 0.1
done
[ "$(pane)" = "$(cat "$state/calculator")" ] || {
  diff <(cat "$state/calculator") <(pane) || true
  fail "the calculator's screen is not as before"
}
key 9
key Enter
wait_text "EXIT=0 MODES=same"
stop_server

# On its own: the desktop and the title, then a blank screen.
start_pane "$orbhelp"
wait_row 1 "ORB SOLAR ENGINEERING - USER'S GUIDE"
expect_at 2 1 "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░"
expect_at 25 41 "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░"
expect_at 6 11 "A.    Getting Started"
key Down
key Enter
wait_text "B.1.  The main menu"
# Ctrl+Enter (a line feed, Ctrl+J) leaves the list as a choice, without opening the topic.
key C-j
wait_gone "B.1.  The main menu"
expect_at 7 11 "B."
key Enter
wait_text "B.1.  The main menu"
key Enter
wait_text "Line 1 of"
key C-NPage
wait_text "Line"
key Escape
key Escape
key Escape
wait_row 1 "^EXIT=0 MODES=same$"
# It left the screen blank, the cursor at the top left, where the shell then wrote.
[ "$(tmux -L "$socket" capture-pane -p -t orb | sed -n '2,25p' | tr -d ' \n')" = "" ] ||
  fail "orbhelp left something on the screen"
stop_server

# A print command that never ends: the keyboard stays live while it runs, Esc ends every
# process of it, and the printer error dialog asks as for a printer that is off line.
export ORB_PRINTER="|echo \$\$ >'$state/print_group'; sleep 1000"
start_pane "$orbhelp"
unset ORB_PRINTER
wait_row 6 "A.    Getting Started"
key Enter
wait_text "A.1.  About ORB"
key Enter
wait_text "Line 1 of"
key p
wait_text "Ready printer and press a key"
key Space
for _ in $(seq 300); do [ -s "$state/print_group" ] && break; sleep 0.1; done
group=$(cat "$state/print_group")
[ -n "$group" ] || fail "the print command never started"
key Escape
wait_text "off line"
[ -z "$(ps -e -o pgid=,stat= | awk -v g="$group" '$1 == g && $2 !~ /^Z/')" ] ||
  fail "the print command's processes still run"
key Escape
wait_gone "Printer error"
wait_text "Line 1 of"
key Escape
key Escape
key Escape
wait_row 1 "^EXIT=0 MODES=same$"
