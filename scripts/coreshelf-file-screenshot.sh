#!/bin/bash
# Screenshots of Coreshelf's File menu and of the road's end under Xvfb, on a temporary home so
# no user settings are touched: twelve camera-sized photographs imported through the File menu,
# three boxes with one adopted and cut photograph each, saved as B-3.cpd, B-2.cpd and B-1.cpd,
# B-1.bdf linked to B-1.cpd; the File menu open with its recent files (coreshelf-filemenu);
# then the viewer on B-1.bdf with a layout showing the core-photo column (stratview-b1-corephoto),
# started as ./run starts it but from the build made here (./run would first build the whole
# tree on every core).
#   scripts/coreshelf-file-screenshot.sh [output folder]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/build/screenshots}
source "$root/scripts/stratview-screenshot-env.sh"
zr_screenshot_env "$out"
cmake --build "$root/build" --target coreshelf_file_shots stratview -j 4 >/dev/null
work="$home/work"
mkdir -p "$work"
export OUT="$out" ROOT="$root" WORK="$work"
xvfb-run -a -s "-screen 0 1280x1000x24" bash -c '
  source "$ROOT/scripts/stratview-screenshot-env.sh"
  "$ROOT/build/tests/coreshelf_file_shots" "$OUT" "$WORK" "$ROOT/build/bin" \
    "$ROOT/tests/data/boring-xml/BOREHOLE_K-NET_BED10118000010002.xml"
  cd "$ROOT"
  build/bin/stratview "$WORK/B-1.bdf" &
  pid=$!
  win=$(zr_place_window "柱状図" 120)
  sleep 2
  import -window root "$OUT/stratview-b1-corephoto-xvfb.png"
  kill $pid
  wait $pid 2>/dev/null || true
'
echo "$out/coreshelf-filemenu-xvfb.png $out/stratview-b1-corephoto-xvfb.png"
