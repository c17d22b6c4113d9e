#!/bin/bash
# A screenshot of Siteboard's position map ("調査位置の確認") over the ten-sample project of the
# tests, under Xvfb on a temporary home. The tiles come from the local tile server of the map
# tests (every tile a colour of its own, never the internet): the setting "tile_server" points
# at it. One boring is selected in the map's list.
#   scripts/siteboard-map-screenshot.sh [output folder]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/build/screenshots}
source "$root/scripts/stratview-screenshot-env.sh"
zr_screenshot_env "$out"
project="$out/site-sample.bmf"
QT_QPA_PLATFORM=offscreen ZR_SITEBOARD_SAMPLE_BMF="$project" "$root/build/tests/test_management_app" \
  --gtest_filter='BedManagerProjectTest.AProjectFileSavedAndOpenedComesBackWhole' > /dev/null
# the tile server, kept alive by an open pipe on its standard input
printf '{"*": {"GET": [{"mode": "colour"}]}}' > "$home/tiles.json"
mkfifo "$home/tiles.in"
python3 "$root/tests/management/map/tileserver.py" --script "$home/tiles.json" --log "$home/tiles.log" \
  --time-limit 300 < "$home/tiles.in" > "$home/tiles.out" &
server=$!
exec 9> "$home/tiles.in"
for _ in $(seq 1 50); do grep -q PORT "$home/tiles.out" 2>/dev/null && break; sleep 0.1; done
port=$(awk '/PORT/{print $2}' "$home/tiles.out")
mkdir -p "$ZR_REGISTRY_HKCU"
printf '[Software\\VarenSoftware\\Drillsuite\\BedManager]\n"tile_server"=sz:"http://127.0.0.1:%s"\n' "$port" \
  > "$ZR_REGISTRY_HKCU/registry.txt"
export OUT="$out" ROOT="$root" PROJECT="$project"
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  cd "$ROOT"
  source scripts/stratview-screenshot-env.sh
  ./run siteboard "$PROJECT" &
  pid=$!
  win=$(zr_place_window "ボーリング管理" 240)
  xdotool windowactivate --sync "$win" 2>/dev/null || xdotool windowfocus "$win" 2>/dev/null || true
  # the File menu, then two to the right the Function menu, and its "調査位置の確認(&P)"
  xdotool key alt+f
  sleep 0.5
  xdotool key Right
  sleep 0.3
  xdotool key Right
  sleep 0.5
  import -window root "$OUT/siteboard-map-menu.png"
  xdotool key p
  map=""
  for _ in $(seq 1 20); do
    map=$(xdotool search --name "調査位置の確認" 2>/dev/null | head -1) && [ -n "$map" ] && break
    sleep 0.5
  done
  xdotool windowmove "$map" 0 0 2>/dev/null || true
  sleep 3
  # the second boring of the list
  xdotool mousemove 60 60 click 1 2>/dev/null || true
  sleep 3
  import -window root "$OUT/siteboard-map.png"
  xdotool getwindowname "$map" > "$OUT/siteboard-map-caption.txt" 2>/dev/null || true
  kill $pid
  wait $pid 2>/dev/null || true
'
exec 9>&-
wait $server 2>/dev/null || true
echo "$out/siteboard-map.png $out/siteboard-map-caption.txt"
