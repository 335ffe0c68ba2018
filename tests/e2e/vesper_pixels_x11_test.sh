#!/usr/bin/env bash
# VESPER in pixels in a real terminal on a virtual X display: xterm as a VT340 (sixels) or
# kitty (its graphics protocol), 80 x 25 cells. The real orbexe runs in it; item 8 starts
# vesper beside it, whose sky reaches the terminal as a picture in the terminal's protocol (as
# the terminal's record of what the programs wrote shows); Q leaves it and the calculator's
# bar is drawn again with item 8 marked; 9 and Enter end the calculator with status 0, and
# orb.dft is as delivered. Keys are typed with the X keyboard (xdotool).
set -euo pipefail
terminal=$1
orbexe=$(realpath "$2")
vesper=$(realpath "$3")
delivered=$4
[ "$(dirname "$orbexe")" = "$(dirname "$vesper")" ] || { echo "vesper is not beside orbexe"; exit 1; }
source "$(dirname "$0")/x_display.sh"

# Each terminal keeps a record of the bytes the programs write to it. xterm knows sixels as a
# VT340 but has no entry in the terminal database for them, so ORB_GRAPHICS=pixels asks for
# them; kitty is recognised as it is.
run="cd '$work' && ASAN_OPTIONS=detect_leaks=0 '$orbexe'; echo \$? >'$work/exit'"
case "$terminal" in
  xterm)
    picture=$'\eP[0-9;]*q'  # a sixel image's introducer
    (ORB_GRAPHICS=pixels exec xterm -ti vt340 -fn 6x13 -b 0 -geometry 80x25+0+0 \
      -l -lf "$work/log" -e sh -c "$run") &
    ;;
  kitty)
    picture=$'\e_Ga=T'  # kitty's image transmitted and shown
    (exec kitty --config NONE --dump-bytes "$work/log" -o initial_window_width=80c \
      -o initial_window_height=25c -o remember_window_size=no sh -c "$run" >/dev/null 2>&1) &
    ;;
  *) fail "no such terminal" ;;
esac
pids+=($!)
wait_window
xdotool windowfocus --sync "$window" 2>/dev/null || true

# The record from byte $1 on.
written_since() { tail -c +$(($1 + 1)) "$work/log" 2>/dev/null || true; }
log_size() { stat -c %s "$work/log" 2>/dev/null || echo 0; }
# Waits until the programs have written what matches the extended expression $2 after byte $1.
wait_written() {
  for _ in $(seq 300); do
    written_since "$1" | grep -aqE -- "$2" && return 0
    sleep 0.1
  done
  fail "nothing like '$2' was written"
}
key() {
  xdotool key --clearmodifiers "$1"
  sleep 0.3
}

wait_written 0 "$(date +%m-%d-%Y)"  # the bar's date
grep -aqE -- "$picture" "$work/log" && fail "a picture before VESPER started"
key p
wait_written 0 "run VESPERAL program"
before=$(log_size)
key Return
wait_written "$before" "$picture"
# A view key draws the next picture, in pixels again.
before=$(log_size)
key 2
wait_written "$before" "$picture"
before=$(log_size)
key q
wait_written "$before" "run VESPERAL program"
written_since "$before" | grep -aqE -- "$picture" && fail "a picture after Q"
key 9
key Return
for _ in $(seq 100); do [ -s "$work/exit" ] && break; sleep 0.1; done
[ "$(cat "$work/exit" 2>/dev/null)" = 0 ] || fail "the calculator did not end with status 0"
cmp -s "$delivered" "$work/orb.dft" || fail "orb.dft differs from the delivered file"
echo "vesper in $terminal pixels: ok"
