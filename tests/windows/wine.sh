#!/usr/bin/env bash
# The Windows build under Wine, against the Linux build of the same source: the headless
# program replays the reference recording to the same picture, quit lines and game at the exit;
# the zip, unpacked to a folder with a space and an accent in its name, opens its window under
# Xvfb, shows the house, answers typed keys, saves to %APPDATA%\glomwick byte for byte as the
# Linux game saves at the same moment, and restores a game the Linux build saved; the Linux game
# restores the game Wine saved; the installer installs, and its uninstaller removes the program
# but leaves the saved games. Prints the figures: the zip's size, the replay's time under Wine
# and on Linux, the time from start to the house under Wine.
#   wine.sh BUILD_DIR DATA_DIR SOURCE_DIR    (GLOMWICK_WINDOWS_BUILD: the Windows build's tree;
#   without it the test is skipped, status 77)
set -u
[ -n "${GLOMWICK_WINDOWS_BUILD:-}" ] || { echo "no Windows build (make test WINDOWS=1): skipped"; exit 77; }
build=$(cd "$1" && pwd) data=$(cd "$2" && pwd) source=$(cd "$3" && pwd)
windows=$(cd "$GLOMWICK_WINDOWS_BUILD" && pwd)
work=$(mktemp -d)
fail() { echo "FAIL $*"; exit 1; }
source "$source/tests/support/window.sh"
source "$source/tests/support/cases.sh"
trap 'stop_x; wineserver -k 2>/dev/null; rm -rf "$work"' EXIT

for tool in wine wineserver winepath Xvfb xdotool convert compare unzip; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/setup-windows-deps installs it)"
done
zip=$(ls "$windows"/glomwick-*-windows-x64.zip 2>/dev/null | head -n 1)
installer=$(ls "$windows"/glomwick-*-windows-x64-setup.exe 2>/dev/null | head -n 1)
[ -f "$zip" ] && [ -f "$installer" ] && [ -x "$windows/glomwick-headless.exe" ] ||
  fail "no zip, installer or glomwick-headless.exe in $windows"
reference=$source/tests/reference

# A Wine of the test's own on the test's X server (Wine's desktop process keeps the display it
# started with), without the .NET and HTML parts it would offer to install, its file names
# UTF-8 as the test's are.
start_x
export WINEPREFIX=$work/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" LC_ALL=C.UTF-8
wineboot -i >/dev/null 2>&1 || fail "wineboot could not make a Wine prefix"
appdata=$(winepath -u "$(wine cmd /c echo %APPDATA% 2>/dev/null | tr -d '\r')")
[ -d "$appdata" ] || fail "Wine has no %APPDATA% ($appdata)"
saves=$appdata/glomwick
ms_since() { echo $(( ($(date +%s%N) - $1) / 1000000 )); }
echo "the zip: $(stat -c %s "$zip") bytes ($(basename "$zip")); the installer: $(stat -c %s "$installer") bytes"

# 1. The reference recording, replayed headless under Wine and on Linux.
replay() {  # replay DIR PROGRAM...: in DIR, a copy of the data with the recording
  mkdir -p "$1" && cp "$data"/* "$1"/ && rm -f "$1"/*.sav && cp "$reference/demo.dat" "$1/playback.dat"
  local dir=$1; shift
  (cd "$dir" && GLOMWICK_HEADLESS_SNAPSHOT=last.png GLOMWICK_HEADLESS_SAVED_GAME=end.sav \
     timeout 120 "$@" --data-dir=. demo --fast </dev/null >stdout 2>stderr)
}
replay_under_wine() {
  local started status
  started=$(date +%s%N)
  replay "$work/replay-wine" wine "$windows/glomwick-headless.exe"; status=$?
  wine_ms=$(ms_since "$started")
  started=$(date +%s%N)
  replay "$work/replay-linux" "$build/glomwick-headless" || return 1
  linux_ms=$(ms_since "$started")
  echo "the replay: ${wine_ms} ms under Wine, ${linux_ms} ms on Linux"
  [ "$status" -eq 0 ] || { tail -n 3 "$work/replay-wine/stderr"; return 1; }
  local pixels
  pixels=$(convert "$work/replay-wine/last.png" -depth 8 rgb:- | sha256sum | cut -c1-64)
  [ "$pixels" = "$(cat "$reference/demo.pixels")" ] || { echo "the last picture differs"; return 1; }
  # The console's line ends are the system's own.
  tr -d '\r' <"$work/replay-wine/stdout" | cmp -s - "$reference/demo.stdout" ||
    { echo "the quit lines differ"; return 1; }
  cmp "$work/replay-wine/end.sav" "$reference/demo-end.sav" || { echo "the game at the exit differs"; return 1; }
}
check "the reference replay under Wine ends as on Linux" replay_under_wine

# 2. The window: the same keys in the Wine game from the unpacked zip and in the Linux game,
# each with a game the Linux build saved in slot 1: the first third of the reference recording
# played headless, and the game as it stood when its keys ran out (the hall, 57 points).
link_data
engine_pictures
window_args=(--scale=2 --no-aspect)
unpacked="$work/Mes jeux/Été"
mkdir -p "$unpacked" && unzip -q "$zip" -d "$unpacked" || fail "the zip does not unpack"
package=$(ls -d "$unpacked"/glomwick-*-windows-x64)
mkdir -p "$work/third" && cp "$data"/* "$work/third"/ && rm -f "$work/third"/*.sav
head -c $(( $(stat -c %s "$reference/demo.dat") / 18 * 6 )) "$reference/demo.dat" >"$work/third/playback.dat"
(cd "$work/third" && GLOMWICK_HEADLESS_SNAPSHOT="$work/linux-saved.png" \
   GLOMWICK_HEADLESS_SAVED_GAME="$work/linux-saved.sav" "$build/glomwick-headless" --data-dir=. \
   demo --fast </dev/null >/dev/null 2>&1)
[ -s "$work/linux-saved.sav" ] || fail "the Linux build saved no game from the recording's first third"

wait_for_file() { for _ in $(seq 100); do [ -s "$1" ] && return 0; sleep 0.1; done; return 1; }
# Quits after a function key: the game ignores the Esc that follows F1 to F9 (one of its
# quirks), so one Esc goes first.
quit_after_function_key() {
  press key Escape
  sleep 0.5
  quit
}
# play SAVES_DIR NAME [PROGRAM]: look; restore slot 1 (its status line as the Linux build drew
# it); save that game in slot 0 at once, so that both games save the same moment of play; quit
# (PROGRAM: the Windows program, run by game_binary=wine).
play() {
  local saves_dir=$1 name=$2 started
  cp "$work/linux-saved.sav" "$saves_dir/QBX1.sav"
  started=$(date +%s%N)
  start_game "${@:3}" "${window_args[@]}"
  wait_for "$work/house.png" "$status_region" 60 || { echo "$name: the house never came up"; return 1; }
  eval "${name}_house_ms=$(ms_since "$started")"
  press type look; press key Return
  wait_for "$work/box.png" "$box_region" 20 || { echo "$name: no answer to the typed look"; return 1; }
  press key Return; sleep 1
  press key F5; sleep 1; press key Return
  wait_for "$work/linux-saved.png" "$status_region" 20 ||
    { echo "$name: slot 1 was not restored to the Linux game's score"; return 1; }
  press key F4; sleep 1; press key Return; sleep 0.5; press type "same moment"; press key Return
  wait_for_file "$saves_dir/QBX0.sav" || { echo "$name: no QBX0.sav in $saves_dir"; return 1; }
  sleep 1
  quit_after_function_key || { echo "$name: the game did not quit with status 0"; return 1; }
}
play_under_wine() {
  mkdir -p "$saves"
  # A game a failed step leaves behind must not be taken for the next case's window.
  game_binary=wine game_dir=$package play "$saves" wine "$package/glomwick.exe" || { stop_game; return 1; }
  echo "start-up under Wine: the house is on view after ${wine_house_ms} ms"
}
play_on_linux() {
  play "$work/run" linux || { stop_game; return 1; }
  echo "start-up on Linux: the house is on view after ${linux_house_ms} ms"
}
check "the Wine game from a folder with a space and an accent restores the Linux game's save" \
  play_under_wine
check "the Linux game plays the same keys" play_on_linux
# The same game saved at another tick: byte for byte the same but for the clock (bytes 3339 to
# 3342) and the due ticks of the queue's events (bytes 4 to 7 of each 12-byte event from byte
# 3349), which follow the wall clock in a window, between the restore and the save.
u32_at() { od -An -tu4 -j "$2" -N4 "$1" | tr -d ' '; }
same_game_at_another_tick() {
  [ "$(stat -c %s "$1")" = "$(stat -c %s "$2")" ] || { echo "$1 and $2 differ in size"; return 1; }
  local at byte
  while read -r at _ _; do
    byte=$((at - 1))
    ((byte >= 3339 && byte <= 3342)) && continue
    ((byte >= 3349 && (byte - 3349) % 12 >= 4 && (byte - 3349) % 12 <= 7)) && continue
    echo "byte $byte differs"
    return 1
  done < <(cmp -l "$1" "$2")
  echo "the two saves: the same game, saved $(( $(u32_at "$1" 3339) - $(u32_at "$2" 3339) )) ticks apart"
}
check "the save in %APPDATA%\\glomwick is the Linux save of the same moment" \
  same_game_at_another_tick "$saves/QBX0.sav" "$work/run/QBX0.sav"
restore_wine_save_on_linux() {
  rm -f "$work/run"/*.sav && cp "$saves/QBX0.sav" "$work/run/QBX0.sav"
  start_game "${window_args[@]}"
  wait_for "$work/house.png" "$status_region" 30 || return 1
  press key F5; sleep 1; press key Return
  wait_for "$work/linux-saved.png" "$status_region" 20 || return 1
  quit_after_function_key
}
check "the Linux game restores the game saved under Wine" restore_wine_save_on_linux
stop_x

# 3. The installer, silent: the program, the Start-menu entry, the uninstaller; uninstalling
# leaves the saved games.
install_and_uninstall() {
  wine "$installer" /S || return 1
  local programs
  programs=$(winepath -u "$(wine cmd /c echo %LOCALAPPDATA% 2>/dev/null | tr -d '\r')")/Programs/Glomwick
  for f in glomwick.exe README.txt LICENCE.txt data/QUIB.BSF uninstall.exe; do
    [ -f "$programs/$f" ] || { echo "the installer left no $f"; return 1; }
  done
  ls "$appdata/Microsoft/Windows/Start Menu/Programs/"*Glomwick*.lnk >/dev/null 2>&1 ||
    { echo "no Start-menu entry"; return 1; }
  # _?= runs the uninstaller where it is, to its end (else it goes on in a copy of itself); it
  # then stays behind itself, with its folder.
  wine "$programs/uninstall.exe" /S "_?=$(winepath -w "$programs")" || return 1
  [ ! -e "$programs/glomwick.exe" ] && [ ! -e "$programs/data" ] || { echo "the uninstaller left the program"; return 1; }
  ! ls "$appdata/Microsoft/Windows/Start Menu/Programs/"*Glomwick*.lnk >/dev/null 2>&1 ||
    { echo "the uninstaller left the Start-menu entry"; return 1; }
  [ -s "$saves/QBX0.sav" ] || { echo "the uninstaller took the saved games"; return 1; }
}
check "the installer installs and its uninstaller leaves the saved games" install_and_uninstall
report_cases
