#!/usr/bin/env bash
# Runs every fuzz target for SECONDS each, all at once, from the seed corpus
# and the kept regression inputs. What a target finds lands in
# BUILD/fuzz-artifacts; the corpus it grows stays in BUILD/fuzz-corpus, so the
# seeds in the source tree are never touched.
# Usage: fuzz/run.sh BUILD SECONDS [FORK]   (FORK: processes per target)
set -uo pipefail
build=${1:?build folder}
seconds=${2:?seconds per target}
fork=${3:-0}
source_dir="$(cd "$(dirname "$0")" && pwd)"
targets=(convert_line format_records merge_files export_records utf8_runs modern_lines)

mkdir -p "$build/fuzz-artifacts" "$build/fuzz-logs"
pids=()
for target in "${targets[@]}"; do
  corpora=("$build/fuzz-corpus/$target" "$source_dir/corpus/$target")
  [ -d "$source_dir/regressions/$target" ] && corpora+=("$source_dir/regressions/$target")
  mkdir -p "$build/fuzz-corpus/$target"
  options=(-max_total_time="$seconds" -max_len=8192 -timeout=10 -rss_limit_mb=2048
           -dict="$source_dir/$target.dict" -print_final_stats=1
           -artifact_prefix="$build/fuzz-artifacts/$target-")
  [ "$fork" -gt 0 ] && options+=(-fork="$fork")
  "$build/fuzz/$target" "${options[@]}" "${corpora[@]}" > "$build/fuzz-logs/$target.log" 2>&1 &
  pids+=($!)
done

# The inputs a target ran and how many a second each of its processes ran.
# One process reports both in its final stats, even when it fails, and in
# each progress line ("#RUNS ... exec/s: RATE"); forked workers are counted
# together in the parent's last progress line ("#RUNS: ... time: SECONDSs").
inputs_of() {
  local log=$1 runs= rate= last elapsed
  if [ "$fork" -gt 0 ]; then
    last=$(grep -E '^#[0-9]+: ' "$log" | tail -1)
    runs=$(echo "$last" | grep -oE '^#[0-9]+' | tr -d '#')
    elapsed=$(echo "$last" | grep -oE ' time: [0-9]+' | grep -oE '[0-9]+$')
    [ -n "$runs" ] && [ "${elapsed:-0}" -gt 0 ] && rate=$((runs / elapsed / fork))
  else
    runs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*$')
    rate=$(grep -o 'stat::average_exec_per_sec: *[0-9]*' "$log" | tail -1 | grep -o '[0-9]*$')
    if [ -z "$runs" ]; then
      last=$(grep -E '^#[0-9]+[[:space:]]' "$log" | tail -1)
      runs=$(echo "$last" | grep -oE '^#[0-9]+' | tr -d '#')
      rate=$(echo "$last" | grep -oE 'exec/s: [0-9]+' | grep -oE '[0-9]+$')
    fi
  fi
  echo "${runs:-?} inputs, ${rate:-?} a second per process"
}

failed=0
for k in "${!targets[@]}"; do
  target=${targets[$k]}
  log="$build/fuzz-logs/$target.log"
  if wait "${pids[$k]}"; then
    echo "fuzz $target: clean in ${seconds}s, $(inputs_of "$log")"
  else
    echo "fuzz $target: FAILED ($(inputs_of "$log")), see $log" >&2
    grep -E 'broken:|ERROR:|SUMMARY:|Test unit written' "$log" >&2
    failed=1
  fi
done
exit $failed
