#!/usr/bin/env bash
# The game in a real X window (Xvfb, driven with xdotool): it starts, the house comes up with
# the status line, the player types "look" and Enter and sees the answer box, then presses Esc
# and y: exit status 0 and the quit lines on standard output. The window is compared with what
# the engine draws headless (tools/record-walkthrough/box-picture), region by region. Along the
# way the run is measured: time to the first frame of the house (also with --fast), the
# processor used while the game idles at the prompt, peak memory.
#   window_look.sh BUILD_DIR DATA_DIR SOURCE_DIR
set -u
build=$(cd "$1" && pwd) data=$(cd "$2" && pwd)
work=$(mktemp -d)
xvfb_pid="" game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL $*"; exit 1; }
idle_seconds=10      # long enough to see the game's idle cost, short enough for every test run
# The game idles at 1 to 3% of a core here; the test guards against a wait that spins (which
# costs a whole core), with room for a slower or busier machine than the one measured.
idle_limit_percent=10
lightning_blue='#0000AA'  # the house's lightning turns colour 0 this blue for a tick or two

for tool in Xvfb xdotool convert compare; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/setup-deps installs it)"
done
mkdir "$work/run"
for f in "$data"/*; do
  case "$f" in *.sav | *.tmp | */playback.dat) ;; *) ln -s "$f" "$work/run/" ;; esac
done

# The engine's own pictures, and where the answer box of "look" lies.
read -r box_x box_y box_w box_h < <("$build/tools/record-walkthrough/box-picture" "$work/run" look \
                                      "$work/house.png" "$work/box.png") || fail "box-picture"
box_region="${box_w}x${box_h}+${box_x}+${box_y}"
# The quit question, which Esc asks as the command "quit" does.
read -r quit_x quit_y quit_w quit_h < <("$build/tools/record-walkthrough/box-picture" "$work/run" quit \
                                          "$work/house-quit.png" "$work/quit.png") || fail "box-picture"
quit_region="${quit_w}x${quit_h}+${quit_x}+${quit_y}"
status_region="320x8+0+0"

# A private X server on a display number it picks itself.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(cat "$work/display")"

# differing_pixels SHOT REFERENCE REGION: pixels of REGION (in game pixels) that differ between
# the window's screenshot (two window pixels a game pixel: --scale=2 --no-aspect) and the
# engine's picture, the lightning's blue counted as black in both.
differing_pixels() {
  local same_black=(-fill black -opaque "$lightning_blue")
  convert "$1" -sample 320x200 -crop "$3" +repage "${same_black[@]}" "$work/a.png" &&
  convert "$2" -crop "$3" +repage "${same_black[@]}" "$work/b.png" &&
  compare -metric AE "$work/a.png" "$work/b.png" null: 2>&1
}

# wait_for REFERENCE REGION SECONDS: screenshots until the region shows what the engine drew.
wait_for() {
  local deadline=$(( $(date +%s) + $3 ))
  while [ "$(date +%s)" -lt "$deadline" ]; do
    if import -window "$win" "$work/shot.png" 2>/dev/null &&
       [ "$(differing_pixels "$work/shot.png" "$1" "$2")" = "0" ]; then
      return 0
    fi
    sleep 0.05
  done
  return 1
}

# start_game ARGS...: the game in $work/run under /usr/bin/time; sets game_pid and win.
start_game() {
  (cd "$work/run" && SDL_AUDIODRIVER=dummy exec /usr/bin/time -v -o "$work/time.txt" \
     "$build/glomwick" --scale=2 --no-aspect "$@" </dev/null >"$work/stdout" 2>"$work/stderr") &
  game_pid=$!
  win=""
  for _ in $(seq 200); do
    win=$(xdotool search --name "Quib's Glomwick" 2>/dev/null | head -n 1)
    [ -n "$win" ] && break
    sleep 0.05
  done
  [ -n "$win" ] || { cat "$work/stderr"; fail "no window appeared"; }
}

press() { xdotool windowfocus --sync "$win" 2>/dev/null; xdotool "$@"; }

# quit: Esc (which also closes a box that is up), then y once the question is on view (the box
# drops the keys typed before it is up, however long the game took to get there); returns the
# game's exit status.
quit() {
  press key Escape
  wait_for "$work/quit.png" "$quit_region" 10 || fail "Esc did not bring up the quit question"
  press key y
  for _ in $(seq 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$game_pid" 2>/dev/null && fail "the game did not end 10 s after y"
  local status
  wait "$game_pid"; status=$?
  game_pid=""
  return "$status"
}

ms_since() { echo $(( ($(date +%s%N) - $1) / 1000000 )); }

# 1. Start-up with --fast: how soon the house is on view.
started=$(date +%s%N)
start_game --fast
wait_for "$work/house.png" "$status_region" 30 || fail "the house never came up with --fast"
echo "start-up with --fast: the house is on view after $(ms_since "$started") ms"
quit || fail "the --fast game did not quit with status 0"

# 2. A player's game: the title, the house, look, the box, quit.
started=$(date +%s%N)
start_game
wait_for "$work/house.png" "$status_region" 30 || fail "the house never came up"
echo "start-up: the house is on view after $(ms_since "$started") ms"
pid=$(xdotool getwindowpid "$win" 2>/dev/null) || fail "no process for the window"
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
before=$(cpu_ticks)
sleep "$idle_seconds"
used=$(( $(cpu_ticks) - before ))
percent=$(awk -v t="$used" -v hz="$(getconf CLK_TCK)" -v s="$idle_seconds" \
          'BEGIN { printf "%.2f", 100 * t / hz / s }')
echo "idle at the prompt for $idle_seconds s: $percent% of one core"
awk -v p="$percent" -v limit="$idle_limit_percent" 'BEGIN { exit !(p < limit) }' ||
  fail "the idle game uses $percent% of a core, not under $idle_limit_percent%"

press type --delay 100 look; press key Return
wait_for "$work/box.png" "$box_region" 10 ||
  fail "the answer box of look did not show as the engine draws it"
echo "ok   the answer box of look shows, pixel for pixel"
quit; status=$?
[ "$status" -eq 0 ] || { cat "$work/stderr"; fail "exit status $status, not 0"; }
grep -q "^QUIB'S GLOMWICK " "$work/stdout" ||
  fail "no title line on standard output: $(cat "$work/stdout")"
grep -q "Distributed by " "$work/stdout" || fail "no distributor line on standard output"
echo "peak memory: $(awk -F': ' '/Maximum resident set size/ { print $2 }' "$work/time.txt") kB"
echo "ok   Esc and y: exit status 0, the quit lines on standard output"
