#!/usr/bin/env bash
# The game in a real X window (Xvfb, driven with xdotool): it starts, the house comes up with
# the status line, the player types "look" and Enter and sees the answer box, then presses Esc
# and y: exit status 0 and the quit lines on standard output. The window is compared with what
# the engine draws headless (tools/record-walkthrough/box-picture), region by region. Along the
# way the run is measured: time to the first frame of the house (also with --fast), the
# processor used while the game idles at the prompt, peak memory.
#   window_look.sh BUILD_DIR DATA_DIR SOURCE_DIR
set -u
build=$(cd "$1" && pwd) data=$(cd "$2" && pwd) source=$(cd "$3" && pwd)
work=$(mktemp -d)
fail() { echo "FAIL $*"; exit 1; }
source "$source/tests/support/window.sh"
trap 'stop_x; rm -rf "$work"' EXIT
idle_seconds=10      # long enough to see the game's idle cost, short enough for every test run
# The game idles at 1 to 3% of a core here; the test guards against a wait that spins (which
# costs a whole core), with room for a slower or busier machine than the one measured.
idle_limit_percent=10

for tool in Xvfb xdotool convert compare; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/setup-deps installs it)"
done
link_data
engine_pictures
start_x
# Two window pixels a game pixel.
window_args=(--scale=2 --no-aspect)

ms_since() { echo $(( ($(date +%s%N) - $1) / 1000000 )); }

# 1. Start-up with --fast: how soon the house is on view.
started=$(date +%s%N)
start_game "${window_args[@]}" --fast
wait_for "$work/house.png" "$status_region" 30 || fail "the house never came up with --fast"
echo "start-up with --fast: the house is on view after $(ms_since "$started") ms"
quit || fail "the --fast game did not quit with status 0"

# 2. A player's game: the title, the house, look, the box, quit.
started=$(date +%s%N)
start_game "${window_args[@]}"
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
