#!/bin/bash
# Screenshots of the log editor under Xvfb (import -window root), on a temporary home so no
# user settings are touched: the work selection dialog of a start with nothing given, and the
# main window with a borehole open (the 52 m sample unless another file is given).
#   scripts/stratedit-screenshot.sh [output folder] [file]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/build/screenshots}
file=${2:-$root/tests/data/boring-xml/BOREHOLE_FUKUI_VER4_18000230752000021-BED0002.xml}
source "$root/scripts/stratview-screenshot-env.sh"
zr_screenshot_env "$out"
export OUT="$out" ROOT="$root" FILE="$file"
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  cd "$ROOT"
  source scripts/stratview-screenshot-env.sh
  # Nothing given: the work selection dialog.
  ./run stratedit &
  pid=$!
  win=$(xdotool search --sync --name "作業の選択" 2>/dev/null | head -1 || true)
  sleep 2
  import -window root "$OUT/stratedit-first-select.png"
  kill $pid
  wait $pid 2>/dev/null || true
  # A borehole given: the main window with its pages; the tab question, if it comes, is
  # answered "データのあるタブを全て表示" (the button after the focused "様式のタブ設定").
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
  import -window root "$OUT/stratedit-main.png"
  # Xvfb has no window manager to draw the caption: it is written beside the picture.
  xdotool getwindowname "$win" > "$OUT/stratedit-main-caption.txt" 2>/dev/null || true
  kill $pid
  wait $pid 2>/dev/null || true
'
echo "$out/stratedit-first-select.png $out/stratedit-main.png $out/stratedit-main-caption.txt"
