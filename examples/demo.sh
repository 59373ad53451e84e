#!/bin/sh
# The round trip on the shipped examples, with every answer piped in:
#   1. quendral  bibliography.bib   -> bibliography.ibd  (references to IBID records)
#   2. dralquen  records.ibd        -> records.bib       (hand-written records to entries)
#   3. dralquen  bibliography.ibd   -> round-trip.bib    (the converter's records back again)
#   4. quenjoin  bibliography.bib + new-references.bib -> merged.bib
#   5. quendral --to=bibtex|ris|csljson bibliography.bib -> the exports, and
#      where pandoc is installed, its CSL JSON rendered by pandoc --citeproc
#   6. all three with --utf8 on a UTF-8 file with LF line ends
#   7. quendral -u -m: references as today's styles write them, to records,
#      to CSL JSON and back to a bibliography
# The files are left in out/demo/; what is shown here is transcoded from code
# page 850 to UTF-8 for the terminal, the files themselves stay as written.
# Usage: sh examples/demo.sh [build folder]
set -eu

build=${1:-build}
root=$(cd "$(dirname "$0")/.." && pwd)
case $build in
  /*) bin=$build ;;
  *) bin=$root/$build ;;
esac
out=$root/out/demo

for program in quendral dralquen quenjoin; do
  if [ ! -x "$bin/$program" ]; then
    echo "demo: $bin/$program is not built; run make first" >&2
    exit 1
  fi
done

rm -rf "$out"
mkdir -p "$out/screens"
cp "$root/examples/bibliography.bib" "$root/examples/new-references.bib" \
  "$root/examples/records.ibd" "$out/"
cd "$out"

# Code page 850 with CR LF to UTF-8 lines; the field end mark shows as "·".
show() { iconv -f CP850 -t UTF-8 | tr -d '\r'; }
# Lines wrapped to the screen, each led by $1 and its continuation indented
# two further.
wrap() {
  pad="$(printf '%s' "$1" | sed 's/./ /g')  "
  while IFS= read -r line; do
    printf '%s\n' "$line" | fold -s -w 92 | sed -e "1s/^/$1/" -e "1!s/^/$pad/"
  done
}
# The entries of a bibliography file (its non-empty lines) from the first
# that begins with $2, $3 of them.
entries() {
  show <"$1" | awk -v from="$2" -v count="$3" '
    length($0) > 0 && index($0, from) == 1 { on = 1 }
    on && length($0) > 0 && shown < count { shown++; print }' | wrap "${4:-    }"
}
# The records of an IBID record file from the first that holds $2, $3 of them.
records() {
  show <"$1" | awk -v from="$2" -v count="$3" '
    { record = record "    " $0 "\n" }
    /^«PG»/ {
      if (index(record, from) > 0) on = 1
      if (on && shown < count) { shown++; printf "%s", record }
      record = ""
    }' | cut -c1-110
}
# The program's last message, as its screen showed it.
said() { show <"$1" | grep -v '^$' | tail -n 1; }
# Runs program $1 with the answers $2 (one per line), which name the file $3
# it is to write; its screen is kept in screens/$1-$3.
run() {
  screen=screens/$1-$3
  printf "$2" | "$bin/$1" >"$screen" || {
    status=$?
    echo "demo: $1 ended with status $status:" >&2
    show <"$screen" | tail -n 3 >&2
    exit "$status"
  }
  if [ ! -s "$3" ]; then
    echo "demo: $1 wrote nothing into $3" >&2
    exit 1
  fi
  said "$screen"
}
nonEmptyLines() { tr -d '\r' <"$1" | grep -c -v '^$'; }
recordCount() { grep -c -a "$(printf '^\256PG\257')" "$1" || true; }

echo "== 1. quendral: the bibliography becomes IBID records"
run quendral 'bibliography.bib\nbibliography.ibd\n' bibliography.ibd
echo "   $(($(nonEmptyLines bibliography.bib) - 1)) references after the heading," \
  "$(recordCount bibliography.ibd) records. The first two (· is the field end mark):"
records bibliography.ibd "" 2
echo "   A chapter, its editors turned surname first:"
records bibliography.ibd "AU:García" 1
echo

echo "== 2. dralquen: hand-written records (AT:, I#:, SF:) become entries"
run dralquen 'records.ibd\nrecords.bib\n' records.bib
entries records.bib "" 6
echo

echo "== 3. dralquen: the converter's records back to a bibliography"
run dralquen 'bibliography.ibd\nround-trip.bib\n' round-trip.bib
echo "   $(nonEmptyLines round-trip.bib) entries. Two references before and after the trip"
echo "   (the keywords stay in the records; every initial is kept, R.P. coming back as R. P.):"
for who in Abelson Tulving; do
  entries bibliography.bib "$who" 1 "    was "
  entries round-trip.bib "$who" 1 "    now "
done
echo

echo "== 4. quenjoin: the new references merged into the main bibliography"
run quenjoin 'bibliography.bib\nnew-references.bib\nmerged.bib\nY\n' merged.bib
echo "   $(($(nonEmptyLines bibliography.bib) - 1)) + $(($(nonEmptyLines new-references.bib) - 1))" \
  "= $(nonEmptyLines merged.bib) entries. Three new ones found their place before Müller:"
entries merged.bib "Mandler" 5
echo

echo "== 5. quendral --to: the bibliography straight to BibTeX, RIS and CSL JSON (UTF-8)"
"$bin/quendral" --to=bibtex bibliography.bib bibliography-bibtex.bib
"$bin/quendral" --to=ris bibliography.bib bibliography.ris
"$bin/quendral" --to=csljson bibliography.bib bibliography.json
echo "   $(grep -c '^@' bibliography-bibtex.bib) BibTeX entries, $(grep -c '^TY  - ' bibliography.ris) RIS records." \
  "Tulving's chapter in BibTeX:"
sed -n '/^@incollection{Tulving1972,/,/^}/p' bibliography-bibtex.bib | sed 's/^/    /'
if command -v pandoc >/dev/null 2>&1; then
  echo "   Before, the line typed; after, pandoc --citeproc rendering the CSL JSON in its default style:"
  for who in Abelson Tulving; do
    entries bibliography.bib "$who" 1 "    was "
    printf -- '---\nnocite: "@*"\n---\n' |
      pandoc --citeproc --bibliography=bibliography.json -t plain --wrap=none |
      grep "^$who" | wrap "    now "
  done
fi
echo

echo "== 6. --utf8: a Linux editor's file through all three programs"
# The main bibliography as a Linux editor would hold it, and the Linux file's
# references converted, formatted back and merged into it.
show <bibliography.bib >bibliography.txt
cp "$root/examples/linux-bibliography.txt" .
for step in "quendral linux-bibliography.txt linux.ibd" "dralquen linux.ibd linux-entries.txt" \
  "quenjoin bibliography.txt linux-entries.txt linux-merged.txt"; do
  set -- $step
  program=$1
  shift
  "$bin/$program" --utf8 "$@" || { echo "demo: $program --utf8 failed" >&2; exit 1; }
done
echo "   $(grep -c -v '^$' linux-entries.txt) references in Czech, Polish, Hungarian, German, Greek"
echo "   and Russian, the typographic dash of a page range read as \"-\". A record and two entries:"
awk '/^AU:G/ { on = 1 } on { print "    " $0 } on && /^«PG»/ { exit }' linux.ibd
grep -e '^Gödel' -e '^Καζαντζάκης' linux-entries.txt | wrap "    "
echo "   In the merged file Čapek sorts under C, and the Greek entry after every Latin one:"
grep -v '^$' linux-merged.txt | grep -n -e '^Čapek' -e '^Καζαντζάκης' -e '^Zwaan' |
  sed -E -e 's/^(([^ ]+ ){5}).*/\1.../' -e 's/^/    line /'
echo

echo "== 7. quendral -u -m: references in APA, Chicago and Harvard, as scholars write them today"
cp "$root/examples/modern-bibliography.txt" .
"$bin/quendral" -u -m modern-bibliography.txt modern.ibd
"$bin/quendral" -u -m --to=csljson modern-bibliography.txt modern.json
"$bin/dralquen" -u modern.ibd modern-entries.txt
echo "   $(($(grep -c -v '^$' modern-bibliography.txt) - 1)) references after the heading," \
  "$(grep -c '^«PG»' modern.ibd) records. A chapter and an article with its DOI:"
for who in Tamsin Abernathy; do
  grep "^$who" modern-bibliography.txt | wrap "    was "
  awk -v who="AU:$who" 'index($0, who) == 1 { on = 1 } on { print "        " $0 } on && /^«PG»/ { exit }' modern.ibd
done
echo "   The records back as entries (DOIs as addresses, as APA writes them):"
grep -e '^Abernathy' -e '^Nakamura' modern-entries.txt | wrap "    "
if command -v pandoc >/dev/null 2>&1; then
  echo "   The CSL JSON rendered by pandoc --citeproc in its default style:"
  printf -- '---\nnocite: "@*"\n---\n' |
    pandoc --citeproc --bibliography=modern.json -t plain --wrap=none |
    grep -e '^Sørensen' -e '^Castellano' | wrap "    "
fi
echo

echo "The files are in $out (what each program showed is in screens/):"
ls -l | sed -e '/^total/d' -e '/ screens$/d' -e 's/^/    /'
