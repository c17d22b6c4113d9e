#!/bin/bash
# A screenshot of the viewer as the editor's live preview under Xvfb (import -window root):
# build/tests/previewsender starts build/bin/stratview with "/preview /S", says hello, sends a
# borehole (the 52 m sample unless another file is given) and holds the link open while the
# picture is taken, then ends the link. Runs on a temporary home, so no user settings are touched.
#   scripts/stratview-preview-screenshot.sh [output folder] [file]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/build/screenshots}
file=${2:-$root/tests/data/boring-xml/BOREHOLE_FUKUI_VER4_18000230752000021-BED0002.xml}
mkdir -p "$out"
out=$(cd "$out" && pwd)
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME="$home/home" XDG_CONFIG_HOME="$home/home/.config" XDG_DATA_HOME="$home/home/.local/share"
export ZR_REGISTRY_HKCU="$home/hkcu" ZR_REGISTRY_HKLM="$home/hklm" XDG_RUNTIME_DIR="$home/run"
mkdir -p "$HOME/.config" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=xcb OUT="$out" ROOT="$root" FILE="$file"
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  cd "$ROOT"
  build/tests/previewsender --run build/bin/stratview --style /S --hold 14 "$FILE" &
  pid=$!
  for i in $(seq 1 120); do
    win=$(xdotool search --name "編集プレビュー" 2>/dev/null | head -1) && [ -n "$win" ] && break
    sleep 0.5
  done
  sleep 3
  xdotool windowsize "$win" 1280 1000 2>/dev/null || true
  xdotool windowmove "$win" 0 0 2>/dev/null || true
  sleep 2
  import -window root "$OUT/stratview-preview.png"
  # Xvfb has no window manager to draw the caption: it is written beside the picture.
  xdotool getwindowname "$win" > "$OUT/stratview-preview-caption.txt"
  # The file menu open, with the items the preview disables.
  xdotool mousemove 30 12 click 1
  sleep 1
  import -window root "$OUT/stratview-preview-menu.png"
  xdotool key Escape
  wait $pid
'
echo "$out/stratview-preview.png $out/stratview-preview-menu.png"
echo "caption: $(cat "$out/stratview-preview-caption.txt")"
