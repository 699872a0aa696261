#!/usr/bin/env bash
# The window and sound device where they are missing or change, on the real game: no display
# at all (one line and exit status 1); no sound device (one line, the status line still says
# the sound is on); the first window's size from the display (clamped to it, larger on a high
# resolution screen); Alt+Enter and back (the picture fits the window again); the boss key
# with no terminal (the window goes out of sight, the game waits, and plays on when it is shown
# again). The window ones run under Xvfb without a window manager and with a small one.
#   window_faults.sh BUILD_DIR DATA_DIR SOURCE_DIR
set -u
build=$(cd "$1" && pwd) data=$(cd "$2" && pwd) source=$(cd "$3" && pwd)
work=$(mktemp -d)
fail() { echo "FAIL $*"; exit 1; }
source "$source/tests/support/cases.sh"
source "$source/tests/support/window.sh"
trap 'stop_x; rm -rf "$work"' EXIT
link_data
engine_pictures
small=(--scale=2 --no-aspect)  # 640x400: two window pixels a game pixel

# --- No display: exactly one line on standard error, nothing on standard output, status 1.
no_window() {  # no_window ENV-ARGS...
  local status
  (cd "$work/run" && env "$@" SDL_AUDIODRIVER=dummy timeout 20 "$build/glomwick" \
     </dev/null >"$work/stdout" 2>"$work/stderr")
  status=$?
  [ "$status" -eq 1 ] && [ ! -s "$work/stdout" ] && [ "$(wc -l <"$work/stderr")" -eq 1 ] &&
    grep -q '^glomwick: cannot open a window: ' "$work/stderr" ||
    { echo "  status $status, stdout '$(cat "$work/stdout")', stderr '$(cat "$work/stderr")'"; return 1; }
}
unused=200
while [ -e "/tmp/.X11-unix/X$unused" ] || [ -e "/tmp/.X$unused-lock" ]; do unused=$((unused + 1)); done
check "no DISPLAY: one line and status 1" no_window -u DISPLAY -u WAYLAND_DISPLAY
check "a DISPLAY with no server: one line and status 1" \
  no_window -u WAYLAND_DISPLAY DISPLAY=":$unused"

# --- The window's size: geometry W H of the game's window once the house is up.
window_size() {
  xdotool getwindowgeometry "$win" | awk '/Geometry:/ { split($2, s, "x"); print s[1], s[2] }'
}
size_is() {  # size_is W H ARGS...
  local want="$1 $2"; shift 2
  start_game "$@" --fast
  wait_for "$work/house.png" "$status_region" 30 || { echo "  the house never came up"; return 1; }
  local got; got=$(window_size)
  stop_game
  [ "$got" = "$want" ] || { echo "  window $got, not $want"; return 1; }
}
start_x 1280x800
check "--scale=5 --no-aspect on 1280x800: the largest that fits, 1280x800" \
  size_is 1280 800 --scale=5 --no-aspect
check "the default on 1280x800: 640x480" size_is 640 480
start_x 3840x2160
check "the default on 3840x2160: 1920x1440" size_is 1920 1440

# --- No sound device (an empty sound configuration): one line, and "Sound on" as ever.
no_sound() {
  printf '' >"$work/empty-alsa.conf"
  game_env=(SDL_AUDIODRIVER=alsa ALSA_CONFIG_PATH="$work/empty-alsa.conf")
  start_game "${small[@]}" --fast
  game_env=(SDL_AUDIODRIVER=dummy)
  wait_for "$work/house.png" "$status_region" 30 || { echo "  the status line differs"; return 1; }
  stop_game
  [ "$(wc -l <"$work/stderr")" -eq 1 ] && grep -q '^glomwick: no sound: ' "$work/stderr" ||
    { echo "  stderr: $(cat "$work/stderr")"; return 1; }
}
start_x 1280x800
check "no sound device: one line, the status line says Sound on" no_sound

# --- Alt+Enter and back: the whole picture in the window again, pixel for pixel.
fullscreen_and_back() {
  start_game "${small[@]}" --fast
  wait_for "$work/house.png" "$status_region" 30 || { echo "  the house never came up"; return 1; }
  press key alt+Return; sleep 1
  press key alt+Return
  local ok=0
  wait_for "$work/house.png" "$status_region" 5 || { echo "  the status line is not where it was"; ok=1; }
  [ "$(window_size)" = "640 400" ] || { echo "  window $(window_size), not 640 400"; ok=1; }
  stop_game
  return $ok
}

# --- The boss key with no terminal: out of sight, the game waits, and plays on once shown.
map_state() { xwininfo -id "$win" 2>/dev/null | awk '/Map State:/ { print $3 }'; }
wait_map_state() {  # wait_map_state STATE SECONDS
  local deadline=$(( $(date +%s) + $2 ))
  while [ "$(date +%s)" -lt "$deadline" ]; do
    [ "$(map_state)" = "$1" ] && return 0
    sleep 0.1
  done
  return 1
}
boss_key() {  # boss_key SHOW-COMMAND...: F9, then the command that shows the window again
  start_game "${small[@]}" --fast
  wait_for "$work/house.png" "$status_region" 30 || { echo "  the house never came up"; return 1; }
  press key F9
  local ok=0
  wait_map_state IsUnMapped 5 || { echo "  the window stayed in sight"; ok=1; }
  sleep 2
  [ "$(map_state)" = "IsUnMapped" ] || { echo "  the window came back by itself"; ok=1; }
  kill -0 "$game_pid" 2>/dev/null || { echo "  the game ended"; ok=1; }
  "$@" "$win" 2>/dev/null
  wait_map_state IsViewable 5 || { echo "  the window did not come back"; ok=1; }
  press type --delay 50 look; press key Return
  wait_for "$work/box.png" "$box_region" 10 || { echo "  look did not answer afterwards"; ok=1; }
  stop_game
  return $ok
}

check "no window manager: Alt+Enter and back" fullscreen_and_back
check "no window manager: F9 hides the window until it is mapped again" boss_key xdotool windowmap
start_window_manager
check "window manager: Alt+Enter and back" fullscreen_and_back
check "window manager: F9 minimises the window until it is restored" boss_key xdotool windowactivate

report_cases
