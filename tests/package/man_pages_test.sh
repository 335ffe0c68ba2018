#!/usr/bin/env bash
# The man pages as built: groff formats each without a warning, every @VARIABLE@ is filled,
# the compressed page shows its NAME line through man, and every option and setting that a
# program's --help lists is on its page; vesper's says how its views are read, as its --help.
# Arguments: the build tree's share/man folder, the folder of the filled pages, then
# program=path pairs for the programs whose --help the pages must cover.
set -euo pipefail
man_root=$1
filled=$2
shift 2
status=0
fail() { echo "FAIL: $*"; status=1; }

for page in "$filled"/orbexe.1 "$filled"/orbgraph.1 "$filled"/orbhelp.1 "$filled"/zod.1 \
  "$filled"/vesper.1 "$filled"/orb.dft.5; do
  [ -f "$page" ] || { fail "$page is missing"; continue; }
  warnings=$(groff -t -man -Tutf8 -ww -z "$page" 2>&1) || fail "groff failed on $page"
  [ -z "$warnings" ] || fail "groff warns on $(basename "$page"): $warnings"
  ! grep -n '@[A-Z_]*@' "$page" || fail "$(basename "$page") has a variable left unfilled"
done

# name section NAME-line
while read -r name section line; do
  shown=$(MANPATH="$man_root" MANWIDTH=200 man -P cat "$section" "$name" 2>&1) ||
    fail "man $section $name: $shown"
  grep -qF -- "$line" <<<"$shown" || fail "man $section $name does not show '$line'"
done <<'PAGES'
orbexe 1 orbexe - the ORB calculator
orbgraph 1 orbgraph - the graphs of the ORB solar engineering package
orbhelp 1 orbhelp - the user's guide of the ORB solar engineering package
zod 1 zod - the teaching lab of the ORB solar engineering package
vesper 1 vesper - the sun's path in motion, of the ORB solar engineering package
orb.dft 5 orb.dft - the parameter file of the ORB solar engineering package
PAGES

# How vesper's views are to be read and the days Home and End take, as its --help says them.
vesper_page=$(MANPATH="$man_root" MANWIDTH=200 man -P cat 1 vesper | sed 's/^ *//' | tr '\n' ' ' |
  tr -s ' ')
while read -r words; do
  grep -qF -- "$words" <<<"$vesper_page" || fail "vesper's man page does not say '$words'"
done <<'WORDS'
21 June and 21 December
seen looking up
east is on the left
drawn as a map
east on the right
below 5 degrees
1 to 4 stick heights
WORDS

# What --help lists: the long options, and the settings (words in capitals with an
# underscore, or one of the plain variables the programs read).
for pair in "$@"; do
  name=${pair%%=*}
  program=${pair#*=}
  help=$("$program" --help) || { fail "$name --help ended with status $?"; continue; }
  page=$(MANPATH="$man_root" MANWIDTH=200 man -P cat 1 "$name")
  for option in $(grep -oE -- '--[a-z][a-z-]*' <<<"$help" | sort -u); do
    grep -qE -- "(^|[^a-z-])$option([^a-z-]|$)" <<<"$page" ||
      fail "$name --help lists $option, its man page does not"
  done
  for setting in $(grep -oE '\b(ORB_[A-Z_]+|MMMODE|COMSPEC|PAGER|ESCDELAY)\b' <<<"$help" | sort -u); do
    grep -qw -- "$setting" <<<"$page" || fail "$name --help lists $setting, its man page does not"
  done
done
exit $status
