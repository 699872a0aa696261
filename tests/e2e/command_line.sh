#!/usr/bin/env bash
# The real game binary's command line: an option given wrongly ends it at once with one line on
# standard error naming the option and what is allowed, nothing on standard output and exit
# status 2; --help names the demo's switch word read from the startup file.
#   command_line.sh BUILD_DIR DATA_DIR SOURCE_DIR
set -u
build=$1
bsf=$build/tools/bsf/bsf
failures=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL $*"; failures=$((failures + 1)); }

# run ARGS...: the game in $work/run with no window to open; sets status, out and err.
run() {
  (cd "$work/run" && env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy timeout 20 \
     "$build/glomwick" "$@" </dev/null >"$work/out" 2>"$work/err")
  status=$?
  out=$(cat "$work/out")
  err=$(cat "$work/err")
}

mkdir -p "$work/run"
"$bsf" write "$work/run/QUIB.BSF" "Somebody" Lantern "Bye" || exit 1

# ARGUMENT|what the error line must say
while IFS='|' read -r argument expected; do
  run -s "$argument"
  if [ "$status" -ne 2 ] || [ -n "$out" ] || [ "$err" != "glomwick: $expected" ]; then
    fail "$argument: status $status, stdout '$out', stderr '$err'"
  else
    echo "ok   $argument: $err"
  fi
done <<'CASES'
--scale=abc|--scale=abc: --scale takes a whole number from 1 to 16
--scale=0|--scale=0: --scale takes a whole number from 1 to 16
--scale=17|--scale=17: --scale takes a whole number from 1 to 16
--scale=2x|--scale=2x: --scale takes a whole number from 1 to 16
--scale|--scale=N needs a value: a whole number from 1 to 16
--volume=150|--volume=150: --volume takes a whole number from 0 to 100
--volume=-1|--volume=-1: --volume takes a whole number from 0 to 100
--volume=|--volume=: --volume takes a whole number from 0 to 100
--audio-capture=|--audio-capture=: --audio-capture takes the name of the file to write
--bogus|--bogus: no such option (--help lists them)
--fullscreen=yes|--fullscreen takes no value
--data-dir=|--data-dir=: --data-dir takes the path of a folder
--save-dir|--save-dir=DIR needs a value: the path of a folder
--playback-file=|--playback-file=: --playback-file takes the name of a recording
CASES

run --help
if [ "$status" -ne 0 ] || ! grep -q '^Usage: glomwick \[-s\] \[Lantern\]' <<<"$out" \
   || ! grep -q '^  Lantern  *play back the recorded game' <<<"$out"; then
  fail "--help does not name the switch word Lantern: status $status"; echo "$out"
fi

# Without a startup file in the data directory --help still answers, and says where the word
# would come from.
rm "$work/run/QUIB.BSF"
run --help --data-dir=.
if [ "$status" -ne 0 ] || ! grep -q 'QUIB.BSF, which cannot be read here' <<<"$out"; then
  fail "--help without QUIB.BSF: status $status"; echo "$out"
fi

[ "$failures" -eq 0 ] && echo "all passed"
[ "$failures" -eq 0 ]
