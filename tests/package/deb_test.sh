#!/usr/bin/env bash
# The Debian package of a build: cpack makes it, its control fields name the package, its
# version and the packages of the shared libraries it needs; unpacked with dpkg -x into a
# scratch root (no installation on this machine), its programs run from there, the
# calculator starts a folder from the delivered parameters and prints a report, the graphs
# program writes a picture, vesper a picture and an animated GIF, and man shows the pages.
# lintian finds no error or warning in it.
# Arguments: the build folder, the package version, the delivered orb.dft, the scratch
# folder (emptied first; the unpacked root stays in <scratch>/root for the tests after it).
set -euo pipefail
build=$(realpath "$1")
version=$2
delivered=$(realpath "$3")
scratch=$(realpath -m "$4")
export LC_ALL=C.UTF-8
rm -rf "$scratch"
mkdir -p "$scratch/packages" "$scratch/work"
fail() { echo "FAIL: $*"; exit 1; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/packages" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log"; fail "cpack failed"; }
debs=("$scratch"/packages/orb_"$version"_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "no orb_${version}_<arch>.deb: $(ls "$scratch/packages")"
deb=${debs[0]}

# Debian's policy, as lintian checks it: no error and no warning (notes and hints are shown).
command -v lintian >/dev/null || fail "no lintian (scripts/install-packages.sh installs it)"
lintian --allow-root --fail-on error,warning "$deb" >"$scratch/lintian.log" 2>&1 ||
  { cat "$scratch/lintian.log"; fail "lintian finds fault with $(basename "$deb")"; }

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = orb ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)'"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture is '$(field Architecture)'"
for name in Maintainer Section Description; do
  [ -n "$(field "$name")" ] || fail "no $name field"
done
depends=$(field Depends)
# The libraries the programs link, as dpkg-shlibdeps names their packages.
depended=$(tr ',|' '\n\n' <<<"$depends" | sed 's/^ *//; s/[ (].*//')
for package in libc6 libstdc++6 libncursesw6 libpng16-16 libchafa0 libgif7; do
  grep -qxF "$package" <<<"$depended" || fail "Depends lacks $package: $depends"
done

dpkg -x "$deb" "$scratch/root"
usr=$scratch/root/usr
for file in bin/orbexe bin/orbgraph bin/orbhelp bin/zod bin/vesper; do
  [ -x "$usr/$file" ] || fail "usr/$file is not there or not executable"
done
for file in share/orb/manual/outline.txt share/doc/orb/README.md share/doc/orb/copyright \
  share/man/man1/orbexe.1.gz share/man/man1/orbgraph.1.gz share/man/man1/orbhelp.1.gz share/man/man1/zod.1.gz \
  share/man/man1/vesper.1.gz share/man/man5/orb.dft.5.gz share/doc/orb/changelog.gz \
  share/bash-completion/completions/orbexe share/bash-completion/completions/orbgraph \
  share/bash-completion/completions/orbhelp share/bash-completion/completions/zod \
  share/bash-completion/completions/vesper; do
  [ -f "$usr/$file" ] || fail "usr/$file is not there"
done
# The changelog's last entry is this version (a new version needs its entry).
logged=$(zcat "$usr/share/doc/orb/changelog.gz" | dpkg-parsechangelog -l- -S Version)
[ "$logged" = "$version" ] || fail "the changelog's last entry is $logged, not $version"
cmp -s "$usr/share/orb/orb.dft" "$delivered" || fail "usr/share/orb/orb.dft is not the delivered file"
unexpected=$(dpkg-deb -c "$deb" | awk '{print $6}' | grep -vE '^\./usr/(bin|share/(orb|man|doc/orb|bash-completion))(/|$)|^\./usr/(share/(doc/)?)?$' || true)
[ -z "$unexpected" ] || fail "the package holds more than ORB: $unexpected"

# Stripped as Debian ships programs, their symbols kept in the build tree's <program>.debug,
# which each names.
for program in orbexe orbgraph orbhelp zod vesper; do
  ! readelf -S "$usr/bin/$program" | grep -qF .symtab || fail "usr/bin/$program is not stripped"
  readelf -p .gnu_debuglink "$usr/bin/$program" 2>/dev/null | grep -qF "$program.debug" ||
    fail "usr/bin/$program does not name $program.debug"
  readelf -S "$build/bin/$program.debug" 2>/dev/null | grep -qF .symtab ||
    fail "$build/bin/$program.debug holds no symbols"
done
for program in orbexe orbgraph orbhelp zod vesper; do
  got=$("$usr/bin/$program" --version) || fail "$program --version ended with status $?"
  [ "$(head -1 <<<"$got")" = "$program (ORB) $version" ] || fail "$program --version says '$got'"
done
# The installed viewer still carries its guide: with it, it goes on to look for a terminal.
if out=$("$usr/bin/orbhelp" /s </dev/null 2>&1); then fail "orbhelp /s without a terminal ended well"; fi
grep -q "needs a terminal" <<<"$out" || fail "installed orbhelp has lost its guide: $out"

# A new folder: without orb.dft the calculator says how to begin, --init copies the
# delivered file (and never over one that is there), and a report and a graph run on it.
cd "$scratch/work"
if out=$("$usr/bin/orbexe" </dev/null 2>&1); then fail "orbexe without orb.dft ended well"; fi
grep -qF -- "--init" <<<"$out" || fail "orbexe without orb.dft does not tell of --init: $out"
"$usr/bin/orbexe" --init >/dev/null || fail "orbexe --init ended with status $?"
cmp -s orb.dft "$delivered" || fail "orbexe --init did not copy the delivered orb.dft"
printf ' 10 \r\n' >orb.dft
if "$usr/bin/orbexe" --init >/dev/null 2>&1; then :; fi
[ "$(cat orb.dft)" = $' 10 \r' ] || fail "orbexe --init overwrote an orb.dft"
cp "$delivered" orb.dft
"$usr/bin/orbexe" --report d >report.txt || fail "orbexe --report d ended with status $?"
grep -q "Julian date" report.txt || fail "the report has no day summary: $(head -5 report.txt)"
grep -q "S O L A R   A N G L E" report.txt || fail "the report has no solar angle table"
cmp -s orb.dft "$delivered" || fail "a report changed orb.dft"
"$usr/bin/orbgraph" --graph j --png j.png || fail "orbgraph --graph j --png ended with status $?"
[ "$(head -c 8 j.png | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "j.png is no PNG"
"$usr/bin/vesper" --view gnomon --png shadow.png --gif shadow.gif ||
  fail "vesper --png --gif ended with status $?"
[ "$(head -c 8 shadow.png | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "shadow.png is no PNG"
[ "$(head -c 6 shadow.gif)" = GIF89a ] || fail "shadow.gif is no GIF89a"
cmp -s orb.dft "$delivered" || fail "vesper changed orb.dft"

# man finds the pages under the root's share/man.
for page in "1 orbexe" "1 orbgraph" "1 orbhelp" "1 vesper" "5 orb.dft"; do
  set -- $page
  shown=$(MANPATH="$usr/share/man" MANWIDTH=200 man -P cat "$1" "$2" 2>&1) || fail "man $1 $2: $shown"
  grep -q "^NAME" <<<"$shown" && grep -qF "$2 - " <<<"$shown" ||
    fail "man $1 $2 does not show its NAME line: $(head -5 <<<"$shown")"
done
echo "ok: $(basename "$deb"), Depends: $depends"
