#!/bin/bash
# Screenshots of the viewer's detailed settings window under Xvfb, beside the main window with
# the 52 m sample open: one picture of the screen per page (settingwin-01.png ... -18.png).
#   scripts/settingwin-screenshots.sh [output folder]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/build/screenshots}
mkdir -p "$out"
out=$(cd "$out" && pwd)
run=$(mktemp -d)
trap 'rm -rf "$run"' EXIT
chmod 700 "$run"
export XDG_RUNTIME_DIR="$run" QT_QPA_PLATFORM=xcb ZR_SCREENSHOT_DIR="$out"
xvfb-run -a -s "-screen 0 1280x1024x24" "$root/build/tests/test_viewersetting" \
  --gtest_filter='*ScreenshotsOfEveryPageWhenAsked*'
ls "$out"/settingwin-*.png
