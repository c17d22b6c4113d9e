#!/bin/bash
# Each program's windows at its first start under Xvfb on a small screen (1024 x 768 unless
# told), on a temporary home so no user settings are touched: a picture of the whole screen per
# program at each look (<program>-<W>x<H>.png as it starts, <program>-<W>x<H>-2.png after Esc
# closed its newest window, such as a start-up notice; Stratedit's looks go through its choice
# of work to a new document) and a line per visible window with its place and size, marked
# "off the screen" where it does not lie inside it. Xvfb has no window manager: the windows
# have no frame and stand where the program put them.
#   scripts/main-windows-screenshot.sh [output folder] [WxH] [program...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/build/screenshots}
size=${2:-1024x768}
programs=(stratview stratedit siteboard coreshelf sharedesk stratsum quicklog wellgauge hatchsmith photowarp toolhop)
shift 2 2>/dev/null || shift $#
[ $# -gt 0 ] && programs=("$@")
mkdir -p "$out"
out=$(cd "$out" && pwd)
for program in "${programs[@]}"; do
  if [ ! -x "$root/build/bin/$program" ]; then
    echo "$program: not built" >&2
    continue
  fi
  (
    source "$root/scripts/stratview-screenshot-env.sh"
    zr_screenshot_env "$out"
    # What is done to the newest window between two looks. Stratedit opens with its choice of
    # work, which Esc answers by ending the program: its "新規に作成する" button (at 79,85 in that
    # window), then Enter to the edition's choice, open the main window on a new document.
    keys=Escape
    [ "$program" = stratedit ] && keys="click:79,85 Return"
    export OUT="$out" BIN="$root/build/bin/$program" PROGRAM="$program" SIZE="$size" KEYS="$keys"
    xvfb-run -a -s "-screen 0 ${size}x24" bash -c '
      "$BIN" > /dev/null 2>&1 &
      pid=$!
      wins=""
      for _ in $(seq 1 60); do
        wins=$(xdotool search --onlyvisible --pid "$pid" "" 2>/dev/null || true)
        [ -n "$wins" ] && break
        sleep 0.5
      done
      width=${SIZE%x*}
      height=${SIZE#*x}
      # A look as the program starts, and one after each of its keys to its newest window (a
      # start-up question or notice, which a main window takes no notice of).
      look=0
      for key in start $KEYS; do
        look=$((look + 1))
        sleep 3
        shot="$OUT/$PROGRAM-$SIZE.png"
        [ $look -gt 1 ] && shot="$OUT/$PROGRAM-$SIZE-$look.png"
        import -window root "$shot"
        last=""
        for win in $(xdotool search --onlyvisible --pid "$pid" "" 2>/dev/null || true); do
          name=$(xdotool getwindowname "$win" 2>/dev/null || true)
          [ -n "$name" ] || continue  # an unnamed window of the toolkit
          eval "$(xdotool getwindowgeometry --shell "$win")"
          mark=""
          if [ "$X" -lt 0 ] || [ "$Y" -lt 0 ] || [ $((X + WIDTH)) -gt "$width" ] || [ $((Y + HEIGHT)) -gt "$height" ]; then
            mark="  off the screen"
          fi
          echo "$PROGRAM (look $look): \"$name\" at $X,$Y ${WIDTH}x${HEIGHT}$mark"
          last=$win
        done
        [ -n "$last" ] || echo "$PROGRAM (look $look): no window"
        [ -n "$last" ] || break
        next=${KEYS%% *}
        KEYS=${KEYS#"$next"}
        KEYS=${KEYS# }
        case $next in
          "") ;;
          click:*) at=${next#click:}; xdotool mousemove --window "$last" "${at%,*}" "${at#*,}" click 1 2>/dev/null || true ;;
          *) xdotool key --window "$last" "$next" 2>/dev/null || true ;;
        esac
      done
      kill "$pid" 2>/dev/null || true
      wait "$pid" 2>/dev/null || true
    '
  )
done
