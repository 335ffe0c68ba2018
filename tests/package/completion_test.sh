#!/usr/bin/env bash
# The bash completion as installed: sourced into bash, it completes each program's options,
# their fixed values, report a..d's table names and file names, and nothing after "--".
# Arguments: the completion script, then program=path pairs (orbexe, orbgraph, orbhelp, zod,
# vesper).
set -uo pipefail
script=$1
shift
declare -A path
for pair in "$@"; do path[${pair%%=*}]=${pair#*=}; done
status=0
fail() { echo "FAIL: $*"; status=1; }
# shellcheck source=/dev/null
source "$script" || { echo "FAIL: $script does not source"; exit 1; }

for name in orbexe orbgraph orbhelp zod vesper; do
  [ "$(complete -p "$name" 2>&1)" = "complete -F _orb_complete $name" ] ||
    fail "complete -p $name: $(complete -p "$name" 2>&1)"
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" && touch sites.csv site.dft other.txt

# The words as bash splits them (an "=" is a word of its own), the last the one completed.
completes() {
  local program=$1
  shift
  COMP_WORDS=("${path[$program]}" "$@")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  _orb_complete "${COMP_WORDS[0]}" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' ' | sed 's/ $//'
}

# program | words | the completions, sorted
while IFS='|' read -r program words expected; do
  read -ra split <<<"$words"
  [[ $words == *' ' ]] && split+=("")
  got=$(completes "$program" "${split[@]}")
  [ "$got" = "$expected" ] || fail "$program $words: '$got', not '$expected'"
done <<'CASES'
orbexe|--rep|--report
orbexe|--report |a b c d
orbexe|--report b --table |month-sums radiation sun-times
orbexe|--report = a --table = ho|horizontal horizontal-sums
orbexe|--report D --table |day incidence plane solar-angles
orbexe|--dst o|off on
orbexe|--sites s|site.dft sites.csv
orbexe|--report d --lat |
orbexe|--report d -- --|
orbexe|--ver|--version
orbexe|-|-- --azimuth --csv --date --dst --ground --help --init --kt --lat --lon --param-file --report --rho --sites --std-lon --table --tilt --version -h
orbgraph|--graph d|d d2
orbgraph|--sc|--scale
orbgraph|--scale |1 2 3 4 5 6 7 8
orbgraph|--png o|other.txt
zod|--err|--error-year
zod|--graph |declination equation-of-time sunrise-sunset
zod|--error-year --csv --dst o|off on
zod|--scale |1 2 3 4 5 6 7 8
zod|--svg o|other.txt
zod|--graph e --year |
vesper|--view |gnomon sky year
vesper|--view = |gnomon sky year
vesper|--sun p|package precise
vesper|--g|--gif
vesper|--gif o|other.txt
vesper|--date |
vesper|--view sky --time |
vesper|-|-- --date --gif --help --loop --param-file --png --sun --svg --time --version --view --year -h
orbhelp| |--help --version -h -s /s
orbhelp|/s |
CASES
exit $status
