# Bash completion for the programs of ORB: orbexe, orbgraph, orbhelp, zod and vesper. Installed once under
# each program's name in share/bash-completion/completions/, where bash-completion loads it on
# the first Tab after that name; or sourced by hand. The options and report a..d's table names
# come from the program's own --help, so they are always the ones it takes.

# The long options (and -h) that "$1 --help" lists.
_orb_options() {
  "$1" --help 2>/dev/null | grep -oE -- '(^|[ ,])(-h|--[a-z][a-z-]*)' | tr -d ' ,' | sort -u
}

# The table names of report $2, as "$1 --help" lists them ('  a: "day" "ground" ...').
_orb_tables() {
  "$1" --help 2>/dev/null | sed -n "s/^  $2: //p" | tr -d '"'
}

_orb_files() {
  compopt -o filenames 2>/dev/null
  mapfile -t COMPREPLY < <(compgen -f -- "$1")
}

_orb_complete() {
  local program=$1 cur=${COMP_WORDS[COMP_CWORD]} at=$((COMP_CWORD - 1))
  COMPREPLY=()
  # --option=value: bash takes "=" as a word of its own.
  if [[ $cur == = ]]; then
    cur=
  elif [[ ${COMP_WORDS[at]} == = ]]; then
    ((at--))
  fi
  local prev=${COMP_WORDS[at]} i
  # After "--" nothing is an option, and none of the programs takes anything else.
  for ((i = 1; i < at; i++)); do [[ ${COMP_WORDS[i]} == -- ]] && return 0; done
  [[ $prev == -- ]] && return 0
  local name=${program##*/}
  case $name in
    orbhelp)
      # Only the first argument is read.
      ((COMP_CWORD == 1)) && mapfile -t COMPREPLY < <(compgen -W "/s -s -h --help --version" -- "$cur")
      return 0
      ;;
    orbexe)
      case $prev in
        --report) mapfile -t COMPREPLY < <(compgen -W "a b c d" -- "$cur"); return 0 ;;
        --dst) mapfile -t COMPREPLY < <(compgen -W "on off" -- "$cur"); return 0 ;;
        --param-file | --sites) _orb_files "$cur"; return 0 ;;
        --table)
          local report=d
          for ((i = 1; i < at; i++)); do
            [[ ${COMP_WORDS[i]} == --report ]] && report=${COMP_WORDS[i + 1]}
            [[ ${COMP_WORDS[i]} == --report && ${COMP_WORDS[i + 1]} == = ]] &&
              report=${COMP_WORDS[i + 2]}
          done
          mapfile -t COMPREPLY < <(compgen -W "$(_orb_tables "$program" "${report,,}")" -- "$cur")
          return 0
          ;;
        --lat | --lon | --std-lon | --date | --tilt | --azimuth | --kt | --ground | --rho)
          return 0
          ;;
      esac
      ;;
    orbgraph)
      case $prev in
        --graph) mapfile -t COMPREPLY < <(compgen -W "a b c d d2 e f g h i j" -- "$cur"); return 0 ;;
        --scale) mapfile -t COMPREPLY < <(compgen -W "1 2 3 4 5 6 7 8" -- "$cur"); return 0 ;;
        --png | --svg | --param-file) _orb_files "$cur"; return 0 ;;
        --date) return 0 ;;
      esac
      ;;
    zod)
      case $prev in
        --graph)
          mapfile -t COMPREPLY < <(compgen -W "declination equation-of-time sunrise-sunset" -- "$cur")
          return 0
          ;;
        --scale) mapfile -t COMPREPLY < <(compgen -W "1 2 3 4 5 6 7 8" -- "$cur"); return 0 ;;
        --dst) mapfile -t COMPREPLY < <(compgen -W "on off" -- "$cur"); return 0 ;;
        --png | --svg | --param-file) _orb_files "$cur"; return 0 ;;
        --year | --lat | --lon | --std-lon | --date | --tilt | --azimuth | --kt | --ground | --rho)
          return 0
          ;;
      esac
      ;;
    vesper)
      case $prev in
        --view) mapfile -t COMPREPLY < <(compgen -W "sky gnomon year" -- "$cur"); return 0 ;;
        --sun) mapfile -t COMPREPLY < <(compgen -W "package precise" -- "$cur"); return 0 ;;
        --png | --svg | --gif | --param-file) _orb_files "$cur"; return 0 ;;
        --date | --time | --year) return 0 ;;
      esac
      ;;
    *) return 0 ;;
  esac
  [[ $cur == -* || -z $cur ]] &&
    mapfile -t COMPREPLY < <(compgen -W "$(_orb_options "$program") --" -- "$cur")
  return 0
}

complete -F _orb_complete orbexe orbgraph orbhelp zod vesper
