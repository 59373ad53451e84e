#!/bin/sh
# tools/progress-line.sh as `make demo` runs its build: a command that ends
# well shows one line and keeps all it wrote in the log; one that fails
# shows the log and ends with the command's status. At a pseudo-terminal
# the steps write over one another on that line.
# Usage: check_progress_line.sh SCRIPT
set -u
script=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
  echo "check_progress_line: $*" >&2
  exit 1
}

steps='printf "[1/3] one\n[2/3] two\nwarning: a remark\n[3/3] three\n"'

out=$(sh "$script" "$scratch/good.log" Building sh -c "$steps" 2>&1) || fail "status $? for a good build"
[ "$out" = "Building: done (the log is in $scratch/good.log)" ] || fail "a good build showed: $out"
grep -q '^warning: a remark$' "$scratch/good.log" || fail "the log lacks what the build wrote"

status=0
out=$(sh "$script" "$scratch/bad.log" Building sh -c "$steps; exit 3" 2>&1) || status=$?
[ "$status" -eq 3 ] || fail "status $status for a build that ended with 3"
printf '%s\n' "$out" | grep -q '^warning: a remark$' || fail "a failed build hid its log: $out"
printf '%s\n' "$out" | grep -q 'Building: failed with exit status 3' || fail "no failure line: $out"

if command -v script >/dev/null 2>&1; then
  screen=$(script -qec "stty cols 40; sh '$script' '$scratch/tty.log' Building sh -c '$steps'" /dev/null)
  cr=$(printf '\r')
  # Every step begins the line again; none ends it (the substitution takes
  # the one line end away).
  [ "$(printf '%s' "$screen" | tr -cd '\n' | wc -c)" -eq 0 ] || fail "more than one line: $screen"
  case $screen in
    *"${cr}"*"[3/3] three"*"Building: done"*) ;;
    *) fail "the steps were not shown on one line: $screen" ;;
  esac
fi
