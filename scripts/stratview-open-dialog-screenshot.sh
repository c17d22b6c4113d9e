#!/bin/bash
# A screenshot of the viewer's open dialog for borehole data ("柱状図データの選択", Ctrl+R)
# under Xvfb (import -window root): Qt's own labels and buttons of the dialog beside the
# program's filters. The built program runs on a temporary home.
#   scripts/stratview-open-dialog-screenshot.sh [output folder] [build folder]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/build/screenshots}
program=$(cd "${2:-$root/build}" && pwd)/bin/stratview
[ -x "$program" ] || { echo "build $program first" >&2; exit 1; }
source "$root/scripts/stratview-screenshot-env.sh"
zr_screenshot_env "$out"
export OUT="$out" ROOT="$root" PROGRAM="$program"
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  cd "$ROOT"
  source scripts/stratview-screenshot-env.sh
  "$PROGRAM" &
  pid=$!
  win=$(zr_place_window "柱状図" 240)
  xdotool windowactivate --sync "$win" 2>/dev/null || xdotool windowfocus "$win" || true
  xdotool key --window "$win" ctrl+r
  sleep 3
  import -window root "$OUT/stratview-open-dialog.png"
  kill $pid
  wait $pid 2>/dev/null || true
'
echo "$out/stratview-open-dialog.png"
