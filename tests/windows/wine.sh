#!/usr/bin/env bash
# The Windows build under Wine, against the Linux build of the same source: the headless
# program replays the reference recording to the same picture, quit lines and game at the exit;
# the zip, unpacked to a folder with a space and an accent in its name, opens its window under
# Xvfb, shows the house, answers typed keys, saves to %APPDATA%\glomwick (in a profile with an
# accent in its name) byte for byte as the Linux game saves at the same moment, and restores a
# game the Linux build saved; the Linux game restores the game Wine saved. Started from a
# command prompt, the game answers Ctrl+C in the prompt's console and Ctrl+Break and Ctrl+C in
# its window with the break question, writes F12's picture to the Pictures folder, opens the
# boss key's prompt in a console of its own and comes back after "exit", and refuses a save to
# a read-only slot with a box, the slot untouched. The installer installs, its Start-menu entry
# starts the game, and its uninstaller removes the program but leaves the saved games.
# Prints the figures: the zip's size, the replay's time under Wine and on Linux, the time from
# start to the house under Wine.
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
# UTF-8 as the test's are. Its home is the test's: the profile's folders (Pictures among them)
# lead there, and no menu entries for the installer's shortcuts are written to the desktop's
# menus. A window manager, as on a desktop: without one Wine waits 2 s for each window that
# is hidden (at every quit and at the boss key) to be withdrawn.
start_x
start_window_manager
export WINEPREFIX=$work/wine WINEDEBUG=-all LC_ALL=C.UTF-8 HOME=$work/home \
  WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
mkdir -p "$HOME"
wineboot -i >/dev/null 2>&1 || fail "wineboot could not make a Wine prefix"
roaming=$(winepath -u "$(wine cmd /c echo %APPDATA% 2>/dev/null | tr -d '\r')")
[ -d "$roaming" ] || fail "Wine has no %APPDATA% ($roaming)"
start_menu="$roaming/Microsoft/Windows/Start Menu/Programs"
# The folders of the player's files under names with an accent, as a user named Zoé has them:
# the roaming application data (saved games, settings) and the pictures (screenshots).
shell_folders='HKCU\Software\Microsoft\Windows\CurrentVersion\Explorer\User Shell Folders'
appdata=$WINEPREFIX/drive_c/users/Zoé/AppData/Roaming pictures=$WINEPREFIX/drive_c/users/Zoé/Pictures
mkdir -p "$appdata" "$pictures"
wine reg add "$shell_folders" /v AppData /t REG_EXPAND_SZ /d 'C:\users\Zoé\AppData\Roaming' /f >/dev/null 2>&1 &&
  wine reg add "$shell_folders" /v "My Pictures" /t REG_EXPAND_SZ /d 'C:\users\Zoé\Pictures' /f >/dev/null 2>&1 ||
  fail "the profile's folders could not be moved"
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
# Quits after F4 or F5: the game ignores the Esc that follows them (one of its quirks), so a
# key is typed and rubbed out first.
quit_after_function_key() {
  press key x BackSpace
  quit
}
visible_windows() { xdotool search --onlyvisible --name "$1" 2>/dev/null | sort; }
wait_for_window() {  # wait_for_window NAME [BUT]: a visible window named NAME other than BUT
  local w
  for _ in $(seq 200); do
    w=$(visible_windows "$1" | grep -vx "${2:-none}" | head -n 1)
    [ -n "$w" ] && { echo "$w"; return 0; }
    sleep 0.1
  done
  return 1
}
shows() { [ "$(differing_pixels "$work/shot.png" "$1" "$2")" = "0" ]; }
# The window is activated first: a key in another window paused the game.
press_in() { xdotool windowactivate --sync "$1" 2>/dev/null; xdotool "${@:2}"; }
# wait_gone PICTURE REGION: until the window no longer shows PICTURE there.
wait_gone() {
  for _ in $(seq 100); do
    timeout 10 import -window "$win" "$work/shot.png" 2>/dev/null && ! shows "$1" "$2" && return 0
    sleep 0.1
  done
  return 1
}
# break_question HOW...: HOW brings up the break question, which n answers.
break_question() {
  "$@"
  xdotool windowactivate --sync "$win" 2>/dev/null
  wait_for "$work/quit.png" "$quit_region" 10 || { echo "no break question after $*"; return 1; }
  press key n
  wait_gone "$work/quit.png" "$quit_region" || { echo "n did not answer the break question"; return 1; }
}
# changed A B: pixels (in game pixels) of the middle of the screen, where the save's boxes
# are, that differ between the screenshots A and B, the lightning's blue counted as black.
changed() {
  local i=0 f
  for f in "$1" "$2"; do
    convert "$f" -sample 320x200\! -crop 240x120+40+24 +repage -fill black -opaque "$lightning_blue" \
      "$work/middle-$((i++)).png"
  done
  compare -metric AE "$work/middle-0.png" "$work/middle-1.png" null: 2>&1
}
# new_box NAME PICTURE...: until the middle of the screen differs from each PICTURE far more
# than the house's animation makes it (a box came up over it or in its place); the
# screenshot is then kept as NAME.
new_box() {
  local name=$1 picture different
  shift
  for _ in $(seq 100); do
    if timeout 10 import -window "$win" "$work/shot.png" 2>/dev/null; then
      different=1
      for picture in "$@"; do
        [ "$(changed "$work/shot.png" "$picture")" -gt 1000 ] || different=""
      done
      [ -n "$different" ] && { cp "$work/shot.png" "$name"; return 0; }
    fi
    sleep 0.1
  done
  return 1
}
# F5, Enter on the first slot that holds a game: the Linux game's save (or the Wine game's of
# the same moment), its status line as the Linux build drew it.
restore_first_game() {
  press key F5
  new_box "$work/restore.png" "$work/house.png" || return 1
  press key Return
  wait_for "$work/linux-saved.png" "$status_region" 20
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
  press key Return
  wait_gone "$work/box.png" "$box_region" || { echo "$name: Enter left the answer up"; return 1; }
  restore_first_game || { echo "$name: slot 1 was not restored to the Linux game's score"; return 1; }
  press key F4
  new_box "$work/slots.png" "$work/house.png" || { echo "$name: F4 brought up no slots"; return 1; }
  press key Return
  new_box "$work/description.png" "$work/slots.png" || { echo "$name: no description asked"; return 1; }
  press type "same moment"; press key Return
  wait_for_file "$saves_dir/QBX0.sav" || { echo "$name: no QBX0.sav in $saves_dir"; return 1; }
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
  local apart=$(( $(u32_at "$1" 3339) - $(u32_at "$2" 3339) ))
  echo "the two saves: the same game, saved ${apart#-} ticks apart"
}
check "the save in %APPDATA%\\glomwick is the Linux save of the same moment" \
  same_game_at_another_tick "$saves/QBX0.sav" "$work/run/QBX0.sav"
restore_wine_save_on_linux() {
  rm -f "$work/run"/*.sav && cp "$saves/QBX0.sav" "$work/run/QBX0.sav"
  start_game "${window_args[@]}"
  wait_for "$work/house.png" "$status_region" 30 || return 1
  restore_first_game || return 1
  quit_after_function_key
}
check "the Linux game restores the game saved under Wine" restore_wine_save_on_linux

# 3. The Windows game's own keys, in a game started from a command prompt in the package's
# folder: Ctrl+C in the prompt's console and Ctrl+Break and Ctrl+C in the window bring up the
# break question; F12 writes the picture to the Pictures folder; the boss key opens a command
# prompt in a console of its own in that folder, the window out of sight until "exit"; a save
# to a slot marked read-only is refused with a box and leaves the slot as it was.
windows_keys() {
  local prompt boss shot slot_sum house=$work/wine-house.png
  cp "$work/linux-saved.sav" "$saves/QBX2.sav"
  wine cmd /c attrib +r "$(winepath -w "$saves/QBX2.sav")" >/dev/null 2>&1
  slot_sum=$(sha256sum <"$saves/QBX2.sav")
  (cd "$package" && wine start cmd >/dev/null 2>&1)
  prompt=$(wait_for_window 'cmd\.exe') || { echo "no command prompt"; return 1; }
  press_in "$prompt" type 'glomwick.exe --scale=2 --no-aspect'
  press_in "$prompt" key Return
  win=$(wait_for_window "Quib's Glomwick") || { echo "the prompt started no game"; return 1; }
  wait_for "$work/house.png" "$status_region" 60 || { echo "the house never came up"; return 1; }
  break_question press_in "$prompt" key ctrl+c || return 1
  break_question press_in "$win" key ctrl+Pause || return 1
  break_question press_in "$win" key ctrl+c || return 1
  cp "$work/shot.png" "$house"
  press_in "$win" key F12
  for _ in $(seq 100); do
    shot=$(ls "$pictures"/glomwick-*.png 2>/dev/null | head -n 1)
    [ -n "$shot" ] && break
    sleep 0.1
  done
  [ -n "$shot" ] || { echo "F12 wrote no picture to $pictures"; return 1; }
  [ "$(identify -format %wx%h "$shot")" = 640x480 ] &&
    [ "$(differing_pixels "$shot" "$work/house.png" "$status_region")" = 0 ] ||
    { echo "$shot is not the house at 640x480"; return 1; }
  press_in "$win" key F9
  boss=$(wait_for_window 'cmd\.exe' "$prompt") || { echo "the boss key opened no command prompt"; return 1; }
  visible_windows "Quib's Glomwick" | grep -qx "$win" && { echo "the window stayed in sight"; return 1; }
  press_in "$boss" type 'cd > where.txt'
  press_in "$boss" key Return
  press_in "$boss" type exit
  press_in "$boss" key Return
  wait_for_window "Quib's Glomwick" >/dev/null || { echo "exit did not bring the window back"; return 1; }
  wait_for "$work/house.png" "$status_region" 20 || { echo "the house is not back after exit"; return 1; }
  # (cmd writes the folder's name in the console's code page, not in UTF-8.)
  [ -s "$package/where.txt" ] || { echo "the boss key's prompt was not in the game's folder"; return 1; }
  # The read-only slot: slot 2, a new description, Enter; each step a new box, the last one
  # saying the slot was refused.
  press_in "$win" key F4
  new_box "$work/slots.png" "$house" || { echo "F4 brought up no slots"; return 1; }
  press_in "$win" key Down Down Return
  new_box "$work/description.png" "$work/slots.png" ||
    { echo "Enter on slot 2 asked for no description"; return 1; }
  press_in "$win" type refused
  press_in "$win" key Return
  new_box "$work/refused.png" "$work/description.png" "$house" ||
    { echo "no box after the save to the read-only slot"; return 1; }
  [ "$(sha256sum <"$saves/QBX2.sav")" = "$slot_sum" ] && [[ "$(stat -c %A "$saves/QBX2.sav")" != *w* ]] ||
    { echo "the read-only slot was changed"; return 1; }
  ! ls "$saves"/*.tmp >/dev/null 2>&1 || { echo "a temporary file was left in $saves"; return 1; }
  press_in "$win" key Return
  quit_window || return 1
  press_in "$prompt" type exit
  press_in "$prompt" key Return
}
# quit_window: quits the game of the window $win, which another program started: a key typed
# and rubbed out first (the game ignores the Esc right after F4 or F5, a quirk), Esc, y; the
# window goes.
quit_window() {
  press_in "$win" key x BackSpace Escape
  wait_for "$work/quit.png" "$quit_region" 10 || { echo "Esc did not bring up the quit question"; return 1; }
  press_in "$win" key y
  for _ in $(seq 100); do
    visible_windows "Quib's Glomwick" | grep -qx "$win" || return 0
    sleep 0.1
  done
  echo "the game did not quit"
  return 1
}
# What a failed step leaves running goes, so that the installer's case starts afresh.
windows_keys_case() { windows_keys || { wineserver -k 2>/dev/null; return 1; }; }
check "the Windows game's break key, screenshot, boss key and read-only slot" windows_keys_case

# 4. The installer, silent: the program, the Start-menu entry, which starts the game, the
# uninstaller; uninstalling leaves the saved games.
install_and_uninstall() {
  wine "$installer" /S || return 1
  local programs
  programs=$(winepath -u "$(wine cmd /c echo %LOCALAPPDATA% 2>/dev/null | tr -d '\r')")/Programs/Glomwick
  for f in glomwick.exe README.txt LICENCE.txt data/QUIB.BSF uninstall.exe; do
    [ -f "$programs/$f" ] || { echo "the installer left no $f"; return 1; }
  done
  local entry
  entry=$(ls "$start_menu/"*Glomwick*.lnk 2>/dev/null)
  [ -n "$entry" ] || { echo "no Start-menu entry"; return 1; }
  wine start /unix "$entry" >/dev/null 2>&1
  win=$(wait_for_window "Quib's Glomwick") || { echo "the Start-menu entry started no game"; return 1; }
  wait_for "$work/house.png" "$status_region" 60 || { echo "the installed game shows no house"; return 1; }
  quit_window || return 1
  # _?= runs the uninstaller where it is, to its end (else it goes on in a copy of itself); it
  # then stays behind itself, with its folder.
  wine "$programs/uninstall.exe" /S "_?=$(winepath -w "$programs")" || return 1
  [ ! -e "$programs/glomwick.exe" ] && [ ! -e "$programs/data" ] || { echo "the uninstaller left the program"; return 1; }
  ! ls "$start_menu/"*Glomwick*.lnk >/dev/null 2>&1 ||
    { echo "the uninstaller left the Start-menu entry"; return 1; }
  [ -s "$saves/QBX0.sav" ] || { echo "the uninstaller took the saved games"; return 1; }
}
install_case() { install_and_uninstall || { wineserver -k 2>/dev/null; return 1; }; }
check "the installer installs, its Start-menu entry starts the game, and its uninstaller leaves the saved games" \
  install_case
stop_x
report_cases
