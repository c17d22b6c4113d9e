#!/usr/bin/env bash
# Fails when a test name CTest lists for a build folder holds the bytes of a parameter: a
# parameter type without a PrintTo of its own is printed by GoogleTest as "N-byte object <…>"
# (pointers and padding included), CTest copies that into the name, and the name then differs
# from run to run and from build to build, which breaks CTest's cost data and -R selections.
#
#     scripts/check-test-names.sh [build folder]   (build unless told)
set -uo pipefail
ZR_ROOT=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$ZR_ROOT/build}
if ! listed=$(ctest --test-dir "$build" -N 2>&1); then
  echo "check-test-names: ctest -N failed in $build" >&2
  echo "$listed" >&2
  exit 1
fi
if ! grep -q "^Total Tests: [1-9]" <<<"$listed"; then
  echo "check-test-names: ctest lists no test in $build" >&2
  exit 1
fi
bad=$(grep -e "-byte object" <<<"$listed")
if [ -n "$bad" ]; then
  echo "check-test-names: test names in $build that change between runs (give the parameter type a PrintTo):" >&2
  echo "$bad" >&2
  exit 1
fi
echo "check-test-names: $(grep -c "Test *#" <<<"$listed") names in $build, none with a parameter's bytes"
