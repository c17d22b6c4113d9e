#!/bin/bash
# Screenshots of Photowarp under Xvfb (import -window root): the program as started (with its
# disclaimer), and the main window with a core-box photograph open, its outlines dragged onto
# the box and lid, on the "オリジナル" tab and on the "補正後" tab.
#   scripts/photowarp-screenshots.sh [build folder] [output folder]
set -euo pipefail
build=${1:-build}
out=${2:-$build/screenshots}
program="$build/bin/photowarp"
driver="$build/tests/photowarp_screenshot_driver"
for f in "$program" "$driver"; do
  [ -x "$f" ] || { echo "build $f first (cmake --build $build --target photowarp photowarp_screenshot_driver)" >&2; exit 1; }
done
mkdir -p "$out"
out=$(cd "$out" && pwd)
export QT_QPA_PLATFORM=xcb ZR_SCREENSHOT_DIR="$out"
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
# The window placement goes to a registry of its own, not the user's.
export ZR_REGISTRY_HKCU=$(mktemp -d)
xvfb-run -a -s "-screen 0 1280x900x24" bash -c '
  "$0" &
  pid=$!
  sleep 3
  import -window root "$ZR_SCREENSHOT_DIR/photowarp-start.png"
  kill $pid
  wait $pid 2>/dev/null || true
' "$program"
xvfb-run -a -s "-screen 0 1280x900x24" "$driver" "$out"
echo "$out/photowarp-start.png $out/photowarp-original.png $out/photowarp-corrected.png"
