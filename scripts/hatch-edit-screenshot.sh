#!/bin/bash
# Screenshots of the hatch edit window on an entry with two patterns, the second of filled circles: the
# whole Xvfb screen (import -window root) and the form's own picture.
#   scripts/hatch-edit-screenshot.sh [build folder] [output folder]
set -euo pipefail
build=${1:-build}
out=${2:-$build/screenshots}
test_bin="$build/tests/test_hatchsmith"
[ -x "$test_bin" ] || { echo "build $test_bin first" >&2; exit 1; }
mkdir -p "$out"
out=$(cd "$out" && pwd)
export QT_QPA_PLATFORM=xcb ZR_SCREENSHOT_DIR="$out" ZR_SCREENSHOT_HOLD_MS=4000
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  "$0" --gtest_filter=HachEditWin.EntryWithTwoPatternsIsShownOnTheScreen &
  pid=$!
  sleep 2.5
  import -window root "$ZR_SCREENSHOT_DIR/hatch-edit-xvfb.png"
  wait $pid
' "$test_bin"
echo "$out/hatch-edit-xvfb.png $out/hatch-edit.png"
