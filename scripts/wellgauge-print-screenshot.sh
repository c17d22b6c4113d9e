#!/bin/bash
# Screenshots of Wellgauge's export and print entries under Xvfb (import -window root): the File
# menu with the DXF submenu open, the SXF submenu, and the print dialog ("印刷(&P)", Ctrl+P)
# with its options open. The borehole defaults to the one-page FUKUI sample (no page range
# offered); a second run on a copy of the shipped sample with 30 more dates, with "A4 1枚に納める"
# cleared by a click in "ページの設定", shows the dialog with pages 1 to 3. The program runs on a
# temporary home; it starts through ./run unless ZR_NO_RUN=1 starts the built program directly.
#   scripts/wellgauge-print-screenshot.sh [output folder] [file]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/build/screenshots}
file=${2:-$root/tests/data/boring-xml/BOREHOLE_FUKUI_VER4_18000230752000021-BED0002.xml}
source "$root/scripts/stratview-screenshot-env.sh"
zr_screenshot_env "$out"
# The three-page borehole: the shipped sample with 30 dates.
paged="$home/B-1.xml"
python3 - "$root/wellgauge/window/data/GWLog_dummy.xml" "$paged" <<'PY'
import sys
text = open(sys.argv[1], encoding="utf-8").read()
rows = "".join(
    "<孔内水位><孔内水位_測定年月日>2021-%02d-%02d</孔内水位_測定年月日><孔内水位_掘削状況コード>1</孔内水位_掘削状況コード>"
    "<孔内水位_掘削状況></孔内水位_掘削状況><孔内水位_孔内水位>2.00</孔内水位_孔内水位>"
    "<孔内水位_水位種別コード>12</孔内水位_水位種別コード><孔内水位_水位種別備考></孔内水位_水位種別備考></孔内水位>"
    % (1 + i // 28, 1 + i % 28) for i in range(30))
at = text.index("<掘削工程>")
open(sys.argv[2], "w", encoding="utf-8").write(text[:at] + rows + text[at:])
PY
export OUT="$out" ROOT="$root" FILE="$file" PAGED="$paged" ZR_NO_RUN="${ZR_NO_RUN:-0}"
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  cd "$ROOT"
  source scripts/stratview-screenshot-env.sh
  start() { if [ "$ZR_NO_RUN" = 1 ]; then build/bin/wellgauge "$1" & else ./run wellgauge "$1" & fi; pid=$!; }
  start "$FILE"
  win=$(zr_place_window "観測" 240)
  sleep 2
  xdotool windowactivate --sync "$win" 2>/dev/null || xdotool windowfocus "$win" 2>/dev/null || true
  xdotool key --window "$win" alt+f
  sleep 1
  xdotool key d
  sleep 1
  import -window root "$OUT/wellgauge-menu-dxf.png"
  xdotool key Escape
  sleep 0.5
  xdotool key x
  sleep 1
  import -window root "$OUT/wellgauge-menu-sxf.png"
  xdotool key Escape Escape Escape
  sleep 0.5
  xdotool key --window "$win" ctrl+p
  sleep 3
  xdotool key alt+o
  sleep 1
  import -window root "$OUT/wellgauge-print-dialog.png"
  xdotool key Escape
  sleep 1
  kill $pid
  wait $pid 2>/dev/null || true
  start "$PAGED"
  win=$(zr_place_window "観測" 240)
  sleep 2
  # Opens "ページの設定" and clears "A4 1枚に納める": the chart runs over three pages.
  xdotool mousemove 63 27 click 1
  sleep 1
  xdotool mousemove 18 50 click 1
  sleep 2
  xdotool windowactivate --sync "$win" 2>/dev/null || xdotool windowfocus "$win" 2>/dev/null || true
  xdotool key --window "$win" ctrl+p
  sleep 3
  xdotool key alt+o
  sleep 1
  import -window root "$OUT/wellgauge-print-dialog-pages.png"
  xdotool key Escape
  sleep 1
  kill $pid
  wait $pid 2>/dev/null || true
'
echo "$out/wellgauge-menu-dxf.png $out/wellgauge-menu-sxf.png $out/wellgauge-print-dialog.png $out/wellgauge-print-dialog-pages.png"
