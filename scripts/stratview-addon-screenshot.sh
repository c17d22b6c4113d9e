#!/bin/bash
# A screenshot of the viewer with the two test add-ons registered in a temporary machine-wide
# store and a sample open: the add-ons' menu open over the page, and the depth-range frame
# that the first add-on lays over 2 m to 3 m when its menu item is clicked. The test add-ons
# are built with the tests (build/tests/vieweraddons).
#   scripts/stratview-addon-screenshot.sh [output folder] [file]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/build/screenshots}
file=${2:-$root/tests/data/boring-xml/BOREHOLE_FUKUI_18000231551801418-BED0002.xml}
addons=$root/build/tests/vieweraddons
source "$root/scripts/stratview-screenshot-env.sh"
zr_screenshot_env "$out"
key='Software\VarenSoftware\Drillsuite\LogViewer\AddOns'
cat > "$ZR_REGISTRY_HKLM/registry.txt" <<REG
[$key\\a1]
"Name"=sz:"ZrViewerAddOn"
"DllName"=sz:"$addons/libzrvieweraddon_first.so"
[$key\\a2]
"Name"=sz:"ZrViewerAddOn2"
"DllName"=sz:"$addons/libzrvieweraddon_second.so"
REG
export ZR_TEST_VADDON_RANGE=1
export OUT="$out" ROOT="$root" FILE="$file"
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  cd "$ROOT"
  source scripts/stratview-screenshot-env.sh
  ./run stratview "$FILE" /S &
  pid=$!
  win=$(zr_place_window "柱状図" 240)
  sleep 1
  # 200 % down to 100 %: four Ctrl-wheel turns.
  xdotool mousemove 600 500
  for i in 1 2 3 4; do
    xdotool keydown ctrl click 5 keyup ctrl
    sleep 0.4
  done
  sleep 1
  # The first add-on item shows the frame; then the menu is opened again for the picture.
  # "アドオン(A)" stands at x 220 on the menu bar, its first item one row below.
  xdotool mousemove 220 8 click 1
  sleep 1
  xdotool mousemove 260 32 click 1
  sleep 2
  xdotool mousemove 220 8 click 1
  sleep 1
  import -window root "$OUT/stratview-addons.png"
  xdotool key Escape
  kill $pid
  wait $pid 2>/dev/null || true
'
echo "$out/stratview-addons.png"
