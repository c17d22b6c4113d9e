#!/usr/bin/env bash
# The second half of ./test: the whole test suite once more under AddressSanitizer and
# UndefinedBehaviorSanitizer (clang), the check that its test names stay the same and keep
# their cost, then every fuzz target for a short smoke time, which fails a target below its
# floor of inputs a second (fuzz/rate-floors).
set -uo pipefail
ZR_ROOT=$(cd "$(dirname "$0")/.." && pwd)
cd "$ZR_ROOT"
source scripts/setup.sh
jobs=$(zr_jobs)
zr_configure build-asan "${ZR_ASAN_CMAKE_OPTIONS[@]}" || exit 1
echo "== sanitizer build ($SECONDS s)"
cmake --build build-asan -j "$jobs" || exit 1
export QT_QPA_PLATFORM=offscreen
zr_sanitizer_env
echo "== tests under AddressSanitizer and UndefinedBehaviorSanitizer ($SECONDS s)"
ctest --test-dir build-asan --output-on-failure -j "$jobs" --timeout 900 || exit 1
scripts/check-test-names.sh build-asan || exit 1
if [ -x fuzz/run ] && [ -d build-asan/fuzz ]; then
  echo "== fuzz smoke ($SECONDS s)"
  ZR_FUZZ_BUILT=1 fuzz/run "${ZR_FUZZ_SMOKE_SECONDS:-20}" || exit 1
fi
