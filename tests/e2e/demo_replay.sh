#!/usr/bin/env bash
# The demo on the real game: glomwick started with the playback switch word and --fast, on
# SDL's dummy video and audio drivers (no screen, no sound device), plays the recorded
# walkthrough back to the end screen, where the game quits by itself: exit status 0, and on
# standard output the quit lines and nothing else.
#   demo_replay.sh BUILD_DIR DATA_DIR SOURCE_DIR
set -u
build=$(cd "$1" && pwd) data=$(cd "$2" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL $*"; exit 1; }

[ -s "$data/playback.dat" ] || fail "no recording in $data (the build records it)"
# A directory of its own, so that nothing the game writes lands in the data directory.
for f in "$data"/*; do
  case "$f" in *.sav | *.tmp) ;; *) ln -s "$f" "$work/" ;; esac
done

header=$("$build/tools/bsf/bsf" read "$data/QUIB.BSF") || fail "bsf cannot read QUIB.BSF"
switch=$(sed -n 's/^switch word: //p' <<<"$header")
distributor=$(sed -n 's/^distributor: //p' <<<"$header")
exit_text=$(sed -n '/^exit text/,$p' <<<"$header" | tail -n +2)

start=$(date +%s%N)
(cd "$work" && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 300 \
   "$build/glomwick" "$switch" --fast </dev/null >stdout 2>stderr)
status=$?
elapsed_ms=$(( ($(date +%s%N) - start) / 1000000 ))
echo "the demo played in $elapsed_ms ms with --fast"
[ "$status" -eq 0 ] || { cat "$work/stderr"; fail "exit status $status, not 0"; }

mapfile -t lines <"$work/stdout"
[[ "${lines[0]}" == "QUIB'S GLOMWICK "* ]] || fail "first line: '${lines[0]}'"
[[ "${lines[1]}" =~ ^\ *Distributed\ by\ "$distributor"\.$ ]] || fail "second line: '${lines[1]}'"
rest=$(tail -n +3 "$work/stdout")
[ "$rest" = "$exit_text" ] || fail "after the quit lines: '$rest', not the exit text '$exit_text'"
echo "ok   demo: exit status 0, the quit lines on standard output"
