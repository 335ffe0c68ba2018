#!/usr/bin/env bash
# What the programs print without a screen (help, version, a report) reaches standard output
# or is said to be lost: into a full device each says so on standard error and ends with 1.
# Arguments: the delivered orb.dft (the calculator's report runs on it), then program=path
# pairs.
set -uo pipefail
delivered=$(realpath "$1")
shift
status=0
fail() { echo "FAIL: $*"; status=1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$delivered" "$work/orb.dft"
cd "$work"

for pair in "$@"; do
  name=${pair%%=*}
  program=${pair#*=}
  runs=("--help" "--version")
  [ "$name" = orbexe ] && runs+=("--report d")
  # The picture written to standard output says it in the same words.
  [ "$name" = orbgraph ] && runs+=("--graph a --png -")
  for args in "${runs[@]}"; do
    # shellcheck disable=SC2086  # the arguments are words
    "$program" $args >/dev/full 2>err
    got=$?
    [ "$got" -eq 1 ] || fail "$name $args >/dev/full ended with status $got"
    said=$(cat err)
    [ "$said" = "$name: cannot write standard output: No space left on device" ] ||
      fail "$name $args >/dev/full said '$said'"
  done
done
exit $status
