#!/bin/bash
# A screenshot of the editor's "標準貫入試験" page under Xvfb (import -window root), on a
# temporary home so no user settings are touched: the main window with a borehole open (the
# 52 m sample unless another file is given), its tab chosen by a click on the tab's caption.
#   scripts/stratedit-spt-screenshot.sh [output folder] [file]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/build/screenshots}
file=${2:-$root/tests/data/boring-xml/BOREHOLE_FUKUI_VER4_18000230752000021-BED0002.xml}
source "$root/scripts/stratview-screenshot-env.sh"
zr_screenshot_env "$out"
export OUT="$out" ROOT="$root" FILE="$file" ZR_SPT_TAB_X=${ZR_SPT_TAB_X:-470} ZR_SPT_TAB_Y=${ZR_SPT_TAB_Y:-33}
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  cd "$ROOT"
  source scripts/stratview-screenshot-env.sh
  ./run stratedit "$FILE" &
  pid=$!
  for _ in $(seq 1 120); do
    ask=$(xdotool search --name "表示するタブの処理" 2>/dev/null | head -1 || true)
    if [ -n "$ask" ]; then
      sleep 1
      xdotool windowactivate --sync "$ask" 2>/dev/null || true
      xdotool key --window "$ask" Tab space 2>/dev/null || true
      break
    fi
    xdotool search --name "柱状図編集" >/dev/null 2>&1 && break
    sleep 0.5
  done
  win=$(zr_place_window "柱状図編集" 240)
  sleep 2
  import -window root "$OUT/stratedit-spt-before.png"
  # The tab "標準貫入試験" on the sheet tab row (its place on the 1280 x 1000 window).
  xdotool mousemove "$ZR_SPT_TAB_X" "$ZR_SPT_TAB_Y" click 1 2>/dev/null || true
  sleep 2
  import -window root "$OUT/stratedit-spt-sheet.png"
  kill $pid
  wait $pid 2>/dev/null || true
'
echo "$out/stratedit-spt-sheet.png"
