# Shared by the end-to-end scripts that drive a real terminal on a virtual X display: a working
# folder holding a copy of the delivered orb.dft, a display of their own with DISPLAY set to it,
# and a way to find the terminal's window. Every process put in $pids ends with the script.
# Source it after setting $delivered (the delivered orb.dft) and $terminal (xterm or kitty).
for tool in Xvfb xdotool "$terminal"; do
  command -v "$tool" >/dev/null || { echo "$tool is missing"; exit 77; }
done
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
cp "$delivered" "$work/orb.dft"
fail() { echo "FAIL ($terminal): $*"; exit 1; }

# A display of our own, on the first number free (Xvfb writes it to the file).
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(cat "$work/display")"
for _ in $(seq 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done

# Waits until the terminal started has its window, into $window.
wait_window() {
  window=""
  for _ in $(seq 200); do
    window=$(xdotool search --class "$terminal" 2>/dev/null | head -1 || true)
    [ -n "$window" ] && return 0
    sleep 0.1
  done
  fail "no $terminal window"
}
