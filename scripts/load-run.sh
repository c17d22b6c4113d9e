#!/usr/bin/env bash
# scripts/load-run.sh [runs]   the whole test suite on an oversubscribed machine, to find tests
# that pass or fail by the machine's speed.
#
# Runs every test of the existing gcc build (build/) and sanitizer build (build-asan/) with
# `ctest -j` at three times the cores this process may use, while one CPU-bound process per core
# spins for the whole time; all that [runs] times in a row (3 unless given). Builds nothing:
# build both folders first (./test does, or `cmake --build build` and the configuration of
# scripts/extra-tests.sh for build-asan). Prints each run's failures, then every test that failed
# in any run with the runs it failed in; the exit code is 1 when any test failed once.
#   ZR_LOAD_BUILDS="build build-asan"   the build folders, in this order in every run
#   ZR_LOAD_LOGS=build/load-run-logs     where each run's ctest output is kept
# CI does not run it: it keeps the machine busy for several times the suite's own time.
set -uo pipefail
ZR_ROOT=$(cd "$(dirname "$0")/.." && pwd)
cd "$ZR_ROOT"
source scripts/setup.sh
runs=${1:-3}
cores=$(zr_jobs)
builds=(${ZR_LOAD_BUILDS:-build build-asan})
logs=${ZR_LOAD_LOGS:-${builds[0]}/load-run-logs}
for b in "${builds[@]}"; do
  if [ ! -f "$b/CTestTestfile.cmake" ]; then
    echo "load-run: $b is not a built tree; build it first (see the head of $0)" >&2
    exit 2
  fi
done
mkdir -p "$logs"

burners=()
stop_burners() {
  local p
  for p in "${burners[@]}"; do kill "$p" 2>/dev/null; done
  for p in "${burners[@]}"; do wait "$p" 2>/dev/null; done
  burners=()
}
trap stop_burners EXIT
trap 'exit 130' INT TERM
for _ in $(seq "$cores"); do
  (while :; do :; done) &
  burners+=($!)
done

export QT_QPA_PLATFORM=offscreen
zr_sanitizer_env
declare -A failed_in=()
echo "load-run: $runs runs of ${builds[*]} with ctest -j $((3 * cores)) and $cores CPU-bound processes"
for run in $(seq "$runs"); do
  for b in "${builds[@]}"; do
    log=$logs/run$run-$(basename "$b").log
    start=$SECONDS
    ctest --test-dir "$b" --output-on-failure -j $((3 * cores)) --timeout 900 > "$log" 2>&1
    status=$?
    summary=$(grep -E "tests passed, [0-9]+ tests failed out of" "$log" | tail -1)
    echo "run $run, $b: ${summary:-no summary (ctest status $status)}, $((SECONDS - start)) s"
    list=$b/Testing/Temporary/LastTestsFailed.log
    if [ $status -ne 0 ] && [ -f "$list" ]; then
      cp "$list" "$logs/run$run-$(basename "$b").failed"
      while IFS= read -r line; do
        name=$b:${line#*:}
        echo "  FAILED $name"
        failed_in[$name]="${failed_in[$name]:-}${failed_in[$name]:+ }$run"
      done < "$list"
    elif [ $status -ne 0 ]; then
      failed_in["$b:(ctest status $status)"]="${failed_in["$b:(ctest status $status)"]:-} $run"
    fi
  done
done
stop_burners

if [ ${#failed_in[@]} -eq 0 ]; then
  echo "load-run: every test passed in all $runs runs"
  exit 0
fi
echo "load-run: tests that failed at least once (the runs they failed in); logs under $logs/"
for name in "${!failed_in[@]}"; do echo "  $name: run ${failed_in[$name]}"; done | sort
exit 1
