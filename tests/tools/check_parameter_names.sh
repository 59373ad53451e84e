#!/bin/sh
# Every parameterised test of the test programs shows its parameter by a
# name: its test's name ends in the case's name, not in the case's number,
# and the parameter prints as text, not as the bytes or the address gtest
# shows of a value it cannot print, alone or in a tuple.
# Usage: check_parameter_names.sh TEST_PROGRAM...
set -u
status=0
for program in "$@"; do
  if ! listed=$("$program" --gtest_list_tests); then
    echo "check_parameter_names: $program could not list its tests" >&2
    status=1
    continue
  fi
  unnamed=$(printf '%s\n' "$listed" |
    grep -E '^  .*(/[0-9]+ +# GetParam|# GetParam\(\) = .*([0-9]+-byte object|0x[0-9a-f]{6,}))')
  if [ -n "$unnamed" ]; then
    echo "check_parameter_names: $program has parameters without a printable name:" >&2
    printf '%s\n' "$unnamed" >&2
    status=1
  fi
done
exit "$status"
