#!/usr/bin/env bash
# Runs one libFuzzer target for a fixed time, on a working corpus of its own and its kept
# inputs. A crash input it finds is copied into the target's regression folder, where the test
# build replays it from then on: commit it with the fix.
#
#   run_fuzzer.sh <fuzzer> <seconds> <working corpus> <regression folder> <seed folder>
#                 [libFuzzer options...]
set -uo pipefail
fuzzer=$1 seconds=$2 work=$3 regression=$4 seed=$5
shift 5
crashes="$work.crashes"
rm -rf "$crashes"
mkdir -p "$work" "$crashes"
corpora=("$work")
for dir in "$regression" "$seed"; do
  [ -d "$dir" ] && corpora+=("$dir")
done
"$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
  -artifact_prefix="$crashes/" "$@" "${corpora[@]}"
status=$?
if [ "$status" -ne 0 ]; then
  mkdir -p "$regression"
  for input in "$crashes"/*; do
    [ -f "$input" ] || continue
    cp "$input" "$regression/"
    echo "kept the failing input as $regression/$(basename "$input")"
  done
fi
exit "$status"
