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
targets=(convert_line format_records merge_files export_records utf8_runs)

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

failed=0
for k in "${!targets[@]}"; do
  target=${targets[$k]}
  log="$build/fuzz-logs/$target.log"
  if wait "${pids[$k]}"; then
    # One process reports its executions in its final stats; forked workers
    # in the last progress line.
    runs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*$')
    [ -n "$runs" ] || runs=$(grep -oE '^#[0-9]+' "$log" | tail -1 | tr -d '#')
    echo "fuzz $target: clean, ${runs:-?} executions in ${seconds}s"
  else
    echo "fuzz $target: FAILED, see $log" >&2
    grep -E 'broken:|ERROR:|SUMMARY:|Test unit written' "$log" >&2
    failed=1
  fi
done
exit $failed
