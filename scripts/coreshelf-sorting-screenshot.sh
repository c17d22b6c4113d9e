#!/bin/bash
# Screenshots of Coreshelf's sorting page under Xvfb: twelve generated core-box photographs in
# the pool, three boxes, the second box's row opened with its thumbnails; and of the box
# settings, bulk box and exclude dialogs. On a temporary home so no user settings are touched.
#   scripts/coreshelf-sorting-screenshot.sh [output folder]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/build/screenshots}
source "$root/scripts/stratview-screenshot-env.sh"
zr_screenshot_env "$out"
cmake --build "$root/build" --target coreshelf_sorting_shots -j 4 >/dev/null
xvfb-run -a -s "-screen 0 1280x1000x24" "$root/build/tests/coreshelf_sorting_shots" "$out"
for name in sorting boxinfo bulkboxes exclude; do echo "$out/coreshelf-$name-xvfb.png"; done
