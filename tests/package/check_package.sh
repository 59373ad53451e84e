#!/usr/bin/env bash
# Builds the Debian package, passes it through lintian, unpacks it into a
# scratch root with dpkg-deb and runs the three programs from there on the
# end-to-end fixtures and the examples, exported and as UTF-8.
# Usage: check_package.sh [PACKAGE_BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build-package}
name=quen-bibliography
fixtures=tests/e2e/fixtures

fail() {
  echo "check_package: $*" >&2
  exit 1
}

sh tools/ensure-deps.sh dpkg-dev lintian

# A package left by an earlier version must not pass for this one.
rm -f "$build/${name}"_*.deb
make --no-print-directory package PACKAGE_BUILD="$build"
debs=("$build/${name}"_*.deb)
if [ "${#debs[@]}" -ne 1 ] || [ ! -f "${debs[0]}" ]; then
  fail "no single $name package in $build"
fi
deb=${debs[0]}

# No error and no warning; of the notes, none on the hardening flags or the
# stripping, which the package build sets out to give.
echo "lintian $deb"
status=0
report=$(lintian --display-info --fail-on error,warning "$deb") || status=$?
[ -z "$report" ] || echo "$report"
[ "$status" -eq 0 ] || fail "lintian: status $status"
if grep -E 'hardening-no-|binary-has-unneeded-section|unstripped-binary' <<<"$report" >/dev/null; then
  fail "lintian: a program lacks a hardening flag or is not fully stripped"
fi

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = "$name" ] || fail "Package: $(field Package)"
# The description tells what the programs do today: UTF-8 files and the
# export, besides the three programs' work.
for told in quendral dralquen quenjoin --utf8 UTF-8 --to BibTeX RIS "CSL JSON"; do
  grep -F -e "$told" <<<"$(field Description)" >/dev/null || fail "the description says nothing of $told"
done
[ "$(field Section)" = text ] || fail "Section: $(field Section)"
[ "$(field Priority)" = optional ] || fail "Priority: $(field Priority)"
# dpkg-shlibdeps names the C and C++ libraries; without it Depends is empty.
for library in libc6 libstdc++6; do
  tr ',' '\n' <<<"$(field Depends)" | sed 's/^ *//; s/[ (].*//' | grep -Fx "$library" >/dev/null ||
    fail "Depends lacks $library: $(field Depends)"
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
root=$scratch/root
dpkg-deb -x "$deb" "$root"

# Exactly these files, nothing of the build besides.
expected="usr/bin/dralquen
usr/bin/quendral
usr/bin/quenjoin
usr/share/doc/$name/changelog.gz
usr/share/doc/$name/copyright
usr/share/man/man1/dralquen.1.gz
usr/share/man/man1/quendral.1.gz
usr/share/man/man1/quenjoin.1.gz"
actual=$(cd "$root" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort)
[ "$actual" = "$expected" ] || fail "the package holds:
$actual"

for page in quendral dralquen quenjoin; do
  gzip -dc "$root/usr/share/man/man1/$page.1.gz" | cmp -s - "docs/man/$page.1" ||
    fail "$page.1.gz is not docs/man/$page.1"
done
gzip -dc "$root/usr/share/doc/$name/changelog.gz" | cmp -s - packaging/debian/changelog ||
  fail "changelog.gz is not packaging/debian/changelog"
cmp -s "$root/usr/share/doc/$name/copyright" packaging/debian/copyright ||
  fail "copyright is not packaging/debian/copyright"
# The licence in the copyright file is the one in LICENSE, word for word.
diff <(sed -n '/^Permission/,$p' LICENSE) \
     <(sed -n '/^ Permission/,$p' packaging/debian/copyright | sed 's/^ //; s/^\.$//') >/dev/null ||
  fail "the licence text in packaging/debian/copyright differs from LICENSE"

bin=$root/usr/bin
work=$scratch/work
mkdir "$work"

for program in quendral dralquen quenjoin; do
  version=$(cd "$work" && env -i "$bin/$program" --version) || fail "$program --version failed"
  [[ $version =~ ^$program\ [0-9]+\.[0-9]+$ ]] || fail "$program --version gave '$version'"
done

# A batch run writes the fixture's expected file, nothing on the standard output and,
# on the standard error, nothing but the program's warnings about its input.
batch() {
  local expected_file=$1
  shift
  local program out errors
  program=$(basename "$1")
  out=$(cd "$work" && env -i "$@" 2>"$scratch/stderr") || fail "$* failed: $out $(cat "$scratch/stderr")"
  [ -z "$out" ] || fail "$* wrote on the standard output: $out"
  errors=$(grep -v "^$program: warning: " "$scratch/stderr" || true)
  [ -z "$errors" ] || fail "$* wrote on the standard error: $errors"
  cmp -s "$work/out" "$expected_file" || fail "$* did not write $expected_file"
  rm -f "$work/out"
}
cases=0
for dir in "$fixtures"/converter/*/; do
  batch "$dir/expected.ibd" "$bin/quendral" "$PWD/$dir/input.bib" out
  cases=$((cases + 1))
done
for dir in "$fixtures"/formatter/*/; do
  batch "$dir/expected.bib" "$bin/dralquen" "$PWD/$dir/input.ibd" out
  cases=$((cases + 1))
done
batch "$fixtures/merger/merged.txt" \
  "$bin/quenjoin" "$PWD/$fixtures/merger/main.txt" "$PWD/$fixtures/merger/new.txt" out
cases=$((cases + 1))

# The export to each format writes the shipped example of it.
for export in bibtex:bibliography-bibtex.bib ris:bibliography.ris csljson:bibliography.json; do
  batch "examples/${export#*:}" "$bin/quendral" "--to=${export%%:*}" "$PWD/examples/bibliography.bib" out
  cases=$((cases + 1))
done
# A Linux text file gives the Linux text of the DOS file's records.
linuxText() { tr -d '\r' <"$1" | iconv -f CP850 -t UTF-8; }
linuxText examples/bibliography.bib >"$scratch/linux.bib"
(cd "$work" && env -i "$bin/quendral" "$OLDPWD/examples/bibliography.bib" dos.ibd) ||
  fail "quendral examples/bibliography.bib failed"
linuxText "$work/dos.ibd" >"$scratch/linux.ibd"
rm -f "$work/dos.ibd"
batch "$scratch/linux.ibd" "$bin/quendral" --utf8 "$scratch/linux.bib" out
cases=$((cases + 1))

echo "check_package: $deb passes lintian; unpacked, its programs ran $cases batch runs right"
