#!/bin/bash
# A screenshot of the viewer's main window under Xvfb (import -window root) with a borehole file
# open: the 52 m sample unless another file is given. The program runs through ./run on a
# temporary home, so no user settings are touched. The first picture shows the page at the
# stored zoom (200 % on a fresh home), the second after six Ctrl-wheel turns (60 %).
#   scripts/stratview-screenshot.sh [output folder] [file]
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
  ./run stratview "$FILE" /S &
  pid=$!
  win=$(zr_place_window "柱状図" 240)
  sleep 2
  import -window root "$OUT/stratview-main.png"
  # Ctrl and the wheel turned towards the user, a turn every 400 ms: 200 % down to 60 %.
  xdotool mousemove 600 500
  for i in 1 2 3 4 5 6; do
    xdotool keydown ctrl click 5 keyup ctrl
    sleep 0.4
  done
  sleep 2
  import -window root "$OUT/stratview-60.png"
  kill $pid
  wait $pid 2>/dev/null || true
'
echo "$out/stratview-main.png $out/stratview-60.png"
