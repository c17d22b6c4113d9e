#!/bin/bash
# A screenshot of Siteboard's main window with the ten-sample project of the tests opened from
# the command line, under Xvfb on a temporary home.
#   scripts/siteboard-project-screenshot.sh [output folder]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/build/screenshots}
source "$root/scripts/stratview-screenshot-env.sh"
zr_screenshot_env "$out"
mkdir -p "$out"
project="$out/site-sample.bmf"
QT_QPA_PLATFORM=offscreen ZR_SITEBOARD_SAMPLE_BMF="$project" "$root/build/tests/test_management_app" \
  --gtest_filter='BedManagerProjectTest.AProjectFileSavedAndOpenedComesBackWhole' > /dev/null
export OUT="$out" ROOT="$root" PROJECT="$project"
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  cd "$ROOT"
  source scripts/stratview-screenshot-env.sh
  ./run siteboard "$PROJECT" &
  pid=$!
  win=$(zr_place_window "ボーリング管理" 240)
  sleep 2
  import -window root "$OUT/siteboard-project.png"
  # Xvfb has no window manager to draw the caption: it is written beside the picture.
  xdotool getwindowname "$win" > "$OUT/siteboard-project-caption.txt" 2>/dev/null || true
  kill $pid
  wait $pid 2>/dev/null || true
'
echo "$out/siteboard-project.png $out/siteboard-project-caption.txt"
