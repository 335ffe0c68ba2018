# Shared by the end-to-end scripts: an 80 x 25 tmux pane on a private server, a working folder
# holding a copy of the delivered orb.dft, and ways to read the pane and type into it.
# Source it after setting $delivered (the delivered orb.dft) and $socket (a server name).
command -v tmux >/dev/null || { echo "tmux is missing"; exit 77; }
export LC_ALL=C.UTF-8  # ${row:col:len} counts characters, not bytes

work=$(mktemp -d)    # the programs' folder, with their orb.dft
state=$(mktemp -d)   # the driver's own files
e2e_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# Ends the private server and takes its socket away, so that a new session started next
# cannot reach a server that is still on its way out ("server exited unexpectedly").
stop_server() {
  tmux -L "$socket" kill-server 2>/dev/null || true
  rm -f "${TMUX_TMPDIR:-/tmp}/tmux-$(id -u)/$socket"
}
cleanup() {
  stop_server
  rm -rf "$work" "$state"
}
trap cleanup EXIT
cp "$delivered" "$work/orb.dft"

fail() { echo "FAIL: $*"; echo "--- screen:"; tmux -L "$socket" capture-pane -p -t orb 2>/dev/null || true; exit 1; }
row() { tmux -L "$socket" capture-pane -p -t orb | sed -n "$1p"; }
# Waits until row $1 of the pane matches the pattern $2 (a loaded machine starts the
# sanitizer builds slowly, so the wait is long).
wait_row() {
  for _ in $(seq 300); do
    if row "$1" | grep -q -- "$2"; then return 0; fi
    sleep 0.1
  done
  fail "row $1 never matched '$2' (it reads '$(row "$1")')"
}
# Waits until the pane holds the fixed text $1 somewhere.
wait_text() {
  for _ in $(seq 300); do
    if tmux -L "$socket" capture-pane -p -t orb | grep -qF -- "$1"; then return 0; fi
    sleep 0.1
  done
  fail "the pane never showed '$1'"
}
# Waits until the fixed text $1 is nowhere in the pane.
wait_gone() {
  for _ in $(seq 300); do
    tmux -L "$socket" capture-pane -p -t orb | grep -qF -- "$1" || return 0
    sleep 0.1
  done
  fail "the pane still shows '$1'"
}
# Row $1 from column $2 (from 1) must read $3.
expect_at() {
  local text
  text=$(row "$1")
  [ "${text:$(($2 - 1)):${#3}}" = "$3" ] || fail "row $1 column $2 reads '${text:$(($2 - 1)):${#3}}', not '$3'"
}
# One key, then a pause: a key typed again into a full keyboard buffer counts once.
key() { tmux -L "$socket" send-keys -t orb "$@"; sleep 0.2; }
# Typed text, one key at a time; line input takes every key, repeated ones too.
type_text() { tmux -L "$socket" send-keys -t orb -l -- "$1"; sleep 0.2; }
# The terminal type the programs run under: ORB_E2E_TERM, or screen (8 colours) when unset;
# CTest runs every script under screen and under xterm-256color (16 colours).
term=${ORB_E2E_TERM:-screen}
# Starts "$@" in the pane, keeping the pane after it ends so that its exit status can be read
# as "EXIT=n", and whether it left the terminal's modes as it found them as "MODES=same".
start_pane() {
  rm -f "$state/pid"
  local settings="TERM=$term ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}"
  settings+=" ORB_E2E_IGNORE_HANGUP=${ORB_E2E_IGNORE_HANGUP:-}"
  tmux -L "$socket" -f /dev/null new-session -d -s orb -x 80 -y 25 -c "$work" \
    "env $settings sh '$e2e_dir/pane_program.sh' '$state/pid' $*"
  tmux -L "$socket" set-option -t orb remain-on-exit on >/dev/null
}
# The pid of the program started last in the pane.
program_pid() {
  for _ in $(seq 100); do
    [ -s "$state/pid" ] && { cat "$state/pid"; return 0; }
    sleep 0.1
  done
  fail "the program never started"
}
# Whether process $1 still runs (a zombie has ended: nobody may be left to reap it).
running() {
  local process_state
  process_state=$(ps -o stat= -p "$1" 2>/dev/null) || return 1
  [ "${process_state#Z}" = "$process_state" ]
}

# Stops the script unless the program $1 stands beside $orbexe, where the calculator finds it.
expect_beside_orbexe() {
  [ "$(dirname "$orbexe")" = "$(dirname "$1")" ] || fail "$(basename "$1") is not beside orbexe"
}
# Quits the calculator from its bar by item 9 and waits until it has ended with status 0 and
# the terminal's modes as they were.
quit_calculator() {
  key 9
  wait_row 2 "^  QUIT this program"
  key Enter
  wait_row 1 "EXIT=0 MODES=same"
}
