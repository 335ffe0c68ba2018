#!/usr/bin/env bash
# The calculator killed (kill -9) while a program it started has the terminal: an interactive
# shell takes the terminal back and runs on a command that reads none of it, so the line typed
# next waits unread. That line ends the child (the graphs program, the manual viewer), left in a
# process group without its terminal, as a hang-up does: it neither stays nor spins on reads
# that can only fail.
set -euo pipefail
orbexe=$1
delivered=$4
socket="orb-e2e-killed-$$"
source "$(dirname "$0")/tmux_driver.sh"
command -v bash >/dev/null || { echo "bash is missing"; exit 77; }

# The processor time process $1 has used, in clock ticks.
ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat" 2>/dev/null || echo 0; }

for child in graphs help; do
  tmux -L "$socket" -f /dev/null new-session -d -s orb -x 80 -y 25 -c "$work" \
    "env TERM=$term ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0} PS1='$ ' bash --norc --noprofile -i"
  type_text "sh -c 'echo \$\$ >\"\$0\"; exec \"\$1\"' '$state/pid' '$orbexe'; sleep 600"
  key Enter
  calculator=$(program_pid)
  wait_row 1 "Edit  Run"
  if [ "$child" = graphs ]; then
    key 6
    wait_row 2 "^  View various of graphics"
    key Enter
    wait_row 24 "\[Ver. 3.0\]"
  else
    key 4
    wait_row 2 "See the user manual"
    key Enter
    wait_text "Topics"
  fi
  pid=$(ps -o pid= --ppid "$calculator" | tr -d ' ')
  [ -n "$pid" ] || fail "the calculator started no $child program"
  group=$(ps -o pgid= -p "$pid" | tr -d ' ')
  kill -KILL "$calculator"
  for _ in $(seq 300); do
    [ "$(ps -o tpgid= -p "$pid" | tr -d ' ')" != "$group" ] && break
    sleep 0.1
  done
  # The shell restores its own line mode after a job killed by a signal: a whole line is input.
  type_text x
  key Enter
  start=$(ticks "$pid")
  for _ in $(seq 300); do
    running "$pid" || break
    [ $(($(ticks "$pid") - start)) -lt "$(getconf CLK_TCK)" ] || break
    sleep 0.1
  done
  if running "$pid"; then
    kill -KILL "$pid"
    fail "the $child program went on without its terminal, using $(($(ticks "$pid") - start)) ticks"
  fi
  stop_server
done
echo "PASS"
