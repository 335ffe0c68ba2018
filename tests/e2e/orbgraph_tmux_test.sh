#!/usr/bin/env bash
# Drives the graphs program from the real calculator in an 80 x 25 tmux pane: item 6 starts
# orbgraph (found beside orbexe), graph a shows its texts as characters in their cells, a key
# brings the graphs menu back; graphs c and d answer dates at their prompts, d goes on to the
# analemma; graph j shows its caption and scale; graphs e and f answer dates, graph g shows its
# range and a key ends it; Q returns to the calculator's bar, and 9 Enter quits.
set -euo pipefail
orbexe=$1
orbgraph=$2
delivered=$3
socket="orb-graph-e2e-$$"
source "$(dirname "$0")/tmux_driver.sh"
expect_beside_orbexe "$orbgraph"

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

# Graph c: a date read off the curve, an impossible one reported, a text without "/" ends it.
key c
key Enter
wait_row 22 "Interpolation: enter date in <mm/dd> format, else to EXIT ?"
expect_at 1 12 "S o l a r    D e c l i n a t i o n,  LATITUDE, in degree"
expect_at 5 1 " 24"
type_text "3/21"
key Enter
wait_row 23 "J.day:  80"
expect_at 23 8 "Date:  3/21 , J.day:  80 , Solar Declination =  -0.4038 °"
type_text "2/30"
key Enter
wait_row 23 "Error entry, no such day in this month"
key x
wait_row 22 "EXIT ? *$"
type_text "x"
key Enter
wait_row 24 "\[Ver. 3.0\]"

# Graph d, then the analemma with its zero days, its vertical label readable letter by letter.
key d
key Enter
wait_row 22 "Interpolation: enter date in <mm/dd> format, else to EXIT ?"
expect_at 5 8 "Total time offset = EofT + 4 * (Lst - Lloc), in min"
type_text "6/21"
key Enter
wait_row 24 "Total offset"
expect_at 23 8 "Date:  6/21 , J.day: 172 , Equation of Time =  -1.50 mins"
expect_at 24 35 "Total offset     =   0.50 mins"
type_text "x"
key Enter
wait_row 24 "following days"
expect_at 1 31 "T H E     A N A L E M M A"
expect_at 24 10 "Equation of Time = 0  for the following days : 4/16 6/14 8/30 12/23"
[ "$(for r in $(seq 4 14); do row "$r" | cut -c2; done | tr -d '\n')" = "DECLINATION" ] ||
  fail "the analemma's vertical label does not read DECLINATION"
key x
wait_row 24 "\[Ver. 3.0\]"

# Graph j: the global view's caption, latitude scale and month letters in their cells.
key j
key Enter
wait_row 20 "Latitude"
expect_at 4 70 "The"
expect_at 12 70 "Horizontal"
expect_at 1 7 "90"
expect_at 12 7 " 0"
expect_at 23 7 "90"
expect_at 10 27 "sun's"
key x
wait_row 24 "\[Ver. 3.0\]"
# Graphs e and f: the irradiance and the tilted plane's total read off at a date.
key e
key Enter
wait_row 22 "Interpolation: enter date in <mm/dd> format, else to EXIT ?"
expect_at 3 15 "E.T. Solar radiation on a plane NORMAL to the sun ray"
expect_at 9 28 "Solar constant : 1353 W/m²"
expect_at 10 1 "1350"
type_text "6/21"
key Enter
wait_row 23 "J.day: 172"
expect_at 23 8 "Date:  6/21 , J.day: 172 , Solar Radiant =  1309.08 W/m²"
type_text "x"
key Enter
wait_row 24 "\[Ver. 3.0\]"
key f
key Enter
wait_row 22 "Interpolation: enter date in <mm/dd> format, else to EXIT ?"
expect_at 1 1 "E.T. Solar radiation (MJ/m²-day) on HORI/VERTI/TILTED plane at  40.5°latitude"
expect_at 4 60 "Tilted 45.0°"
type_text "6/21"
key Enter
wait_row 23 "J.day: 172"
expect_at 23 6 "Date:  6/21 , J.day: 172 , Solar Radiant (on Tilted surface) =  31.18 MJ/m²"
type_text "x"
key Enter
wait_row 24 "\[Ver. 3.0\]"
# Graph g: its range and caption; the key ends it at its wait, or while it draws.
key g
key Enter
wait_row 22 "HORI.  plane at various latitude"
expect_at 1 5 "Latitude range from    0.0°  to   40.0°  with the Interval equal to 10.0°"
key x
wait_row 24 "\[Ver. 3.0\]"

key q
key Enter
wait_row 2 "^  View various of graphics"
row 24 | grep -q "Ver. 3.0" && fail "the graphs menu's frame is still on screen"
expect_at 1 1 "  Edit  Run  Code  Help  Dos  Graphs"

quit_calculator

cmp -s "$delivered" "$work/orb.dft" || fail "orb.dft differs from the delivered file"
echo "PASS"
