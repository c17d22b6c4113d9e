#!/bin/bash
# A screenshot of Siteboard's main window under Xvfb (import -window root), on a temporary home
# so no user settings are touched: the window of a first start, empty.
#   scripts/siteboard-screenshot.sh [output folder]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/build/screenshots}
source "$root/scripts/stratview-screenshot-env.sh"
zr_screenshot_env "$out"
export OUT="$out" ROOT="$root"
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  cd "$ROOT"
  source scripts/stratview-screenshot-env.sh
  ./run siteboard &
  pid=$!
  win=$(zr_place_window "ボーリング管理" 240)
  sleep 2
  import -window root "$OUT/siteboard-main.png"
  # Xvfb has no window manager to draw the caption: it is written beside the picture.
  xdotool getwindowname "$win" > "$OUT/siteboard-main-caption.txt" 2>/dev/null || true
  kill $pid
  wait $pid 2>/dev/null || true
'
echo "$out/siteboard-main.png $out/siteboard-main-caption.txt"
