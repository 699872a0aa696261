# Helpers of the end-to-end tests that run the game in a real X window (Xvfb, driven with
# xdotool), sourced by those scripts after they set `build`, `data` and `work` and define
# `fail MESSAGE`. Each game plays in $work/run, a directory of links to the data files.
#   start_x [WIDTHxHEIGHT]     a private X server (1024x768 unless told); sets DISPLAY, xvfb_pid
#   start_window_manager       a small window manager on it (openbox); sets wm_pid
#   start_game ARGS...         the game under /usr/bin/time; sets game_pid and win (the build's
#                              glomwick in $work/run, or $game_binary in $game_dir when set)
#   press XDOTOOL-ARGS...      focuses the window, then runs xdotool
#   wait_for PICTURE REGION S  screenshots until REGION of the window shows PICTURE
#   quit                       Esc, then y at the quit question; returns the exit status
#   answer_quit                y at the quit question that is up; returns the exit status
#   stop_game                  ends the game (and its window manager's hold on it) at once

xvfb_pid="" wm_pid="" game_pid="" win=""
lightning_blue='#0000AA'  # the house's lightning turns colour 0 this blue for a tick or two
game_env=(SDL_AUDIODRIVER=dummy)  # the environment of the next start_game, after the caller's

stop_x() {
  stop_game
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null && wait "$wm_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  wm_pid="" xvfb_pid=""
}

stop_game() {
  if [ -n "$game_pid" ]; then
    # The game runs under /usr/bin/time, which outlives a kill of its own.
    local child
    for child in $(pgrep -P "$game_pid"); do kill "$child" 2>/dev/null; done
    kill "$game_pid" 2>/dev/null
    wait "$game_pid" 2>/dev/null
  fi
  game_pid=""
  return 0
}

link_data() {
  mkdir -p "$work/run"
  for f in "$data"/*; do
    case "$f" in *.sav | *.tmp | */playback.dat) ;; *) ln -sf "$f" "$work/run/" ;; esac
  done
}

start_x() {
  stop_x
  local size=${1:-1024x768}
  rm -f "$work/display"
  # -noreset: the server would otherwise reset when a game, its last client, ends, and a game
  # started again in that moment could not reach it.
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  [ -s "$work/display" ] || fail "Xvfb did not start"
  export DISPLAY=":$(cat "$work/display")"
}

start_window_manager() {
  command -v openbox >/dev/null || fail "openbox is missing (scripts/setup-deps installs it)"
  openbox --sm-disable >/dev/null 2>&1 &
  wm_pid=$!
  # The window manager is up once it has claimed the screen.
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.05
  done
  fail "openbox did not start"
}

start_game() {
  [ -n "${game_dir:-}" ] || [ -d "$work/run" ] || link_data
  # The player's settings file and screenshots of the tests stay in $work.
  (cd "${game_dir:-$work/run}" && exec env XDG_CONFIG_HOME="$work/config" XDG_PICTURES_DIR="$work/pictures" \
     "${game_env[@]}" /usr/bin/time -v -o "$work/time.txt" \
     "${game_binary:-$build/glomwick}" "$@" </dev/null >"$work/stdout" 2>"$work/stderr") &
  game_pid=$!
  win=""
  # Up to 30 s: a machine busy with other tests can be slow to show it.
  for _ in $(seq 600); do
    win=$(xdotool search --onlyvisible --name "Quib's Glomwick" 2>/dev/null | head -n 1)
    [ -n "$win" ] && break
    sleep 0.05
  done
  [ -n "$win" ] || { cat "$work/stderr"; fail "no window appeared"; }
}

press() { xdotool windowfocus --sync "$win" 2>/dev/null; xdotool "$@"; }

# differing_pixels SHOT REFERENCE REGION: pixels of REGION (in game pixels) that differ between
# the window's screenshot, sampled down to 320x200, and the engine's picture, the lightning's
# blue counted as black in both.
differing_pixels() {
  local same_black=(-fill black -opaque "$lightning_blue")
  convert "$1" -sample 320x200\! -crop "$3" +repage "${same_black[@]}" "$work/a.png" &&
  convert "$2" -crop "$3" +repage "${same_black[@]}" "$work/b.png" &&
  compare -metric AE "$work/a.png" "$work/b.png" null: 2>&1
}

wait_for() {
  local deadline=$(( $(date +%s) + $3 ))
  while [ "$(date +%s)" -lt "$deadline" ]; do
    # A window that is going away can leave import waiting for ever.
    if timeout 10 import -window "$win" "$work/shot.png" 2>/dev/null &&
       [ "$(differing_pixels "$work/shot.png" "$1" "$2")" = "0" ]; then
      return 0
    fi
    sleep 0.05
  done
  return 1
}

# engine_pictures: the engine's own pictures of the house, of the answer box of "look" and of
# the quit question, with the regions the boxes take (house.png, box.png, quit.png;
# box_region, quit_region, status_region).
engine_pictures() {
  [ -d "$work/run" ] || link_data
  local x y w h
  read -r x y w h < <("$build/tools/record-walkthrough/box-picture" "$work/run" look \
                        "$work/house.png" "$work/box.png") || fail "box-picture"
  box_region="${w}x${h}+${x}+${y}"
  read -r x y w h < <("$build/tools/record-walkthrough/box-picture" "$work/run" quit \
                        "$work/house-quit.png" "$work/quit.png") || fail "box-picture"
  quit_region="${w}x${h}+${x}+${y}"
  status_region="320x8+0+0"
}

quit() {
  press key Escape
  wait_for "$work/quit.png" "$quit_region" 10 || fail "Esc did not bring up the quit question"
  answer_quit
}

answer_quit() {
  press key y
  for _ in $(seq 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$game_pid" 2>/dev/null && fail "the game did not end 10 s after y"
  local status
  wait "$game_pid"; status=$?
  game_pid=""
  return "$status"
}
