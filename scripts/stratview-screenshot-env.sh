# The set-up the viewer's Xvfb screenshot scripts share; sourced, not run.
#   zr_screenshot_env FOLDER   makes FOLDER and puts its full path in $out; gives the program a
#                              temporary home, registry and runtime folder (removed at exit),
#                              so no user settings are touched; exports QT_QPA_PLATFORM=xcb.
#   zr_place_window NAME TRIES inside xvfb-run (source this file there too): waits (TRIES half seconds) for a window whose
#                              name holds NAME, puts it at 0,0 at 1280 x 1000 and prints its id.
zr_screenshot_env() {
  mkdir -p "$1"
  out=$(cd "$1" && pwd)
  home=$(mktemp -d)
  trap 'rm -rf "$home"' EXIT
  export HOME="$home/home" XDG_CONFIG_HOME="$home/home/.config" XDG_DATA_HOME="$home/home/.local/share"
  export ZR_REGISTRY_HKCU="$home/hkcu" ZR_REGISTRY_HKLM="$home/hklm" XDG_RUNTIME_DIR="$home/run"
  mkdir -p "$HOME/.config" "$XDG_RUNTIME_DIR" "$ZR_REGISTRY_HKLM" && chmod 700 "$XDG_RUNTIME_DIR"
  export QT_QPA_PLATFORM=xcb
}

zr_place_window() {
  local win=""
  for _ in $(seq 1 "$2"); do
    win=$(xdotool search --name "$1" 2>/dev/null | head -1) && [ -n "$win" ] && break
    sleep 0.5
  done
  sleep 3
  xdotool windowsize "$win" 1280 1000 2>/dev/null || true
  xdotool windowmove "$win" 0 0 2>/dev/null || true
  echo "$win"
}
