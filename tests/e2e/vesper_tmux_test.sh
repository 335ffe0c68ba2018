#!/usr/bin/env bash
# Drives VESPER from the real calculator in an 80 x 25 tmux pane: item 8 starts vesper (found
# beside orbexe) on the site and date of orb.dft, in symbols since tmux shows no pixels; the
# views 1, 2 and 3 show their pictures with the help line under them; Q leaves it, the screen
# is cleared and the calculator's bar is back with item 8 marked. ZOD's Vesper item starts it
# too, with the year and sun of zod.dft, and Q gives ZOD's bar back. The calculator then quits, and orb.dft is as delivered.
set -euo pipefail
orbexe=$1
vesper=$2
delivered=$3
socket="orb-vesper-e2e-$$"
source "$(dirname "$0")/tmux_driver.sh"
expect_beside_orbexe "$vesper"
# ZOD's settings: the precise sun of 1990, which its Vesper item passes on.
printf 'year=1990\r\nsun=precise\r\n' >"$work/zod.dft"

start_pane "$orbexe"
wait_row 1 "Edit  Run"
key p
wait_row 2 "^  run VESPERAL program"
key Enter
# The sky of orb.dft's site and date at noon; the help line names the keys.
wait_row 1 "VESPER: the sky"
wait_row 25 "^SpacePlay .*1-3View QQuit"
wait_text "Date       :  06/21"
wait_text "Solar Altitude :   72.95°"
wait_text "Latitude   :  40.50° N"
wait_text "Sun: package formulas"  # item 8 passes nothing: ZOD's settings are ZOD's
key 2
wait_row 1 "THE GNOMON'S SHADOW"
wait_text "Shadow length :    0.31 h"
wait_text "noon shadow points north"
key 3
wait_row 1 "THE SUN AT 12:00 THROUGH THE YEAR"
wait_text "Day length     14:53"
wait_row 25 "DDates 1-3View QQuit"
key 1
wait_row 1 "VESPER: the sky"
key q
wait_row 1 "Edit  Run"
expect_at 2 1 "  run VESPERAL program"
# Nothing of VESPER's screen is left behind the calculator's.
tmux -L "$socket" capture-pane -p -t orb | grep -qF "QQuit" && fail "VESPER's help line is still on screen"

# ZOD's Vesper item starts it with the lab's year and sun (zod is beside orbexe too); Q brings
# ZOD's bar back with Vesper marked, Esc the calculator's.
key o
wait_row 2 "^  run ZOD program"
key Enter
wait_row 24 "\[ZOD lab\]"
key v
wait_row 2 "The sun's path in motion in VESPER"
key Enter
wait_row 1 "VESPER: the sky"
wait_text "Sun: precise sun 1990"
key q
wait_row 24 "\[ZOD lab\]"
expect_at 2 3 "The sun's path in motion in VESPER"
key Escape
wait_row 1 "Edit  Run"

quit_calculator
cmp -s "$delivered" "$work/orb.dft" || fail "orb.dft differs from the delivered file"
echo "PASS"
