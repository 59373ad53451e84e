#!/bin/sh
# Runs the converter on the shipped example bibliography, answering its two
# prompts from a pipe, and shows where the records went.
set -e
build=${1:-build}
here=$(cd "$(dirname "$0")" && pwd)
out="$(cd "$here/.." && pwd)/out/demo"
mkdir -p "$out"
cp "$here/bibliography.bib" "$out/bibliography.bib"
cd "$out"
printf 'bibliography.bib\nrecords.ibd\n' | "$here/../$build/quendral" | iconv -f CP850 -t UTF-8
echo
echo "The IBID records are in $out/records.ibd; the first of them:"
head -c 600 records.ibd | iconv -f CP850 -t UTF-8 | tr -d '\r' | sed 's/\xc2\xb7/ [end mark]/g'
echo
