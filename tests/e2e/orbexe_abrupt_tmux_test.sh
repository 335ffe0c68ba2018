#!/usr/bin/env bash
# Drives the real orbexe in an 80 x 25 tmux pane to its abrupt ends: a crash gives the shell
# its terminal back and still ends by the signal; a terminal that goes away ends the program
# also when SIGHUP is ignored. And Esc: an arrow whose bytes come apart within the escape
# delay is still an arrow, after it they are Esc and two typed characters.
set -euo pipefail
orbexe=$1
delivered=$2
socket="orb-e2e-abrupt-$$"
source "$(dirname "$0")/tmux_driver.sh"

start() {
  start_pane "$@"
  wait_row 1 "Edit  Run"
  wait_row 2 "^  Enter the PARAMETERS CHANGING MENU"
}

# Crashes: the shell's terminal comes back as it was, the status says which signal (the
# shell may say it in words on the row above).
for signal in SEGV BUS FPE ILL; do
  start "$orbexe"
  kill -s "$signal" "$(program_pid)"
  wait_text "EXIT=$((128 + $(kill -l "$signal"))) MODES=same"
  cmp -s "$delivered" "$work/orb.dft" || fail "SIG$signal: orb.dft changed"
  stop_server
done

# Hang-up: closing the terminal (the whole tmux server goes) ends the program, whether
# SIGHUP is caught or ignored; orb.dft keeps what was saved.
for ignored in "" 1; do
  ORB_E2E_IGNORE_HANGUP=$ignored start "$orbexe"
  pid=$(program_pid)
  stop_server
  for _ in $(seq 300); do
    running "$pid" || break
    sleep 0.1
  done
  if running "$pid"; then
    kill -KILL "$pid"
    fail "orbexe went on after its terminal hung up (SIGHUP $([ -n "$ignored" ] && echo ignored || echo caught))"
  fi
  cmp -s "$delivered" "$work/orb.dft" || fail "the hang-up changed orb.dft"
done

# The Right arrow, as the terminal type says it is sent (Esc O C while the keypad is on), split
# after its Esc. Within the delay, here a slow link's second, it is still the arrow: the bar
# moves on to Run. After the default delay Esc has come alone and what follows is typed text:
# its C is the hot key of Code.
right=$(tput -T "$term" kcuf1)
[ "${right:0:1}" = $'\e' ] || fail "the Right arrow of $term does not start with Esc"
start env ESCDELAY=1000 "$orbexe"
tmux -L "$socket" send-keys -t orb Escape
sleep 0.1
type_text "${right:1}"
wait_row 2 "^  General calculation, TEXT output"
stop_server

start "$orbexe"
tmux -L "$socket" send-keys -t orb Escape
sleep 1
type_text "${right:1}"
wait_row 2 "^  Interested in source code?"
key 9
key Enter
wait_row 1 "^EXIT=0 MODES=same"
echo "PASS"
