#!/bin/sh
# Runs a command, a build above all, with all it writes kept in LOG, and
# shows it as one line: at a terminal each step the build tool names
# ("[12/164] Building ...") writes over the one before, and the line ends as
# "TITLE: done" and where the log is. Elsewhere only that last line is
# shown. When the command fails, the whole log follows on the standard
# error, and the exit status is the command's.
# Usage: tools/progress-line.sh LOG TITLE COMMAND [ARGUMENT]...
set -u
log=$1
title=$2
shift 2
mkdir -p "$(dirname "$log")"
status=$log.status
rm -f "$status"

# Columns of the terminal, less one, so that a step's line never wraps.
width=0
if [ -t 1 ]; then
  width=$(stty size 2>/dev/null </dev/tty | cut -d ' ' -f 2)
  case $width in '' | *[!0-9]*) width=80 ;; esac
  width=$((width - 1))
fi

{
  "$@"
  echo $? >"$status"
} 2>&1 | tee "$log" | while IFS= read -r line; do
  case $line in
    \[*) [ "$width" -gt 0 ] && printf '\r\033[K%s' "$(printf '%s' "$line" | cut -c 1-"$width")" ;;
  esac
done

result=$(cat "$status" 2>/dev/null || echo 1)
rm -f "$status"
[ "$width" -gt 0 ] && printf '\r\033[K'
if [ "$result" -ne 0 ]; then
  cat "$log" >&2
  echo "$title: failed with exit status $result (the log is in $log)" >&2
  exit "$result"
fi
echo "$title: done (the log is in $log)"
