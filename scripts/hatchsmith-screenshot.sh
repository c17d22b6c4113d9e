#!/bin/bash
# Screenshots of the hatch editor's main window on the standard hatch set under Xvfb
# (import -window root): the rock tab as opened, after "名称で並び替え(&N)" and after
# "コードで並び替え(&C)"; then the deletion dialog and the merge choice.
# The program runs through ./run on a temporary home, so no user settings are touched.
#   scripts/hatchsmith-screenshot.sh [output folder]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/build/screenshots}
mkdir -p "$out"
out=$(cd "$out" && pwd)
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME="$home/home" XDG_CONFIG_HOME="$home/home/.config" XDG_DATA_HOME="$home/home/.local/share"
export ZR_REGISTRY_HKCU="$home/hkcu" ZR_REGISTRY_HKLM="$home/hklm" XDG_RUNTIME_DIR="$home/run"
mkdir -p "$HOME/.config" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=xcb OUT="$out" ROOT="$root"
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  cd "$ROOT"
  ./run hatchsmith drawing/hatch/data/default.vbhach &
  pid=$!
  for i in $(seq 1 120); do
    win=$(xdotool search --name "ハッチエディター" 2>/dev/null | head -1) && [ -n "$win" ] && break
    sleep 0.5
  done
  sleep 2
  xdotool windowactivate --sync "$win" 2>/dev/null || xdotool windowfocus "$win"
  import -window root "$OUT/hatchsmith-rock.png"
  # A name sort first, so that the code sort visibly puts the entries back in code order.
  for item in n:name c:code; do
    xdotool key --window "$win" alt+s
    sleep 0.7
    xdotool key --window "$win" "${item%%:*}"
    sleep 1.5
    import -window root "$OUT/hatchsmith-${item#*:}-sort.png"
  done
  kill $pid
  wait $pid 2>/dev/null || true
'
# The deletion dialog and the merge choice, shown by their test.
test_bin="$root/build/tests/test_hatchsmith"
ZR_SCREENSHOT_DIR="$out" ZR_SCREENSHOT_HOLD_MS=4000 xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  "$0" --gtest_filter=HachDialogs.DeletionAndMergeDialogsAreShownOnTheScreen &
  pid=$!
  sleep 2.5
  import -window root "$OUT/hatchsmith-dialogs.png"
  wait $pid
' "$test_bin"
echo "$out/hatchsmith-dialogs.png"
echo "$out/hatchsmith-rock.png $out/hatchsmith-name-sort.png $out/hatchsmith-code-sort.png"
