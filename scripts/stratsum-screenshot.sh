#!/bin/bash
# A screenshot of Stratsum's main window under Xvfb (import -window root) with the take-off file
# of the four sample logs open (tabs "No.1", "Br.5", "Br5", "BH-1"). The file is written by the
# main window's test into the output folder; the program runs on a temporary home, so no user
# settings are touched. It starts through ./run unless ZR_NO_RUN=1 starts the built program
# directly (the standard laboratory-test list is then put into the home as ./run does).
#   scripts/stratsum-screenshot.sh [output folder]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/build/screenshots}
source "$root/scripts/stratview-screenshot-env.sh"
zr_screenshot_env "$out"
QT_QPA_PLATFORM=offscreen ZR_SCREENSHOT_DIR="$out" "$root/build/tests/test_takeoff_mainwindow" \
  --gtest_filter=StratsumMainTest.MainWindowIsShownOnTheScreen >/dev/null
export QT_QPA_PLATFORM=xcb
file="$out/stratsum-fixture.vbalset"
[ -f "$file" ] || { echo "the test wrote no $file" >&2; exit 1; }
if [ "${ZR_NO_RUN:-0}" = 1 ]; then
  labo_dir="$XDG_DATA_HOME/VarenSoftware/Drillsuite/BedAccumulate"
  mkdir -p "$labo_dir"
  cp -p "$root/build/bin/org/Drillsuite/BedAccumulate/DefaultLaboTest.dat" "$labo_dir/"
fi
export OUT="$out" ROOT="$root" FILE="$file" ZR_NO_RUN="${ZR_NO_RUN:-0}"
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  cd "$ROOT"
  source scripts/stratview-screenshot-env.sh
  if [ "$ZR_NO_RUN" = 1 ]; then build/bin/stratsum "$FILE" & else ./run stratsum "$FILE" & fi
  pid=$!
  win=$(zr_place_window "積算ツール" 240)
  sleep 2
  import -window root "$OUT/stratsum-main-xvfb.png"
  kill $pid
  wait $pid 2>/dev/null || true
'
echo "$out/stratsum-main-xvfb.png"
