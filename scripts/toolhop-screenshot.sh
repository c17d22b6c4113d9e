#!/bin/bash
# Screenshot of the launcher's window under Xvfb (import -window root), started through ./run
# from build/bin beside the programs that exist there, with a label program registered in the
# machine-wide store (so its button shows); then the window after a click on a button whose
# program is not built yet (its "が見つかりません" message box).
# The program runs on a temporary home, so no user settings are touched.
#   scripts/toolhop-screenshot.sh [output folder]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/build/screenshots}
mkdir -p "$out"
out=$(cd "$out" && pwd)
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME="$home/home" XDG_CONFIG_HOME="$home/home/.config" XDG_DATA_HOME="$home/home/.local/share"
export ZR_REGISTRY_HKCU="$home/hkcu" ZR_REGISTRY_HKLM="$home/hklm" XDG_RUNTIME_DIR="$home/run"
mkdir -p "$HOME/.config" "$XDG_RUNTIME_DIR" "$ZR_REGISTRY_HKLM" && chmod 700 "$XDG_RUNTIME_DIR"
printf '[SOFTWARE\\VarenSoftware\\Tagwright]\n"exec"=sz:"/usr/bin/true"\n' > "$ZR_REGISTRY_HKLM/registry.txt"
export QT_QPA_PLATFORM=xcb OUT="$out" ROOT="$root"
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  cd "$ROOT"
  ./run toolhop &
  pid=$!
  for i in $(seq 1 240); do
    win=$(xdotool search --name "ZVボーリング柱状図作成支援ツール" 2>/dev/null | head -1) && [ -n "$win" ] && break
    sleep 0.5
  done
  sleep 1.5
  xdotool windowactivate --sync "$win" 2>/dev/null || xdotool windowfocus "$win"
  import -window root "$OUT/toolhop.png"
  # The first program of the table that is not built: its button gives the message box.
  missing=""
  for entry in stratsum:190:63 quicklog:8:118 wellgauge:8:173 coreshelf:8:228 sharedesk:190:173; do
    [ -x "$ROOT/build/bin/${entry%%:*}" ] || { missing=$entry; break; }
  done
  if [ -n "$missing" ]; then
    rest=${missing#*:}
    xdotool mousemove --window "$win" $(( ${rest%%:*} + 85 )) $(( ${rest#*:} + 24 )) click 1
    sleep 1.5
    import -window root "$OUT/toolhop-missing.png"
    xdotool key Return
    sleep 0.5
  fi
  kill $pid
  wait $pid 2>/dev/null || true
'
echo "$out/toolhop.png"
[ -f "$out/toolhop-missing.png" ] && echo "$out/toolhop-missing.png"
exit 0
