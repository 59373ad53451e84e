#!/usr/bin/env bash
# Hostile inputs through the three programs, each in a small and a large
# version: peak resident size and processor time measured with
# /usr/bin/time -v. Fails when the peak memory grows with the input, when the
# time grows faster than the input, or when a run does not end normally.
# Usage: tests/reliability/memory.sh BUILD SCRATCH [SCALE]
#   BUILD   folder with quendral, dralquen and quenjoin
#   SCRATCH folder for the generated files (several GB; emptied at the end)
#   SCALE   divides the large sizes (default 1: the endless line is 1 GiB)
set -euo pipefail
build=$(cd "${1:?build folder}" && pwd)
scratch=${2:?scratch folder}
scale=${3:-1}
mib=$((1024 * 1024))

[ -x /usr/bin/time ] || { echo "memory.sh needs /usr/bin/time (Debian package time)" >&2; exit 2; }
mkdir -p "$scratch"
scratch=$(cd "$scratch" && pwd)
trap 'rm -rf "$scratch"/hostile-*' EXIT

# make_NAME FILE BYTES: writes about BYTES bytes of that kind of input.
make_endless_line() { head -c "$2" /dev/zero | tr '\0' 'a' > "$1"; }
make_nul_bytes() { head -c "$2" /dev/zero > "$1"; }
make_ctrl_z() { head -c "$2" /dev/zero | tr '\0' '\032' > "$1"; }
make_carriage_returns() { head -c "$2" /dev/zero | tr '\0' '\r' > "$1"; }
# Random bytes without Ctrl-Z, which would end the file at once.
make_random() { head -c "$2" /dev/urandom | tr -d '\032' > "$1"; }
make_long_lines() {
  local line
  line="Author, A. (1990). $(head -c 99980 /dev/zero | tr '\0' 'x')"
  # yes and sed end on a closed pipe once head has its bytes.
  (set +o pipefail; yes "$line" | sed 's/$/\r/' | head -c "$2" > "$1")
}
make_long_records() {
  { for _ in $(seq 1 999); do printf 'AU:Author, A.;Other, B.;Third, C.\372\r\n'; done
    printf '\256PG\257\r\n'; } > "$1.one"
  local copies=$(( $2 / $(stat -c %s "$1.one") + 1 ))
  for _ in $(seq 1 "$copies"); do cat "$1.one"; done > "$1"
  rm -f "$1.one"
}

# kind, small size, large size
cases=(
  "endless_line    $((16 * mib)) $((1024 * mib / scale))"
  "nul_bytes       $((16 * mib)) $((256 * mib / scale))"
  "ctrl_z          $((16 * mib)) $((256 * mib / scale))"
  "carriage_returns $((4 * mib)) $((64 * mib / scale))"
  "long_lines      $((16 * mib)) $((256 * mib / scale))"
  "long_records    $((16 * mib)) $((256 * mib / scale))"
  "random          $((16 * mib)) $((256 * mib / scale))"
)

answers() {
  case $1 in
    quenjoin) printf '%s\n%s\n/dev/null\nY\n' "$2" "$2" ;;
    *) printf '%s\n/dev/null\n' "$2" ;;
  esac
}

# measure PROGRAM FILE: prints "peak_kb cpu_seconds" of one run. The file is
# named relative to the scratch folder, since the programs keep only the
# first 20 or 30 characters of a typed name.
measure() {
  local report="$scratch/hostile-time.txt" status=0
  (cd "$scratch" && answers "$1" "$2" | /usr/bin/time -v -o "$report" "$build/$1" > /dev/null) ||
    status=$?
  if [ "$status" -ne 0 ]; then
    echo "FAIL $1 on $kind ($2): exit status $status" >&2
    return 1
  fi
  awk -F': ' '/Maximum resident set size/ {rss = $2}
              /User time/ {cpu += $2} /System time/ {cpu += $2}
              END {printf "%d %.2f\n", rss, cpu}' "$report"
}

failed=0
printf '%-17s %-9s %9s %9s %9s %9s %9s\n' input program "small MB" "large MB" "small KB" "large KB" "cpu s/s"
for entry in "${cases[@]}"; do
  read -r kind small large <<< "$entry"
  "make_$kind" "$scratch/hostile-small" "$small"
  "make_$kind" "$scratch/hostile-large" "$large"
  small_bytes=$(stat -c %s "$scratch/hostile-small")
  large_bytes=$(stat -c %s "$scratch/hostile-large")
  for program in quendral dralquen quenjoin; do
    small_run=$(measure "$program" hostile-small) || { failed=1; continue; }
    large_run=$(measure "$program" hostile-large) || { failed=1; continue; }
    read -r small_kb small_cpu <<< "$small_run"
    read -r large_kb large_cpu <<< "$large_run"
    printf '%-17s %-9s %9d %9d %9d %9d %4s/%-4s\n' "$kind" "$program" $((small_bytes / mib)) \
      $((large_bytes / mib)) "$small_kb" "$large_kb" "$small_cpu" "$large_cpu"
    # Fixed memory: the large run may not need more than a little above the
    # small one (allocator and page noise).
    if [ "$large_kb" -gt $((small_kb + small_kb / 4 + 1024)) ]; then
      echo "FAIL $program on $kind: peak memory grows with the input ($small_kb KB to $large_kb KB)" >&2
      failed=1
    fi
    # Linear time: the large run may take at most three times its share,
    # with the small time taken as at least 0.05 s against clock noise.
    if ! awk -v s="$small_cpu" -v l="$large_cpu" -v sb="$small_bytes" -v lb="$large_bytes" \
         'BEGIN { if (s < 0.05) s = 0.05; exit !(l <= 3 * s * lb / sb) }'; then
      echo "FAIL $program on $kind: time grows faster than the input (${small_cpu}s to ${large_cpu}s)" >&2
      failed=1
    fi
  done
done
[ "$failed" -eq 0 ] && echo "check-memory: every run in fixed memory and linear time"
exit "$failed"
