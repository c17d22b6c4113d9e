#!/bin/bash
# Screenshots of Coreshelf's organise page under Xvfb (generated core-box photographs, the frame
# and its five 1 m rows, fitted and at 100 %) and of its photo information page with edited
# rows, of the connected photo page (the box list with thumbnails, page 1 with depth labels)
# and of its print progress. On a temporary home so no user settings are touched.
#   scripts/coreshelf-organize-screenshot.sh [output folder]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/build/screenshots}
source "$root/scripts/stratview-screenshot-env.sh"
zr_screenshot_env "$out"
cmake --build "$root/build" --target coreshelf_organize_shots -j 4 >/dev/null
xvfb-run -a -s "-screen 0 1280x1000x24" "$root/build/tests/coreshelf_organize_shots" "$out"
for name in organize-fit organize-100 info connect connect-progress; do echo "$out/coreshelf-$name-xvfb.png"; done
