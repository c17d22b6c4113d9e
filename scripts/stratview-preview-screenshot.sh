#!/bin/bash
# A screenshot of the viewer as the editor's live preview under Xvfb (import -window root):
# build/tests/previewsender starts build/bin/stratview with "/preview /S", says hello, sends a
# borehole (the 52 m sample unless another file is given) and holds the link open until the
# pictures are taken, then ends the link. Runs on a temporary home, so no user settings are touched.
#   scripts/stratview-preview-screenshot.sh [output folder] [file]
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
  # The sender holds the link until its input ends: the pipe is closed once the pictures are taken.
  mkfifo "$OUT/preview-hold"
  build/tests/previewsender --run build/bin/stratview --style /S --hold "$FILE" < "$OUT/preview-hold" &
  pid=$!
  exec 3> "$OUT/preview-hold"
  rm "$OUT/preview-hold"
  win=$(zr_place_window "編集プレビュー" 120)
  sleep 2
  import -window root "$OUT/stratview-preview.png"
  # Xvfb has no window manager to draw the caption: it is written beside the picture.
  xdotool getwindowname "$win" > "$OUT/stratview-preview-caption.txt"
  # The file menu open, with the items the preview disables.
  xdotool mousemove 30 12 click 1
  sleep 1
  import -window root "$OUT/stratview-preview-menu.png"
  xdotool key Escape
  exec 3>&-
  wait $pid
'
echo "$out/stratview-preview.png $out/stratview-preview-menu.png"
echo "caption: $(cat "$out/stratview-preview-caption.txt")"
