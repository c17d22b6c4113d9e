#!/usr/bin/env bash
# Fails when a test name CTest lists for a build folder would not stay the same from run to run
# or would lose its cost, and, after a run, when a test that passed in it has no cost of its own:
#  - a parameter type without a PrintTo of its own is printed by GoogleTest as "N-byte object
#    <…>" (pointers and padding included), CTest copies that into the name, and the name then
#    differs from run to run and from build to build, which breaks CTest's cost data and -R
#    selections;
#  - a name holding a space, or GoogleTest's "# GetParam() = …" copied into it, is cut at its
#    first space when CTest reads its cost data back: the test's time is lost, and CTest can no
#    longer start the longest tests first;
#  - every test that passed in the build folder's last run (Testing/Temporary/LastTest.log)
#    has a line "<name> <runs> <cost>" with runs above 0 in CTestCostData.txt, as CTest reads
#    it back (a cost CTest cannot read back starts nothing first). Only that run's
#    tests count: one left out by its -R or -E, a disabled one (LastTestsDisabled.log) and one
#    that failed (CTest keeps no cost of a failed run) are not asked for.
#
#     scripts/check-test-names.sh [build folder]   (build unless told)
set -uo pipefail
ZR_ROOT=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$ZR_ROOT/build}
temporary=$build/Testing/Temporary
# `ctest -N` writes a LastTest.log of its own (a run that ran nothing): the last run's log is
# read first and put back after it, where the run's own summary sends the reader.
last_log=
if [ -f "$temporary/LastTest.log" ]; then
  last_log=$(mktemp) || exit 1
  trap 'rm -f "$last_log"' EXIT
  cp "$temporary/LastTest.log" "$last_log"
fi
listed=$(ctest --test-dir "$build" -N 2>&1)
listed_rc=$?
[ -n "$last_log" ] && cp "$last_log" "$temporary/LastTest.log"
if [ $listed_rc -ne 0 ]; then
  echo "check-test-names: ctest -N failed in $build" >&2
  echo "$listed" >&2
  exit 1
fi
if ! grep -q "^Total Tests: [1-9]" <<<"$listed"; then
  echo "check-test-names: ctest lists no test in $build" >&2
  exit 1
fi
rc=0
bad=$(grep -e "-byte object" <<<"$listed")
if [ -n "$bad" ]; then
  echo "check-test-names: test names in $build that change between runs (give the parameter type a PrintTo):" >&2
  echo "$bad" >&2
  rc=1
fi
names=$(sed -n 's/^ *Test *#[0-9]*: //; T; s/ (Disabled)$//; p' <<<"$listed")
count=$(grep -c . <<<"$names")
bad=$(grep -e " " -e "GetParam()" <<<"$names")
if [ -n "$bad" ]; then
  echo "check-test-names: $(grep -c . <<<"$bad") test names in $build hold a space or GetParam() (CTest cuts them in its cost data; name the cases without them):" >&2
  head -20 <<<"$bad" >&2
  rc=1
fi

costs=$temporary/CTestCostData.txt
if [ -z "$last_log" ]; then
  echo "check-test-names: $count names in $build; no run there yet, so no cost to check"
  exit $rc
fi
# The tests that passed in the last run: a test's record in the log starts with "N/M Test:
# <name>" and ends with "Test Passed." after its output (which is skipped, whatever it holds).
passed=$(awk '
  /^<end of output>$/ { output = 0; next }
  output { next }
  /^Output:$/ { output = 1; next }
  /^[0-9]+\/[0-9]+ Test: / { name = $0; sub(/^[0-9]+\/[0-9]+ Test: /, "", name); next }
  /^Test Passed\.$/ && name != "" { print name; name = "" }
' "$last_log")
# A disabled test is not asked for, should the log hold it as passed.
if [ -f "$temporary/LastTestsDisabled.log" ]; then
  passed=$(awk -v list="$temporary/LastTestsDisabled.log" '
    BEGIN { while ((getline line < list) > 0) { sub(/^[0-9]+:/, "", line); disabled[line] = 1 } }
    !($0 in disabled)' <<<"$passed")
fi
ran=$(grep -c . <<<"$passed")
if [ "$ran" -eq 0 ]; then
  echo "check-test-names: $count names in $build; no test passed in its last run, so no cost to check"
  exit $rc
fi
if [ ! -f "$costs" ]; then
  echo "check-test-names: no CTestCostData.txt in $temporary after a run" >&2
  exit 1
fi
# The cost lines as CTest reads them back: "<name> <runs> <cost>" split at every space, up to
# its "---" (the failed tests' list follows) or the first line of fewer than three parts. A name
# with a space never reads back as itself: CTest adds a line of one run for it after each run.
missing=$(awk -v list="$costs" '
  BEGIN {
    while ((getline line < list) > 0 && line != "---") {
      if (split(line, part, /[ ]/) < 3) break
      if (part[2] + 0 > 0) cost[part[1]] = 1
    }
  }
  !($0 in cost)' <<<"$passed")
if [ -n "$missing" ]; then
  echo "check-test-names: $(grep -c . <<<"$missing") tests that passed in the last run in $build have no cost in CTestCostData.txt:" >&2
  head -20 <<<"$missing" >&2
  rc=1
fi
[ $rc -eq 0 ] && echo "check-test-names: $count names in $build, none with a parameter's bytes, a space or GetParam(); the $ran that passed in its last run all have their cost"
exit $rc
