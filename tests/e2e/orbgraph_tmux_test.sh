#!/usr/bin/env bash
# Drives the graphs program from the real calculator in an 80 x 25 tmux pane: item 6 starts
# orbgraph (found beside orbexe), graph a shows its texts as characters in their cells, a key
# brings the graphs menu back, Q returns to the calculator's bar, and 9 Enter quits.
set -euo pipefail
orbexe=$1
orbgraph=$2
delivered=$3
[ "$(dirname "$orbexe")" = "$(dirname "$orbgraph")" ] || { echo "orbgraph is not beside orbexe"; exit 1; }
socket="orb-graph-e2e-$$"
source "$(dirname "$0")/tmux_driver.sh"

start_pane env ORB_GRAPHICS=symbols "$orbexe"
wait_row 1 "Edit  Run"
key 6
wait_row 2 "^  View various of graphics"
key Enter

# The graphs menu: the calculator's bar, the list hanging from "Graphs", the version.
wait_row 24 "\[Ver. 3.0\]"
expect_at 1 30 "│Graphs│"
expect_at 3 30 "│ a. Sun Path Diagram: Overhead & East sideview │"
expect_at 13 30 "│ Q. Back TO main menu "
expect_at 24 71 "[Ver. 3.0]"

key a
key Enter
wait_row 25 "Press Any key to Continue"
expect_at 1 2 "East"
expect_at 1 32 "sideview"
expect_at 14 2 "Overhead"
expect_at 9 10 "12/21"
expect_at 1 43 "╔═══════╦═════════╗"
expect_at 5 43 "║  4:32 ║ -121.64°║"
expect_at 2 62 "│ Lati. :  40.50° │"
expect_at 6 62 "│ J.Day  :  172   │"
expect_at 9 62 "│ Sun rise:  4:32 │"
expect_at 10 62 "│ Sun set : 19:26 │"
expect_at 20 43 "│Day Length  6/21 : 14 hrs 53 mins │"
expect_at 25 48 "Press Any key to Continue"

key x
wait_row 24 "\[Ver. 3.0\]"
expect_at 1 30 "│Graphs│"

key q
key Enter
wait_row 2 "^  View various of graphics"
row 24 | grep -q "Ver. 3.0" && fail "the graphs menu's frame is still on screen"
expect_at 1 1 "  Edit  Run  Code  Help  Dos  Graphs"

key 9
wait_row 2 "^  QUIT this program"
key Enter
wait_row 1 "EXIT=0 MODES=same"

cmp -s "$delivered" "$work/orb.dft" || fail "orb.dft differs from the delivered file"
echo "PASS"
