#!/bin/bash
# Screenshots of Siteboard's drilling, company and machine pages with the ten-sample project of
# the tests opened from the command line, under Xvfb on a temporary home; the pages are chosen
# by clicking their tabs.
#   scripts/siteboard-pages-screenshot.sh [output folder]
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
  # The tabs of the pages, left to right, at 0,0 and 1280 x 1000.
  for page in drilling:${ZR_TAB_DRILLING:-290} company:${ZR_TAB_COMPANY:-370} machine:${ZR_TAB_MACHINE:-455}; do
    xdotool mousemove "${page#*:}" "${ZR_TAB_Y:-196}" click 1
    sleep 1
    import -window root "$OUT/siteboard-page-${page%%:*}.png"
  done
  kill $pid
  wait $pid 2>/dev/null || true
'
echo "$out/siteboard-page-drilling.png $out/siteboard-page-company.png $out/siteboard-page-machine.png"
