#!/bin/bash
# A screenshot of Sharedesk's main window under Xvfb (import -window root), started with
# ./run sharedesk on a temporary home whose setting file names an existing shared folder, so
# the shared-data commands stand enabled. No user settings are touched.
#   scripts/sharedesk-screenshot.sh [output folder]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/build/screenshots}
source "$root/scripts/stratview-screenshot-env.sh"
zr_screenshot_env "$out"
shared="$home/共有フォルダー"
data="$HOME/Documents/VarenSoftware/Drillsuite"  # the personal data folder of a first start
mkdir -p "$shared" "$data"
printf '{\n    "path": "%s"\n}\n' "$shared" > "$data/GEV_shared.dat"
export OUT="$out" ROOT="$root"
xvfb-run -a -s "-screen 0 800x600x24" bash -c '
  cd "$ROOT"
  ./run sharedesk &
  pid=$!
  win=""
  for _ in $(seq 1 240); do
    win=$(xdotool search --name "共有データの管理" 2>/dev/null | head -1) && [ -n "$win" ] && break
    sleep 0.5
  done
  sleep 2
  import -window root "$OUT/sharedesk-main-xvfb.png"
  # Xvfb has no window manager to draw the caption: it is written beside the picture.
  xdotool getwindowname "$win" > "$OUT/sharedesk-main-caption.txt" 2>/dev/null || true
  kill $pid
  wait $pid 2>/dev/null || true
'
echo "$out/sharedesk-main-xvfb.png $out/sharedesk-main-caption.txt"
