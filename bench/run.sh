#!/usr/bin/env bash
# Side-by-side benchmark of the three programs as whole processes, against
# the physical limit of a line-at-a-time program (line_copy), cat and sort -m.
#
#   bench/run.sh BUILD_DIR [SIZE_MB ...]     (default size: 100)
#
# Inputs are generated into a scratch folder (BENCH_SCRATCH, default
# /tmp/bib-bench), never into the repository. Each command runs once to warm
# the page cache and then RUNS times (default 5); the table shows the median
# CPU seconds (user + sys) and the peak resident memory.
set -euo pipefail

build=$(cd "${1:?usage: run.sh BUILD_DIR [SIZE_MB ...]}" && pwd)
shift
sizes=("${@:-100}")
runs=${RUNS:-5}
scratch=${BENCH_SCRATCH:-/tmp/bib-bench}
timer=/usr/bin/time
[ -x "$timer" ] || { echo "bench needs GNU time (/usr/bin/time, Debian package 'time')" >&2; exit 1; }

# median CPU seconds and peak KiB of one command run $runs times
measure() {
  local cmd=$1 cpu=() rss=()
  bash -c "$cmd" >/dev/null 2>&1 || { echo "failed: $cmd" >&2; exit 1; }
  for ((r = 0; r < runs; r++)); do
    local line
    line=$("$timer" -f '%U %S %M' bash -c "$cmd" 2>&1 >/dev/null | tail -n 1)
    read -r user sys kib <<<"$line"
    cpu+=("$(echo "$user + $sys" | bc -l)")
    rss+=("$kib")
  done
  local mc mr
  mc=$(printf '%s\n' "${cpu[@]}" | sort -g | sed -n "$(((runs + 1) / 2))p")
  mr=$(printf '%s\n' "${rss[@]}" | sort -g | tail -n 1)
  echo "$mc $mr"
}

row() {  # name size cpu kib base_cpu base_name
  local ratio
  ratio=$(echo "scale=2; $3 / $5" | bc -l 2>/dev/null || echo "-")
  printf '| %-24s | %6s | %8.3f | %8.1f | %6s × %s |\n' "$1" "$2" "$3" "$(echo "$4 / 1024" | bc -l)" "$ratio" "$6"
}

echo "| command                  |   MB   |  CPU s   | peak MiB | ratio          |"
echo "|--------------------------|--------|----------|----------|----------------|"
for size in "${sizes[@]}"; do
  dir="$scratch/$size"
  if [ ! -f "$dir/new.bib" ]; then
    "$build/bench/generate_inputs" --size-mb "$size" --out "$dir" >/dev/null
  fi
  cd "$dir"
  [ -f records.ibd ] || printf 'refs.bib\nrecords.ibd\n' | "$build/quendral" >/dev/null

  read -r copy_cpu copy_kib <<<"$(measure "'$build/bench/line_copy' refs.bib copy.bib")"
  read -r cat_cpu cat_kib <<<"$(measure "cat refs.bib > cat.bib")"
  read -r conv_cpu conv_kib <<<"$(measure "printf 'refs.bib\nout.ibd\n' | '$build/quendral'")"
  read -r rcopy_cpu rcopy_kib <<<"$(measure "'$build/bench/line_copy' records.ibd copy.ibd")"
  read -r fmt_cpu fmt_kib <<<"$(measure "printf 'records.ibd\nout.bib\n' | '$build/dralquen'")"
  read -r sort_cpu sort_kib <<<"$(measure "LC_ALL=C sort -m main.bib new.bib > sorted.bib")"
  read -r merge_cpu merge_kib <<<"$(measure "printf 'main.bib\nnew.bib\nmerged.bib\nY\n' | '$build/quenjoin'")"

  row "line_copy refs.bib" "$size" "$copy_cpu" "$copy_kib" "$copy_cpu" "copy"
  row "cat refs.bib" "$size" "$cat_cpu" "$cat_kib" "$copy_cpu" "copy"
  row "quendral" "$size" "$conv_cpu" "$conv_kib" "$copy_cpu" "copy"
  row "line_copy records.ibd" "$size" "$rcopy_cpu" "$rcopy_kib" "$rcopy_cpu" "copy"
  row "dralquen" "$size" "$fmt_cpu" "$fmt_kib" "$rcopy_cpu" "copy"
  row "sort -m main new" "$size" "$sort_cpu" "$sort_kib" "$sort_cpu" "sort"
  row "quenjoin" "$size" "$merge_cpu" "$merge_kib" "$sort_cpu" "sort"
  if command -v ris2xml >/dev/null 2>&1 && [ -f refs.ris ]; then
    read -r ris_cpu ris_kib <<<"$(measure "ris2xml refs.ris > refs.xml")"
    row "ris2xml (bibutils)" "$size" "$ris_cpu" "$ris_kib" "$copy_cpu" "copy"
  fi
  rm -f copy.bib cat.bib out.ibd copy.ibd out.bib sorted.bib merged.bib
done
