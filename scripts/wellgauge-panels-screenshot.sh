#!/bin/bash
# Screenshots of Wellgauge's two option panels with every category open under Xvfb (import
# -window root), two boreholes open: the simple chart's panel, then the expanded chart's one
# after "設定(&S)" > "CAD出力詳細版(&C)", at the top and
# scrolled to the bottom by the wheel. The category headers are clicked from the bottom up, so
# opening one does not move the next. Temporary home; ./run unless ZR_NO_RUN=1.
#   scripts/wellgauge-panels-screenshot.sh [output folder]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/build/screenshots}
data=$root/tests/data/boring-xml
source "$root/scripts/stratview-screenshot-env.sh"
zr_screenshot_env "$out"
export OUT="$out" ROOT="$root" FILE1="$data/BOREHOLE_FUKUI_18000234650901407-BED0001.xml"
export FILE2="$data/BOREHOLE_KIK-NET_BED10118000020002.xml" ZR_NO_RUN="${ZR_NO_RUN:-0}"
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  cd "$ROOT"
  source scripts/stratview-screenshot-env.sh
  if [ "$ZR_NO_RUN" = 1 ]; then build/bin/wellgauge "$FILE1" "$FILE2" & else ./run wellgauge "$FILE1" "$FILE2" & fi
  pid=$!
  win=$(zr_place_window "地下水観測図" 240)
  sleep 2
  click() { xdotool mousemove "$1" "$2" click 1; sleep 0.5; }
  for y in 67 48 28; do click 60 "$y"; done
  sleep 1
  import -window root "$OUT/wellgauge-simple-panel.png"
  xdotool windowactivate --sync "$win" 2>/dev/null || true
  xdotool key --window "$win" alt+s
  sleep 1
  xdotool key --window "$win" c
  sleep 2
  for y in 257 238 219 200; do click 60 "$y"; done
  sleep 1
  import -window root "$OUT/wellgauge-expand-panel.png"
  xdotool mousemove 100 600
  for _ in $(seq 1 40); do xdotool click 5; done
  sleep 1
  import -window root "$OUT/wellgauge-expand-panel-lower.png"
  kill $pid
  wait $pid 2>/dev/null || true
'
echo "$out/wellgauge-simple-panel.png $out/wellgauge-expand-panel.png $out/wellgauge-expand-panel-lower.png"
