#!/usr/bin/env bash
# The window's extras on the real game in an X window (Xvfb, driven with xdotool): F12 writes a
# 640 x 480 picture of what is on view; a right click lists what the hero carries and a click
# closes the box; a left click on the grass walks the hero there; the window losing the focus for 10 s pauses
# the game ("Paused" over the picture) with its clock standing still, as the recording's ticks
# show, and the focus back resumes it, a key typed as it comes back reaching the game; the
# window's size as resized comes back in the next game; minimised under a window manager and
# restored, it plays on; a dead key then Space types the accent's character.
#   window_extras.sh BUILD_DIR DATA_DIR SOURCE_DIR
set -u
build=$(cd "$1" && pwd) data=$(cd "$2" && pwd) source=$(cd "$3" && pwd)
work=$(mktemp -d); [ -n "${KEEP:-}" ] && echo "work: $work"
fail() { echo "FAIL $*"; exit 1; }
source "$source/tests/support/window.sh"
trap 'stop_x; [ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT
for tool in Xvfb xdotool xwininfo convert compare identify od; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/setup-deps installs it)"
done
link_data
engine_pictures
start_x
window_args=(--scale=2 --no-aspect)  # two window pixels a game pixel
sky_region="64x24+128+84"            # the empty sky in the middle, where boxes and "Paused" go
arrival_region="30x46+125+138"       # on the grass left of where the hero starts

# click X Y BUTTON: a click at game pixel (X, Y).
click() { press mousemove --window "$win" $(($1 * 2 + 1)) $(($2 * 2 + 1)) click "$3"; }
# differs REGION SECONDS [PICTURE]: until REGION of the window no longer shows PICTURE (the
# house as it starts).
differs() {
  local deadline=$(( $(date +%s) + $2 )) picture=${3:-$work/house.png}
  while [ "$(date +%s)" -lt "$deadline" ]; do
    import -window "$win" "$work/shot.png" 2>/dev/null &&
      [ "$(differing_pixels "$work/shot.png" "$picture" "$1")" != "0" ] && return 0
    sleep 0.1
  done
  return 1
}
# window_picture FILE: the window as it is now, at the engine's 320 x 200.
window_picture() { import -window "$win" "$work/shot.png" && convert "$work/shot.png" -sample 320x200\! "$1"; }

# --- F12: the picture on view as a 640 x 480 PNG in the pictures folder.
start_game "${window_args[@]}" --fast
wait_for "$work/house.png" "$status_region" 30 || fail "the house never came up"
press key F12
for _ in $(seq 50); do ls "$work/pictures"/glomwick-*.png >/dev/null 2>&1 && break; sleep 0.1; done
shot=$(ls "$work/pictures"/glomwick-*.png 2>/dev/null | head -n 1)
[ -n "$shot" ] || fail "F12 wrote no picture"
[ "$(identify -format '%wx%h' "$shot")" = "640x480" ] || fail "the picture is $(identify -format '%wx%h' "$shot")"
for region in "$status_region" "$sky_region"; do
  [ "$(differing_pixels "$shot" "$work/house.png" "$region")" = "0" ] ||
    fail "the picture differs from the house in $region"
done
echo "ok   F12 saves $(basename "$shot"), 640x480, as the engine draws the house"

# --- A right click lists what he carries; a click closes the box as Enter does.
window_picture "$work/before.png"
click 160 100 3
differs "$sky_region" 10 || fail "no box after a right click"
click 160 100 1
wait_for "$work/house.png" "$sky_region" 10 || fail "the click did not close the box"
echo "ok   a right click brings the list up, a click closes it"

# --- A left click on the grass: he walks there.
click 140 182 1
differs "$arrival_region" 10 "$work/before.png" || fail "the hero did not walk to a click on the grass"
echo "ok   a click on the grass walks the hero"
quit || fail "the game did not quit with status 0"

# --- Focus lost for 10 s: paused, the clock still; the focus back resumes.
# The recording's records: a 16-bit key and a 32-bit tick, little-endian.
tick_of() {  # tick_of KEY-CODE: the tick of the first record of that key
  od -An -v -tu2 -w6 "$work/save/playback.dat" |
    awk -v k="$1" '$1 == k { print $2 + 65536 * $3; exit }'
}
mkdir -p "$work/save"
start_game "${window_args[@]}" --record --save-dir="$work/save"
wait_for "$work/house.png" "$status_region" 30 || fail "the house never came up (recording)"
press type a
typed_a=$(date +%s%N)
root=$(xwininfo -root | awk '/Window id:/ { print $4 }')
xdotool windowfocus "$root"
differs "$sky_region" 5 || fail "no \"Paused\" over the picture after the focus went"
sleep 10
# The focus back first, then the key, both before the game looks (it is stopped meanwhile), as
# a slow game on a busy machine sees them: the key typed as the pause ends reaches the game.
game_process=$(pgrep -P "$game_pid")
kill -STOP "$game_process"
press type b
typed_b=$(date +%s%N)
kill -CONT "$game_process"
wait_for "$work/house.png" "$sky_region" 5 || fail "\"Paused\" stayed after the focus came back"
quit || fail "the recording game did not quit with status 0"
a=$(tick_of 97) b=$(tick_of 98)
[ -n "$a" ] && [ -n "$b" ] || fail "the recording lacks the keys typed"
wall_ms=$(( (typed_b - typed_a) / 1000000 ))
played_ms=$(( (b - a) * 125 ))
echo "focus away: $wall_ms ms between the keys, $(( b - a )) ticks ($played_ms ms) of play"
# Everything but the 10 s away is play, give or take a tick at each end.
[ "$played_ms" -le $(( wall_ms - 10000 + 500 )) ] || fail "the clock ran while the focus was away"
echo "ok   the focus away pauses the game, its clock standing still, and back resumes it"

# --- A dead key then Space types the accent's own character, as X's input method composes it,
# in a UTF-8 locale (whose compose table is not the one the input method is opened with).
setxkbmap -layout us -variant intl || fail "setxkbmap cannot set a layout with dead keys"
rm -f "$work/save/playback.dat"
game_env=(SDL_AUDIODRIVER=dummy LC_ALL=C.UTF-8)
start_game "${window_args[@]}" --record --save-dir="$work/save"
wait_for "$work/house.png" "$status_region" 30 || fail "the house never came up (dead keys)"
press key dead_acute space dead_diaeresis space dead_grave space dead_circumflex space
quit || fail "the dead keys' game did not quit with status 0"
game_env=(SDL_AUDIODRIVER=dummy)
setxkbmap -layout us
for key in 39 34 96 94; do  # ' " ` ^
  [ -n "$(tick_of "$key")" ] || fail "a dead key and Space did not type character $key"
done
echo "ok   a dead key then Space types its character"

# --- The window resized by the player: its scale is kept for the next game.
window_size() { xdotool getwindowgeometry "$win" | awk '/Geometry:/ { print $2 }'; }
start_game --no-aspect
wait_for "$work/house.png" "$status_region" 30 || fail "the house never came up (resize)"
xdotool windowmove "$win" 0 0  # all of it on the screen, for the pictures taken of it
xdotool windowsize "$win" 960 600
for _ in $(seq 50); do grep -q '^scale = 3$' "$work/config/glomwick/settings.ini" 2>/dev/null && break; sleep 0.1; done
grep -q '^scale = 3$' "$work/config/glomwick/settings.ini" 2>/dev/null ||
  fail "the settings file does not keep the scale: $(cat "$work/config/glomwick/settings.ini" 2>&1)"
quit || fail "the resized game did not quit with status 0"
start_game --no-aspect
wait_for "$work/house.png" "$status_region" 30 || fail "the house never came up (resized)"
[ "$(window_size)" = "960x600" ] || fail "the next game's window is $(window_size), not 960x600"
xdotool windowmove "$win" 0 0
quit || fail "the next game did not quit with status 0"
echo "ok   the window's size as the player left it comes back in the next game"

# --- Minimised under a window manager: paused until restored.
start_window_manager
start_game "${window_args[@]}"
wait_for "$work/house.png" "$status_region" 30 || fail "the house never came up (window manager)"
xdotool windowminimize "$win"
sleep 1
import -window "$win" "$work/minimised.png" 2>/dev/null  # nothing to see: it is not mapped
xdotool windowactivate "$win" 2>/dev/null
wait_for "$work/house.png" "$sky_region" 5 || fail "\"Paused\" stayed after the window was restored"
press type --delay 100 look; press key Return
wait_for "$work/box.png" "$box_region" 10 || fail "the game did not play on after the window was restored"
echo "ok   minimised and restored, the game plays on"
quit || fail "the game did not quit with status 0 (window manager)"
