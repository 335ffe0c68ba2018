#!/usr/bin/env bash
# Drives ZOD from the real calculator in an 80 x 25 tmux pane: item 7 starts zod (found beside
# orbexe) on the site of orb.dft, whose Compare, cOnstant and cLear tables open and close;
# Esc leaves it and the calculator's bar is back with item 7 marked; started again, Q leaves
# it; the calculator then quits, and orb.dft is as delivered. On the first visit the Year
# list opens a graph on the terminal, and a key brings the list back; the Ground item shows
# the tilted plane hour by hour and goes back to the bar.
set -euo pipefail
orbexe=$1
zod=$2
delivered=$3
socket="orb-zod-e2e-$$"
source "$(dirname "$0")/tmux_driver.sh"
expect_beside_orbexe "$zod"

start_pane "$orbexe"
wait_row 1 "Edit  Run"
for way in Escape q; do
  key o
  wait_row 2 "^  run ZOD program"
  key Enter
  wait_row 24 "\[ZOD lab\]"
  expect_at 1 1 "  Compare  Year  cOnstant  Ground  cLear  Working  Vesper  Settings  Quit"
  expect_at 8 6 "Site of orb.dft : latitude 40.50, longitude 74.50, zone 75.00 (west +)"
  expect_at 9 6 "Date            : 6/21"
  # Compare, marked first, opens the table of the same site; Esc goes back to ZOD's bar.
  key Enter
  wait_row 23 "(cOnstant)\.$"
  expect_at 7 1 "Declination         degree         23.450"
  key Escape
  wait_row 13 "ZOD only reads them\."
  if [ "$way" = Escape ]; then
    key y
    key Enter
    wait_row 6 "Back to ZOD's bar"
    key d
    key Enter
    wait_row 1 "Declination over [0-9]*: the package and Spencer minus the precise sun"
    wait_row 21 "package: largest error"
    key x
    wait_row 6 "Back to ZOD's bar"
    key b
    key Enter
    wait_row 8 "Site of orb.dft"
    # Ground, marked by its hot letter: its form, the tilted plane's hours on the settings'
    # Kt and Rho (the defaults, 0.5 and 0.2), back to the form and to the bar.
    key g
    key Enter
    wait_row 7 "Ground level of the day"
    key t
    key Enter
    wait_row 1 "Ground level: the tilted plane 45.00"
    expect_at 8 1 " 4:30 -  5:30   0.000   0.128   0.004   0.132   0.000   0.128   0.004   0.132"
    key Escape
    wait_row 7 "Ground level of the day"
    key b
    key Enter
    wait_row 2 "The day at ground level"
  fi
  # cOnstant and cLear by their hot letters: the same day's E.T. total as the calculator's,
  # and the clear day of the same site.
  key o
  key Enter
  wait_row 8 "^day, horizontal      41\.475   41\.904   41\.720"
  key Escape
  wait_row 13 "ZOD only reads them\."
  key l
  key Enter
  wait_row 1 "A clear day: Hottel's clear sky, the hours for Midlatitude summer"
  expect_at 11 1 "your Kt            41.475               20.738  0.50"
  key Escape
  wait_row 13 "ZOD only reads them\."
  # Working: report b's numbers of the day; Enter on the first opens its page, Esc goes back.
  key w
  key Enter
  wait_row 25 "Enter its working"
  key Enter
  wait_row 1 "Working: "
  wait_text "zod --working"
  key Escape
  wait_row 25 "Enter its working"
  key Escape
  wait_row 13 "ZOD only reads them\."
  key "$way"
  wait_row 1 "Edit  Run"
  row 24 | grep -q "ZOD lab" && fail "ZOD's frame is still on screen after $way"
  expect_at 2 1 "  run ZOD program"
done

quit_calculator
cmp -s "$delivered" "$work/orb.dft" || fail "orb.dft differs from the delivered file"
[ ! -e "$work/zod.dft" ] || fail "ZOD wrote zod.dft without a changed setting"
echo "PASS"
