#!/usr/bin/env bash
# The reference replay: the demo's recording as a build made it, committed here, played back by
# the headless game with --fast. It must end with exit status 0 on the picture, the quit lines
# and the saved game stored beside it. A change of behaviour that still wins the game fails it,
# where the demo the build records again each time would pass.
#   replay.sh check  BUILD_DIR DATA_DIR SOURCE_DIR   replays demo.dat, compares (make test)
#   replay.sh update BUILD_DIR DATA_DIR SOURCE_DIR   takes the build's own recording of the
#       walkthrough as demo.dat and stores what it ends with (make reference-replay)
# Files: demo.dat (6-byte key records), demo.pixels (sha256 of the last picture's RGB pixels),
# demo.stdout (the quit lines), demo-end.sav (the game at the exit, as a slot file holds it).
set -u
mode=$1
build=$(cd "$2" && pwd) data=$(cd "$3" && pwd) here=$(cd "$4" && pwd)/tests/reference
work=$build/reference-replay  # left in place: what the last replay ended with
fail() { echo "FAIL $*"; exit 1; }
case "$mode" in check | update) ;; *) fail "mode '$mode': check or update" ;; esac

# The picture's pixels as the game showed them, whatever the PNG writer's compression.
Pixels_hash() { convert "$1" -depth 8 rgb:- | sha256sum | cut -c1-64; }

# The block of the saved game that byte offset $1 (from 1, as cmp counts) falls in.
Saved_block() {
  local at=$(($1 - 1))
  if ((at < 4)); then echo "tag"
  elif ((at < 31)); then echo "description"
  elif ((at < 3317)); then
    case $(((at - 31) % 62)) in
      11 | 37 | 49 | 57) echo "object $(((at - 31) / 62))'s padding: the numbering, the cancels" ;;
      *) echo "object $(((at - 31) / 62))" ;;
    esac
  elif ((at < 3319)); then echo "swap and score"
  elif ((at < 3339)); then echo "bonuses"
  elif ((at < 3343)); then echo "clock"
  elif ((at < 3349)); then echo "queue heads"
  else echo "event $(((at - 3349) / 12))"
  fi
}

# Plays recording $1 in $work: a directory of links to the data files and the recording.
Replay() {
  rm -rf "$work" && mkdir -p "$work/run" || fail "cannot make $work"
  for f in "$data"/*; do
    case "$f" in *.sav | *.tmp | */playback.dat) ;; *) ln -s "$f" "$work/run/" ;; esac
  done
  cp "$1" "$work/run/playback.dat"
  (cd "$work/run" && GLOMWICK_HEADLESS_SNAPSHOT="$work/last.png" \
     GLOMWICK_HEADLESS_SAVED_GAME="$work/end.sav" timeout 300 \
     "$build/glomwick-headless" demo --fast </dev/null >"$work/stdout" 2>"$work/stderr")
  local status=$?
  [ "$status" -eq 0 ] || { tail -n 5 "$work/stderr"; fail "the replay ended with status $status, not 0"; }
  [ -s "$work/last.png" ] && [ -s "$work/end.sav" ] || fail "the replay left no picture or saved game"
}

if [ "$mode" = update ]; then
  [ -s "$data/playback.dat" ] || fail "no recording in $data (the build records it)"
  Replay "$data/playback.dat"
  cp "$data/playback.dat" "$here/demo.dat"
  Pixels_hash "$work/last.png" >"$here/demo.pixels"
  cp "$work/stdout" "$here/demo.stdout"
  cp "$work/end.sav" "$here/demo-end.sav"
  echo "reference replay stored in $here: $(stat -c %s "$here/demo.dat") bytes of keys," \
       "picture $(cut -c1-12 "$here/demo.pixels")"
  exit 0
fi

Replay "$here/demo.dat"
ok=0
[ "$(Pixels_hash "$work/last.png")" = "$(cat "$here/demo.pixels")" ] ||
  { echo "FAIL the last picture differs (see $work/last.png)"; ok=1; }
cmp -s "$work/stdout" "$here/demo.stdout" ||
  { echo "FAIL the quit lines differ:"; diff "$here/demo.stdout" "$work/stdout" | head -n 10; ok=1; }
if ! cmp -s "$work/end.sav" "$here/demo-end.sav"; then
  echo "FAIL the game at the exit differs from demo-end.sav; first differing bytes:"
  cmp -l "$here/demo-end.sav" "$work/end.sav" | head -n 8 | while read -r at old new; do
    echo "  byte $((at - 1)) ($(Saved_block "$at")): $((8#$old)) stored, $((8#$new)) now"
  done
  ok=1
fi
if [ $ok -ne 0 ]; then
  echo "A change meant to alter play runs 'make reference-replay' and commits tests/reference"
  echo "with it, saying why; any other change must leave the replay as it is."
  exit 1
fi
echo "ok   reference replay: the picture, the quit lines and the game at the exit as stored"
