#!/bin/bash
# Screenshots of Wellgauge's main window under Xvfb (import -window root) with the borehole
# 21-B-89 open: the simple A4 chart, then the expanded CAD chart chosen through the menu
# "設定(&S)" > "CAD出力詳細版(&C)". The program runs on a temporary home, so no user settings are
# touched; it starts through ./run unless ZR_NO_RUN=1 starts the built program directly.
#   scripts/wellgauge-screenshot.sh [output folder] [file]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/build/screenshots}
file=${2:-$root/tests/data/boring-xml/BOREHOLE_FUKUI_18000234650901407-BED0001.xml}
source "$root/scripts/stratview-screenshot-env.sh"
zr_screenshot_env "$out"
export OUT="$out" ROOT="$root" FILE="$file" ZR_NO_RUN="${ZR_NO_RUN:-0}"
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  cd "$ROOT"
  source scripts/stratview-screenshot-env.sh
  if [ "$ZR_NO_RUN" = 1 ]; then build/bin/wellgauge "$FILE" & else ./run wellgauge "$FILE" & fi
  pid=$!
  win=$(zr_place_window "観測" 240)
  sleep 2
  import -window root "$OUT/wellgauge-simple.png"
  xdotool windowactivate --sync "$win" 2>/dev/null || xdotool windowfocus "$win" 2>/dev/null || true
  xdotool key --window "$win" alt+s
  sleep 1
  xdotool key --window "$win" c
  sleep 2
  import -window root "$OUT/wellgauge-expand.png"
  kill $pid
  wait $pid 2>/dev/null || true
'
echo "$out/wellgauge-simple.png $out/wellgauge-expand.png"
