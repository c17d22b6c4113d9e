#!/bin/bash
# A screenshot of Quicklog's main window under Xvfb (import -window root) with a borehole file
# open: the 52 m sample unless another file is given. The program runs on a temporary home, so
# no user settings are touched; it starts through ./run unless ZR_NO_RUN=1 starts the built
# program directly.
#   scripts/quicklog-screenshot.sh [output folder] [file]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/build/screenshots}
file=${2:-$root/tests/data/boring-xml/BOREHOLE_FUKUI_VER4_18000230752000021-BED0002.xml}
source "$root/scripts/stratview-screenshot-env.sh"
zr_screenshot_env "$out"
export OUT="$out" ROOT="$root" FILE="$file" ZR_NO_RUN="${ZR_NO_RUN:-0}"
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  cd "$ROOT"
  source scripts/stratview-screenshot-env.sh
  if [ "$ZR_NO_RUN" = 1 ]; then build/bin/quicklog "$FILE" & else ./run quicklog "$FILE" & fi
  pid=$!
  win=$(zr_place_window "電子簡略柱状図" 240)
  sleep 2
  import -window root "$OUT/quicklog-main.png"
  kill $pid
  wait $pid 2>/dev/null || true
'
echo "$out/quicklog-main.png"
