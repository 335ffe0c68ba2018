#!/usr/bin/env bash
# The precise sun against the astronomy-engine ephemeris (ephemeris_check.mjs): skipped, with the
# reason, where Node.js is missing.
# Usage: ephemeris_check.sh <precise_sun_table program> <node_modules folder holding the package>
set -euo pipefail
command -v node >/dev/null || {
  echo "node is missing: the ephemeris check needs Node.js and astronomy-engine" \
    "(scripts/install-web-packages.sh)"
  exit 77
}
exec node "$(dirname "$0")/ephemeris_check.mjs" "$@"
