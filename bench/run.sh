#!/usr/bin/env bash
# Side-by-side benchmark of the three programs as whole processes, against
# the physical limit of a line-at-a-time program (line_copy), cat, sort -m
# and, where Debian's bibutils is installed, its ris2xml.
#
#   bench/run.sh BUILD_DIR [SIZE_MB ...]     (default size: 100)
#
# Inputs are generated into a scratch folder (BENCH_SCRATCH, default
# /tmp/bib-bench), never into the repository. Each command runs once to warm
# the page cache and then RUNS times (default 5); the table shows the median
# CPU seconds (user + system, of the command and all it starts) and the peak
# resident memory. CPU time, not wall time: the programs' closing tones are
# fixed waits, not work.
#
# Each program also runs in its batch form on the DOS files and with --utf8
# on their UTF-8 forms with LF line ends (made with iconv); the ratio of the
# two is the cost of the UTF-8 reading and writing, whose bound is 1.5.
#
# The figures also go to BENCH_RESULTS (default $BENCH_SCRATCH/results.tsv),
# one line per command and size, for bench/plot.sh. ris2xml converts a few
# thousand references a second, so it runs only on inputs up to
# BENCH_RIS_MAX_MB (default 10).
#
# The modern reading (--rules=modern) is measured against the classic rules
# on the same bibliography; its bound is 3 ×.
#
# The export (--to) is measured on the record file against its line copy:
# each format must take at most 3 times the line copy's CPU, in memory that
# does not grow with the input but for the keys. pandoc and ris2xml read
# and write the same references, exported, on inputs up to
# BENCH_READER_MAX_MB (default 10).
set -euo pipefail

build=$(cd "${1:?usage: run.sh BUILD_DIR [SIZE_MB ...]}" && pwd)
shift
sizes=("${@:-100}")
runs=${RUNS:-5}
scratch=${BENCH_SCRATCH:-/tmp/bib-bench}
results=${BENCH_RESULTS:-$scratch/results.tsv}
# The runs happen in the scratch folder: a relative name is the caller's.
case $results in /*) ;; *) results=$PWD/$results ;; esac
ris_max_mb=${BENCH_RIS_MAX_MB:-10}
reader_max_mb=${BENCH_READER_MAX_MB:-10}
export_bound=3
# The modern reading against the classic rules on the same bibliography.
modern_bound=3
timer=$build/bench/cpu_time
[ -x "$timer" ] || { echo "bench needs $timer: build with -DBIB_BENCH=ON" >&2; exit 1; }
mkdir -p "$scratch"
printf 'command\tmb\tcpu_s\tpeak_kib\tleast_cpu_s\n' >"$results"

# Median and least CPU seconds and largest peak KiB of one command run $runs
# times, after a first run that is not counted. On a shared machine the
# least is the run that others disturbed least. The command's output file is
# removed before each run, so no run pays for freeing the last one's.
measure() {
  local cmd=$1 output=$2 cpu=() rss=() line seconds kib
  rm -f "$output"
  "$timer" "$cmd" 2>/dev/null || { echo "failed: $cmd" >&2; exit 1; }
  for ((r = 0; r < runs; r++)); do
    rm -f "$output"
    line=$("$timer" "$cmd" 2>&1 >/dev/null | tail -n 1)
    read -r seconds kib <<<"$line"
    cpu+=("$seconds")
    rss+=("$kib")
  done
  echo "$(printf '%s\n' "${cpu[@]}" | sort -g | sed -n "$(((runs + 1) / 2))p")" \
    "$(printf '%s\n' "${rss[@]}" | sort -g | tail -n 1)" \
    "$(printf '%s\n' "${cpu[@]}" | sort -g | head -n 1)"
  rm -f "$output"
}

row() {  # name size "cpu kib least" "base_cpu base_kib base_least" base_name
  # (each quoted group as measure gives it)
  local cpu kib least base_cpu base_kib base_least ratio least_ratio
  read -r cpu kib least <<<"$3"
  read -r base_cpu base_kib base_least <<<"$4"
  ratio=$(awk -v a="$cpu" -v b="$base_cpu" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }')
  least_ratio=$(awk -v a="$least" -v b="$base_least" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }')
  printf '| %-22s | %5s | %8.3f | %8.3f | %8.1f | %6s × %-4s | %6s × |\n' "$1" "$2" "$cpu" "$least" \
    "$(awk -v k="$kib" 'BEGIN { printf "%.1f", k / 1024 }')" "$ratio" "$5" "$least_ratio"
  printf '%s\t%s\t%s\t%s\t%s\n' "$1" "$2" "$cpu" "$kib" "$least" >>"$results"
}

echo "| command                |    MB | CPU s    | least s  | peak MiB | ratio (median) | least  |"
echo "|------------------------|-------|----------|----------|----------|----------------|--------|"
for size in "${sizes[@]}"; do
  dir="$scratch/$size"
  if [ ! -f "$dir/refs.ris" ]; then
    "$build/bench/generate_inputs" --size-mb "$size" --out "$dir" >/dev/null
    rm -f "$dir/records.ibd"
  fi
  cd "$dir"
  [ -f records.ibd ] || printf 'refs.bib\nrecords.ibd\n' | "$build/quendral" >/dev/null
  for file in refs.bib records.ibd main.bib new.bib; do
    [ -f "utf8-$file" ] || tr -d '\r' <"$file" | iconv -f CP850 -t UTF-8 >"utf8-$file"
  done

  copy=$(measure "'$build/bench/line_copy' refs.bib copy.bib" copy.bib)
  cat=$(measure "cat refs.bib > cat.bib" cat.bib)
  conv=$(measure "printf 'refs.bib\nout.ibd\n' | '$build/quendral'" out.ibd)
  rcopy=$(measure "'$build/bench/line_copy' records.ibd copy.ibd" copy.ibd)
  fmt=$(measure "printf 'records.ibd\nout.bib\n' | '$build/dralquen'" out.bib)
  sort=$(measure "LC_ALL=C sort -m main.bib new.bib > sorted.bib" sorted.bib)
  merge=$(measure "printf 'main.bib\nnew.bib\nmerged.bib\nY\n' | '$build/quenjoin'" merged.bib)
  conv_dos=$(measure "'$build/quendral' refs.bib out.ibd" out.ibd)
  conv_utf8=$(measure "'$build/quendral' --utf8 utf8-refs.bib out.ibd" out.ibd)
  fmt_dos=$(measure "'$build/dralquen' records.ibd out.bib" out.bib)
  fmt_utf8=$(measure "'$build/dralquen' --utf8 utf8-records.ibd out.bib" out.bib)
  merge_dos=$(measure "'$build/quenjoin' main.bib new.bib merged.bib" merged.bib)
  merge_utf8=$(measure "'$build/quenjoin' --utf8 utf8-main.bib utf8-new.bib merged.bib" merged.bib)
  conv_modern=$(measure "'$build/quendral' --rules=modern refs.bib out.ibd" out.ibd)

  row "line_copy refs.bib" "$size" "$copy" "$copy" "copy"
  row "cat refs.bib" "$size" "$cat" "$copy" "copy"
  row "quendral" "$size" "$conv" "$copy" "copy"
  row "line_copy records.ibd" "$size" "$rcopy" "$rcopy" "copy"
  row "dralquen" "$size" "$fmt" "$rcopy" "copy"
  row "sort -m main new" "$size" "$sort" "$sort" "sort"
  row "quenjoin" "$size" "$merge" "$sort" "sort"
  row "quendral refs.bib" "$size" "$conv_dos" "$conv_dos" "dos"
  row "quendral --utf8" "$size" "$conv_utf8" "$conv_dos" "dos"
  row "quendral --rules=modern" "$size" "$conv_modern" "$conv_dos" "dos"
  awk -v a="${conv_modern%% *}" -v b="${conv_dos%% *}" -v bound="$modern_bound" 'BEGIN {
    verdict = (a <= bound * b) ? "within" : "OVER"
    printf "|   modern reading: %.2f × the classic rules, %s the bound of %d ×\n", a / b, verdict, bound }'
  row "dralquen records.ibd" "$size" "$fmt_dos" "$fmt_dos" "dos"
  row "dralquen --utf8" "$size" "$fmt_utf8" "$fmt_dos" "dos"
  row "quenjoin main new" "$size" "$merge_dos" "$merge_dos" "dos"
  row "quenjoin --utf8" "$size" "$merge_utf8" "$merge_dos" "dos"
  for format in bibtex ris csljson; do
    exp=$(measure "'$build/dralquen' --to=$format records.ibd out.$format" "out.$format")
    row "dralquen --to=$format" "$size" "$exp" "$rcopy" "copy"
    awk -v a="${exp%% *}" -v b="${rcopy%% *}" -v f="$format" -v bound="$export_bound" 'BEGIN {
      verdict = (a <= bound * b) ? "within" : "OVER"
      printf "|   export %s: %.2f × the line copy, %s the bound of %d ×\n", f, a / b, verdict, bound }'
  done
  direct=$(measure "'$build/quendral' --to=csljson refs.bib out.json" out.json)
  row "quendral --to=csljson" "$size" "$direct" "$copy" "copy"
  if [ "$size" -le "$reader_max_mb" ]; then
    "$build/dralquen" --to=bibtex records.ibd refs-export.bib
    "$build/dralquen" --to=ris records.ibd refs-export.ris
    "$build/dralquen" --to=csljson records.ibd refs-export.json
    if command -v pandoc >/dev/null 2>&1; then
      pb=$(measure "pandoc -f bibtex -t csljson refs-export.bib > pandoc-bib.json" pandoc-bib.json)
      row "pandoc bibtex→csljson" "$size" "$pb" "$rcopy" "copy"
      pj=$(measure "pandoc -f csljson -t csljson refs-export.json > pandoc-json.json" pandoc-json.json)
      row "pandoc csljson→csljson" "$size" "$pj" "$rcopy" "copy"
    fi
    if command -v ris2xml >/dev/null 2>&1; then
      rx=$(measure "ris2xml refs-export.ris 2>/dev/null > export.xml" export.xml)
      row "ris2xml of the export" "$size" "$rx" "$rcopy" "copy"
    fi
    rm -f refs-export.bib refs-export.ris refs-export.json
  fi
  if command -v ris2xml >/dev/null 2>&1 && [ "$size" -le "$ris_max_mb" ]; then
    ris=$(measure "ris2xml refs.ris 2>/dev/null > refs.xml" refs.xml)
    row "ris2xml refs.ris" "$size" "$ris" "$copy" "copy"
    refs=$(grep -c '^TY  - ' refs.ris)
    awk -v n="$refs" -v r="${ris%% *}" -v q="${conv%% *}" 'BEGIN {
      printf "|   references a second: quendral %.0f, ris2xml %.0f (%d references)\n", n / q, n / r, n }'
  fi
done
