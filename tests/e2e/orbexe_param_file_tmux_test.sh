#!/usr/bin/env bash
# Drives the real orbexe in an 80 x 25 tmux pane through the two ends a parameter file can
# bring it to: a field that is no number at start ("Type mismatch"), shown as a harmless
# excerpt however hostile its bytes, and a save onto a full disk ("Disk full"), which
# leaves the old file whole. The full disk is a small tmpfs in a mount namespace of its own
# (unshare); where no namespace can be made, the second case is skipped.
set -euo pipefail
orbexe=$1
delivered=$2
socket="orb-e2e-param-$$"
source "$(dirname "$0")/tmux_driver.sh"

# A first field that would retitle the window and clear the screen if it reached the
# terminal as it stands, and runs on far beyond any number.
{
  printf '\033]2;owned\007\033[2J%s\r\n' "$(printf 'x%.0s' $(seq 1000))"
  tail -n +2 "$delivered"
} >"$work/orb.dft"
cp "$work/orb.dft" "$work/crafted.dft"
start_pane "$orbexe"
wait_text 'EXIT=1'
wait_text 'Type mismatch (orb.dft, line 1: "\x1B]2;owned\x07\x1B[2Jxxxxxx...")'
title=$(tmux -L "$socket" display-message -p -t orb '#{pane_title}')
[ "$title" != "owned" ] || fail "the file's bytes retitled the window"
cmp -s "$work/crafted.dft" "$work/orb.dft" || fail "a start that ended at once changed orb.dft"
stop_server

# The full disk: which namespace this user may make, if any.
if unshare -rm true 2>/dev/null; then
  namespace="unshare -rm"
elif [ "$(id -u)" = 0 ] && unshare -m true 2>/dev/null; then
  namespace="unshare -m"
else
  echo "SKIP: no mount namespace for a full disk"
  exit 77
fi
cp "$delivered" "$work/orb.dft"
mkdir "$work/full"
# Inside the namespace: a tmpfs of a few pages holding orb.dft, filled to the last byte,
# then the calculator in it; what the save left is copied out for the checks below.
cat >"$work/on_full_disk.sh" <<INNER
set -u
mount -t tmpfs -o size=64k tmpfs "$work/full" || exit 90
cp "$work/orb.dft" "$work/full/orb.dft"
dd if=/dev/zero of="$work/full/filler" bs=4096 2>/dev/null
cd "$work/full"
env TERM=$term ASAN_OPTIONS=\${ASAN_OPTIONS:-detect_leaks=0} "$orbexe"
status=\$?
cp "$work/full/orb.dft" "$work/after.dft"
ls -a "$work/full" >"$work/listing"
exit \$status
INNER
tmux -L "$socket" -f /dev/null new-session -d -s orb -x 80 -y 25 -c "$work" \
  "$namespace sh $work/on_full_disk.sh; echo EXIT=\$?; sleep 30"
tmux -L "$socket" set-option -t orb remain-on-exit on >/dev/null
for _ in $(seq 300); do
  if row 1 | grep -q "Edit  Run"; then break; fi
  if tmux -L "$socket" capture-pane -p -t orb | grep -q "EXIT=90"; then
    echo "SKIP: no tmpfs could be mounted in the namespace"
    exit 77
  fi
  sleep 0.1
done
wait_row 1 "Edit  Run"
key 9
key Enter
wait_text 'EXIT=1'
wait_text 'Disk full (orb.dft)'
cmp -s "$delivered" "$work/after.dft" || fail "the failed save changed orb.dft"
if grep -qx 'orb.dft.new' "$work/listing"; then fail "the failed save left orb.dft.new"; fi
echo "PASS"
