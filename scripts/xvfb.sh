# Sourced by scripts/run and scripts/screenshot: a virtual screen and Fendrel's windows on it.

# start_xvfb <width>x<height>: starts Xvfb on a free display; sets DISPLAY and xvfb_pid.
start_xvfb() {
  local size=$1 numberfile
  numberfile=$(mktemp)
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$numberfile" 2>/dev/null &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -s "$numberfile" ] && break
    sleep 0.1
  done
  [ -s "$numberfile" ] || { echo "Xvfb did not start" >&2; rm -f "$numberfile"; return 1; }
  export DISPLAY=":$(tr -d '[:space:]' <"$numberfile")"
  rm -f "$numberfile"
}

# wait_for_window <title pattern>: prints the id of the first visible window whose title matches.
wait_for_window() {
  timeout 20 xdotool search --sync --onlyvisible --name "$1" | head -n 1
}

# click_at <window id> <x> <y>: a left click at a point of the window's client area.
click_at() {
  xdotool mousemove --window "$1" "$2" "$3" click 1
}

# capture_window <window id> <png file>
capture_window() {
  import -window "$1" "$2"
}
