#!/usr/bin/env bash
# Serves the web page (build-web/site/, or the folder given) for the computers around, on the
# port given or 8000: the compressed copies the build writes, the right types, and caching
# headers under which a new build is seen at once (scripts/serve_web.py; python3 only).
#   scripts/serve-web.sh [PORT] [FOLDER] [--bind ADDRESS]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
port=8000
folder="$here/../build-web/site"
options=()
positional=0
while [ $# -gt 0 ]; do
  case "$1" in
    --bind) options+=(--bind "${2:?--bind needs an address}"); shift 2 ;;
    --bind=*) options+=("$1"); shift ;;
    -h|--help) exec python3 "$here/serve_web.py" --help ;;
    *)
      if [ $positional -eq 0 ]; then port="$1"; else folder="$1"; fi
      positional=$((positional + 1)); shift ;;
  esac
done
exec python3 "$here/serve_web.py" "${options[@]}" "$port" "$folder"
