#!/bin/bash
# A screenshot of the log editor with the full test add-on registered in a temporary
# machine-wide store and a sample open: the add-on menu "アドオン(&A)" opened on the menu bar
# with the add-on's item in it, and the Functions menu with its "アドオン機能(&X)" opened (the
# add-on puts one item under each of the four add-on menus). The test add-ons are built with the tests (build/tests/editoraddons).
#   scripts/stratedit-addon-screenshot.sh [output folder] [file]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/build/screenshots}
file=${2:-$root/tests/data/boring-xml/BOREHOLE_FUKUI_VER4_18000230752000021-BED0002.xml}
addons=$root/build/tests/editoraddons
source "$root/scripts/stratview-screenshot-env.sh"
zr_screenshot_env "$out"
key='Software\VarenSoftware\Drillsuite\DirIvazav\AddOns'
cat > "$ZR_REGISTRY_HKLM/registry.txt" <<REG
[$key\\a1]
"Name"=sz:"ZrEditAddOn"
"DllName"=sz:"$addons/libzreditoraddon_full.so"
REG
export ZR_TEST_EADDON_MENUS="mfAddon,mzAddon,mAddon,msAddon"
export OUT="$out" ROOT="$root" FILE="$file"
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  cd "$ROOT"
  source scripts/stratview-screenshot-env.sh
  ./run stratedit "$FILE" &
  pid=$!
  # The tab question, if it comes, is answered "データのあるタブを全て表示".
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
  # "アドオン(A)" is the fifth menu of the bar, at x 320; "機能(Z)" the fourth, at x 250, with
  # "アドオン機能(X)" as its fourth item.
  xdotool mousemove 320 10 click 1
  sleep 1.5
  import -window root "$OUT/stratedit-addons.png"
  xdotool key Escape
  sleep 0.5
  xdotool mousemove 250 10 click 1
  sleep 1
  xdotool mousemove 300 97
  sleep 1.5
  import -window root "$OUT/stratedit-addon-functions.png"
  xdotool key Escape Escape
  kill $pid
  wait $pid 2>/dev/null || true
'
echo "$out/stratedit-addons.png $out/stratedit-addon-functions.png"
