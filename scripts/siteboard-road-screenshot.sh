#!/bin/bash
# Screenshots of Siteboard after the road of the tests (a new project, the ten sample files
# added through the boring file list, saved as p.bmf): the program started on that file under
# Xvfb; and the boring file list, new boring and settings dialogs as the tests fill them.
#   scripts/siteboard-road-screenshot.sh [output folder]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/build/screenshots}
source "$root/scripts/stratview-screenshot-env.sh"
zr_screenshot_env "$out"
mkdir -p "$out"
project="$out/p.bmf"
export OUT="$out" ROOT="$root" PROJECT="$project"
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  cd "$ROOT"
  source scripts/stratview-screenshot-env.sh
  ZR_SITEBOARD_ROAD_BMF="$PROJECT" ZR_SCREENSHOT_DIR="$OUT" "$ROOT/build/tests/test_management_app" \
    --gtest_filter="BedManagerMenuTest.TheRoadFromSampleFilesToADeliveredFolder:BedManagerMenuTest.DialogsAreShownOnTheScreen" \
    > /dev/null
  ./run siteboard "$PROJECT" &
  pid=$!
  win=$(zr_place_window "ボーリング管理" 240)
  sleep 2
  import -window root "$OUT/siteboard-road.png"
  xdotool getwindowname "$win" > "$OUT/siteboard-road-caption.txt" 2>/dev/null || true
  kill $pid
  wait $pid 2>/dev/null || true
'
echo "$out/siteboard-road.png $out/siteboard-file-list.png $out/siteboard-new-boring.png $out/siteboard-settings.png"
