#!/bin/bash
# Screenshots of Quicklog's width and text-size dialog and of its add-on panel under Xvfb, with
# the 52 m sample open and the test add-on (built with the tests, build/tests/slogaddons)
# registered in a temporary machine-wide store. Runs the built program directly
# (build/bin/quicklog); build quicklog and zrslogaddon_full first.
#   scripts/quicklog-settings-screenshot.sh [output folder] [file]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/build/screenshots}
file=${2:-$root/tests/data/boring-xml/BOREHOLE_FUKUI_VER4_18000230752000021-BED0002.xml}
addon=$root/build/tests/slogaddons/libzrslogaddon_full.so
source "$root/scripts/stratview-screenshot-env.sh"
zr_screenshot_env "$out"
key='Software\VarenSoftware\Drillsuite\SBorLog\AddOns'
cat > "$ZR_REGISTRY_HKLM/registry.txt" <<REG
[$key\\a1]
"Name"=sz:"ZrSLogFull"
"DllName"=sz:"$addon"
REG
export OUT="$out" ROOT="$root" FILE="$file"
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  cd "$ROOT"
  source scripts/stratview-screenshot-env.sh
  build/bin/quicklog "$FILE" &
  pid=$!
  win=$(zr_place_window "電子簡略柱状図" 240)
  sleep 2
  # The add-on panel: every category collapsed but "表示設定"; "アドオンの設定" is the last header.
  xdotool mousemove 60 "${ZR_ADDON_HEADER_Y:-488}" click 1
  sleep 1
  import -window root "$OUT/quicklog-addon-panel.png"
  # "設定(&S)" then "表示幅と文字サイズ(&W)".
  xdotool key alt+s
  sleep 1
  xdotool key w
  sleep 2
  import -window root "$OUT/quicklog-width-dialog.png"
  xdotool key Escape
  sleep 1
  kill $pid
  wait $pid 2>/dev/null || true
'
echo "$out/quicklog-addon-panel.png"
echo "$out/quicklog-width-dialog.png"
