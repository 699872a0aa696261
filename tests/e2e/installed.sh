#!/usr/bin/env bash
# The game as installed: the build's install rules run into a scratch DESTDIR, and the
# installed program runs from another current directory with HOME a scratch folder. It finds
# its data wherever it is started, plays the demo to its quit lines (SDL's dummy drivers),
# reads the data named by --data-dir or GLOMWICK_DATA, says in one line where it looked when
# there is none; in a real window (Xvfb), which shows the program's icon, a game saved lands in
# ~/.local/share/glomwick and restores. The desktop entry, the metainfo and the manual page pass their validators, the
# icons are the art's pixels repeated, the manual lists the options --help lists, and the
# uninstall removes every installed file.
#   installed.sh BUILD_DIR DATA_DIR SOURCE_DIR
set -u
build=$(cd "$1" && pwd) data=$(cd "$2" && pwd) source=$(cd "$3" && pwd)
work=$(mktemp -d)
fail() { echo "FAIL $*"; exit 1; }
source "$source/tests/support/cases.sh"
source "$source/tests/support/window.sh"

# The scratch install rewrites the build's install manifest: the one of a real `make install`
# is put back afterwards, so that `make uninstall` still removes what that install put in place.
manifest=$build/install_manifest.txt
[ -f "$manifest" ] && cp "$manifest" "$work/manifest.kept"
put_back_manifest() {
  if [ -f "$work/manifest.kept" ]; then cp "$work/manifest.kept" "$manifest"; else rm -f "$manifest"; fi
}
trap 'stop_x; put_back_manifest; chmod -R u+rwx "$work" 2>/dev/null; rm -rf "$work"' EXIT

for tool in desktop-file-validate appstreamcli man identify convert compare Xvfb xdotool xprop; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/setup-deps installs it)"
done

prefix=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$build/CMakeCache.txt")
dest=$work/dest root=$work/dest$prefix
DESTDIR=$dest cmake --install "$build" >"$work/install.log" 2>&1 ||
  { cat "$work/install.log"; fail "the install into a scratch DESTDIR"; }
game=$root/bin/glomwick
installed_data=$root/share/glomwick
man_page=$root/share/man/man6/glomwick.6.gz
metainfo=$root/share/metainfo/io.github.glomwick.Glomwick.metainfo.xml
desktop=$root/share/applications/glomwick.desktop
icon_sizes=(16 32 48 64 128 256)

# --- What is installed where.
installed_files() {
  local missing=() f
  for f in "$game" "$desktop" "$metainfo" "$man_page" "$root/share/doc/glomwick/copyright" \
           "$installed_data"/{QUIB.BSF,help.dat,playback.dat,tmsrmn.fon,script.fon,House.ART,House.B,House.O,House.OB,hero.PIX}; do
    [ -s "$f" ] || missing+=("${f#"$root"/}")
  done
  local size
  for size in "${icon_sizes[@]}"; do
    f=$root/share/icons/hicolor/${size}x${size}/apps/glomwick.png
    [ -s "$f" ] || missing+=("${f#"$root"/}")
  done
  [ ${#missing[@]} -eq 0 ] || { echo "  missing: ${missing[*]}"; return 1; }
  # Every sprite's picture file, and nothing of a game played in the build tree.
  local sprites pictures
  sprites=$(find "$source/assets/sprites" -mindepth 1 -maxdepth 1 -type d | wc -l)
  pictures=$(find "$installed_data" -name '*.PIX' | wc -l)
  [ "$sprites" -eq "$pictures" ] || { echo "  $pictures sprite files for $sprites sprites"; return 1; }
  local stray
  stray=$(find "$installed_data" -name '*.sav' -o -name '*.tmp' | head -n 1)
  [ -z "$stray" ] || { echo "  $stray installed"; return 1; }
}
check "the program, its data, the desktop entry, icons, metainfo and manual are installed" \
  installed_files

# Each icon is the 16-pixel one with every pixel repeated: no smoothing, no new colours.
icons_repeat_pixels() {
  local small=$root/share/icons/hicolor/16x16/apps/glomwick.png size icon differ
  [ "$(identify -format '%k' "$small")" -ge 4 ] || { echo "  the 16-pixel icon is nearly empty"; return 1; }
  for size in "${icon_sizes[@]}"; do
    icon=$root/share/icons/hicolor/${size}x${size}/apps/glomwick.png
    [ "$(identify -format '%wx%h' "$icon")" = "${size}x${size}" ] || { echo "  $size: $(identify "$icon")"; return 1; }
    convert "$small" -sample "${size}x${size}!" "$work/repeated.png"
    differ=$(compare -metric AE "$work/repeated.png" "$icon" null: 2>&1)
    [ "$differ" = "0" ] || { echo "  $size: $differ pixels differ from the repeated 16-pixel icon"; return 1; }
  done
}
check "six icon sizes, each the art's pixels repeated" icons_repeat_pixels

validates() {  # validates COMMAND...: status 0 and nothing said
  local said
  said=$("$@" 2>&1) || { echo "$said" | sed 's/^/  /'; return 1; }
  [ -z "$said" ] || { echo "$said" | sed 's/^/  /'; return 1; }
}
check "desktop-file-validate passes the desktop entry" validates desktop-file-validate "$desktop"
appstream_passes() {  # its success is one line of its own; notes of style do not fail it
  local said
  said=$(appstreamcli validate --no-net "$metainfo" 2>&1) || { echo "$said" | sed 's/^/  /'; return 1; }
}
check "appstreamcli validate passes the metainfo" appstream_passes

# The screenshots the metainfo shows are pictures of the gallery.
screenshots_in_gallery() {
  local names name
  names=$(grep -o '<image[^>]*>[^<]*' "$metainfo" | sed 's/.*\///')
  [ -n "$names" ] || { echo "  no screenshots"; return 1; }
  for name in $names; do
    [ -f "$source/docs/gallery/$name" ] || { echo "  $name is not in docs/gallery"; return 1; }
  done
}
check "the metainfo's screenshots are the gallery's" screenshots_in_gallery

nothing_left_to_fill() {
  local left
  left=$( (zcat "$man_page"; cat "$metainfo" "$root/share/doc/glomwick/copyright") | grep -o '@[A-Z_]*@' | sort -u)
  [ -z "$left" ] || { echo "  not filled in: $left"; return 1; }
}
check "the build filled in the manual and the metainfo" nothing_left_to_fill
check "the manual page renders without warnings" validates env LC_ALL=C.UTF-8 MANROFFSEQ='' \
  MANWIDTH=80 sh -c 'man --warnings -E UTF-8 -l -Tutf8 -Z "$1" >/dev/null' sh "$man_page"

# The manual's OPTIONS section names exactly the options --help names.
manual_agrees_with_help() {
  local from_help from_manual
  from_help=$("$game" --help | grep -o '^  --[a-z-]*' | sed 's/^ *//' | sort)
  from_manual=$(zcat "$man_page" | sed -n '/^\.SH OPTIONS/,/^\.SH /p' | sed 's/\\-/-/g' |
                grep -o '^\.BI\? --[a-z-]*' | sed 's/^\.BI\? //' | sort)
  [ -n "$from_help" ] && [ "$from_help" = "$from_manual" ] ||
    { diff <(echo "$from_help") <(echo "$from_manual") | sed 's/^/  /'; return 1; }
}
check "the manual lists the options --help lists" manual_agrees_with_help

# --- The installed program, run from elsewhere with a scratch home.
home=$work/home elsewhere=$work/elsewhere
mkdir -p "$home" "$elsewhere"
player_env=(-u GLOMWICK_DATA -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u XDG_PICTURES_DIR -u DISPLAY
            -u WAYLAND_DISPLAY HOME="$home" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy)
run() {  # run ENV-ARGS... -- ARGS...: the installed game in $elsewhere; sets status and out
  local envs=()
  while [ "$1" != "--" ]; do envs+=("$1"); shift; done
  shift
  out=$(cd "$elsewhere" && env "${player_env[@]}" "${envs[@]}" timeout 120 "$game" "$@" \
        </dev/null 2>"$work/stderr")
  status=$?
}
# plays_demo DISTRIBUTOR SWITCH_WORD ENV-ARGS... -- ARGS...: the demo to its quit lines.
plays_demo() {
  local distributor=$1 word=$2; shift 2
  touch "$work/mark"
  run "$@" "$word" --fast
  [ "$status" -eq 0 ] && [[ "$(sed -n 1p <<<"$out")" == "QUIB'S GLOMWICK "* ]] &&
    [[ "$(sed -n 2p <<<"$out")" =~ ^\ *Distributed\ by\ "$distributor"\.$ ]] ||
    { echo "  status $status, stdout: $(head -c 300 <<<"$out")"; cat "$work/stderr"; return 1; }
  local written
  written=$(find "$elsewhere" "$home" "$installed_data" -newer "$work/mark" -type f | head -n 3)
  [ -z "$written" ] || { echo "  the demo wrote $written"; return 1; }
}
default_distributor=$(sed -n 's/^distributor: //p' < <("$build/tools/bsf/bsf" read "$data/QUIB.BSF"))
check "the demo plays to its quit lines from another directory" \
  plays_demo "$default_distributor" demo --

# A data directory of the player's: the installed files with a startup file of its own, which
# names another distributor and switch word.
mine=$work/mine
mkdir -p "$mine"
for f in "$installed_data"/*; do ln -s "$f" "$mine/"; done
rm "$mine/QUIB.BSF"
"$build/tools/bsf/bsf" write "$mine/QUIB.BSF" "Mine Games" watch "Bye." || fail "bsf write"
check "--data-dir, a relative path: that data is played" plays_demo "Mine Games" watch -- --data-dir=../mine
check "GLOMWICK_DATA: that data is played" plays_demo "Mine Games" watch GLOMWICK_DATA="$mine" --
check "--data-dir wins over GLOMWICK_DATA" \
  plays_demo "Mine Games" watch GLOMWICK_DATA="$work/none" -- --data-dir="$mine"

# no_data EXPECTED-TRIED ENV-ARGS... -- ARGS...: one line naming the places tried, status 1.
no_data() {
  local tried=$1; shift
  run "$@"
  [ "$status" -eq 1 ] && [ "$out" = "Fatal error: No game data found; tried $tried" ] ||
    { echo "  status $status, stdout '$out'"; return 1; }
}
check "--data-dir naming nothing: one line and status 1" \
  no_data "$work/none (--data-dir)" -- --data-dir="$work/none"
check "GLOMWICK_DATA naming nothing: one line and status 1" \
  no_data "$work/none (GLOMWICK_DATA)" GLOMWICK_DATA="$work/none" --
if [ -e "$prefix/share/glomwick" ]; then
  echo "skip the installed data moved away: this machine has $prefix/share/glomwick"
else
  mv "$installed_data" "$installed_data.away"
  check "the installed data moved away: one line naming both places, status 1" \
    no_data "$installed_data (installed with the program), $prefix/share/glomwick (installed)" --
  mv "$installed_data.away" "$installed_data"
fi

# --- In a real window: a game saved lands in the player's data folder, and restores.
link_data
engine_pictures
hero_region="48x56+209+134"  # around the hero where he first stands in front of the house
saves=$home/.local/share/glomwick
mode_of() { stat -c '%a' "$1"; }

save_and_restore() {
  touch "$work/mark"
  start_game --scale=2 --no-aspect --fast
  wait_for "$work/house.png" "$hero_region" 30 || { echo "  the house never came up"; return 1; }
  xprop -id "$win" _NET_WM_ICON | grep -q 'Icon (64 x 64)' ||
    { echo "  the window shows no icon of its own"; return 1; }
  # F4, the first slot, a description.
  press key F4
  sleep 0.5
  press key Return
  sleep 0.3
  press type "installed"
  press key Return
  local waited
  for waited in $(seq 100); do [ -s "$saves/QBX0.sav" ] && break; sleep 0.1; done
  [ "$(stat -c '%s' "$saves/QBX0.sav" 2>/dev/null)" = 3733 ] ||
    { echo "  no saved game in $saves: $(ls -la "$home" "$saves" 2>&1)"; return 1; }
  local folder modes
  modes=$(for folder in "$home/.local" "$home/.local/share" "$saves"; do mode_of "$folder"; done | tr '\n' ' ')
  [ "$modes" = "700 700 700 " ] || { echo "  folder modes $modes, not 700 700 700"; return 1; }
  [ "$(mode_of "$saves/QBX0.sav")" = 644 ] || { echo "  the saved game's mode is $(mode_of "$saves/QBX0.sav"), not 644 (umask 022)"; return 1; }
  # The hero walks away, then the saved game brings him back.
  press key Right
  sleep 1
  press key Right
  wait_for "$work/house.png" "$hero_region" 1 && { echo "  the hero did not walk away"; return 1; }
  press key F5
  sleep 0.5
  press key Return
  wait_for "$work/house.png" "$hero_region" 10 || { echo "  the restored game does not show the hero where he was saved"; return 1; }
  # Esc right after a function key does not ask (the key summary's rule): a key typed between.
  press type "x"
  press key BackSpace
  quit || { echo "  no orderly quit: status $?"; return 1; }
  [[ "$(head -n 1 "$work/stdout")" == "QUIB'S GLOMWICK "* ]] || { echo "  no quit lines"; return 1; }
  local stray
  stray=$(find "$elsewhere" "$installed_data" -newer "$work/mark" -type f | head -n 3)
  [ -z "$stray" ] || { echo "  the game wrote $stray"; return 1; }
}
start_x
game_binary=$game game_dir=$elsewhere
game_env=(GLOMWICK_DATA= XDG_DATA_HOME= HOME="$home" SDL_AUDIODRIVER=dummy)  # empty: not used
umask 022
check "in the window (its icon the pumpkin), a game saved lands in ~/.local/share/glomwick (0700) and restores" \
  save_and_restore
stop_x

# --- The uninstall takes away every installed file, and the game's own folders.
uninstalls() {
  DESTDIR=$dest cmake -DMANIFEST="$manifest" -P "$source/packaging/uninstall.cmake" >/dev/null ||
    return 1
  local left
  left=$(find "$dest" -type f -o -type l | head -n 3)
  [ -z "$left" ] || { echo "  left behind: $left"; return 1; }
  [ ! -e "$installed_data" ] && [ ! -e "$root/share/doc/glomwick" ] ||
    { echo "  the game's folders are still there"; return 1; }
}
check "the uninstall removes every installed file" uninstalls

report_cases
