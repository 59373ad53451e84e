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
# The figures also go to BENCH_RESULTS (default $BENCH_SCRATCH/results.tsv),
# one line per command and size, for bench/plot.sh. ris2xml converts a few
# thousand references a second, so it runs only on inputs up to
# BENCH_RIS_MAX_MB (default 10).
set -euo pipefail

build=$(cd "${1:?usage: run.sh BUILD_DIR [SIZE_MB ...]}" && pwd)
shift
sizes=("${@:-100}")
runs=${RUNS:-5}
scratch=${BENCH_SCRATCH:-/tmp/bib-bench}
results=${BENCH_RESULTS:-$scratch/results.tsv}
ris_max_mb=${BENCH_RIS_MAX_MB:-10}
timer=$build/bench/cpu_time
[ -x "$timer" ] || { echo "bench needs $timer: build with -DBIB_BENCH=ON" >&2; exit 1; }
mkdir -p "$scratch"
printf 'command\tmb\tcpu_s\tpeak_kib\n' >"$results"

# Median CPU seconds and largest peak KiB of one command run $runs times,
# after a first run that is not counted. The command's output file is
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
    "$(printf '%s\n' "${rss[@]}" | sort -g | tail -n 1)"
  rm -f "$output"
}

row() {  # name size cpu kib base_cpu base_name
  local ratio
  ratio=$(awk -v a="$3" -v b="$5" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }')
  printf '| %-24s | %6s | %8.3f | %8.1f | %6s × %-4s |\n' "$1" "$2" "$3" \
    "$(awk -v k="$4" 'BEGIN { printf "%.1f", k / 1024 }')" "$ratio" "$6"
  printf '%s\t%s\t%s\t%s\n' "$1" "$2" "$3" "$4" >>"$results"
}

echo "| command                  |   MB   |  CPU s   | peak MiB | ratio          |"
echo "|--------------------------|--------|----------|----------|----------------|"
for size in "${sizes[@]}"; do
  dir="$scratch/$size"
  if [ ! -f "$dir/refs.ris" ]; then
    "$build/bench/generate_inputs" --size-mb "$size" --out "$dir" >/dev/null
    rm -f "$dir/records.ibd"
  fi
  cd "$dir"
  [ -f records.ibd ] || printf 'refs.bib\nrecords.ibd\n' | "$build/quendral" >/dev/null

  read -r copy_cpu copy_kib <<<"$(measure "'$build/bench/line_copy' refs.bib copy.bib" copy.bib)"
  read -r cat_cpu cat_kib <<<"$(measure "cat refs.bib > cat.bib" cat.bib)"
  read -r conv_cpu conv_kib <<<"$(measure "printf 'refs.bib\nout.ibd\n' | '$build/quendral'" out.ibd)"
  read -r rcopy_cpu rcopy_kib <<<"$(measure "'$build/bench/line_copy' records.ibd copy.ibd" copy.ibd)"
  read -r fmt_cpu fmt_kib <<<"$(measure "printf 'records.ibd\nout.bib\n' | '$build/dralquen'" out.bib)"
  read -r sort_cpu sort_kib <<<"$(measure "LC_ALL=C sort -m main.bib new.bib > sorted.bib" sorted.bib)"
  read -r merge_cpu merge_kib <<<"$(measure "printf 'main.bib\nnew.bib\nmerged.bib\nY\n' | '$build/quenjoin'" merged.bib)"

  row "line_copy refs.bib" "$size" "$copy_cpu" "$copy_kib" "$copy_cpu" "copy"
  row "cat refs.bib" "$size" "$cat_cpu" "$cat_kib" "$copy_cpu" "copy"
  row "quendral" "$size" "$conv_cpu" "$conv_kib" "$copy_cpu" "copy"
  row "line_copy records.ibd" "$size" "$rcopy_cpu" "$rcopy_kib" "$rcopy_cpu" "copy"
  row "dralquen" "$size" "$fmt_cpu" "$fmt_kib" "$rcopy_cpu" "copy"
  row "sort -m main new" "$size" "$sort_cpu" "$sort_kib" "$sort_cpu" "sort"
  row "quenjoin" "$size" "$merge_cpu" "$merge_kib" "$sort_cpu" "sort"
  if command -v ris2xml >/dev/null 2>&1 && [ "$size" -le "$ris_max_mb" ]; then
    read -r ris_cpu ris_kib <<<"$(measure "ris2xml refs.ris 2>/dev/null > refs.xml" refs.xml)"
    row "ris2xml refs.ris" "$size" "$ris_cpu" "$ris_kib" "$copy_cpu" "copy"
    refs=$(grep -c '^TY  - ' refs.ris)
    awk -v n="$refs" -v r="$ris_cpu" -v q="$conv_cpu" 'BEGIN {
      printf "|   references a second: quendral %.0f, ris2xml %.0f (%d references)\n", n / q, n / r, n }'
  fi
done
