#!/bin/bash
# Screenshots of Coreshelf's main window under Xvfb (import -window root): started with
# ./run coreshelf (a new document on the sorting page) and with ./run coreshelf B-1.cpd (a
# sample core photo file of two boxes, opened onto the organise page), on a temporary home so
# no user settings are touched. The captions are written beside the pictures.
#   scripts/coreshelf-screenshot.sh [output folder]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/build/screenshots}
source "$root/scripts/stratview-screenshot-env.sh"
zr_screenshot_env "$out"
cmake --build "$root/build" --target coreshelf coreshelf_sample_file -j 4 >/dev/null
sample="$home/B-1.cpd"
"$root/build/tests/coreshelf_sample_file" "$sample"
export OUT="$out" ROOT="$root" SAMPLE="$sample"
xvfb-run -a -s "-screen 0 1280x1000x24" bash -c '
  source "$ROOT/scripts/stratview-screenshot-env.sh"
  shot() {
    local name=$1; shift
    cd "$ROOT"
    ./run coreshelf "$@" &
    local pid=$!
    local win
    win=$(zr_place_window "ZVコア写真整理" 240)
    sleep 1
    import -window root "$OUT/$name-xvfb.png"
    xdotool getwindowname "$win" > "$OUT/$name-caption.txt" 2>/dev/null || true
    kill $pid
    wait $pid 2>/dev/null || true
  }
  shot coreshelf-new
  shot coreshelf-b1 "$SAMPLE"
'
echo "$out/coreshelf-new-xvfb.png $out/coreshelf-b1-xvfb.png"
