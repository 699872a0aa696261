#!/usr/bin/env bash
# The real game binary with no data directory, with a missing, short or damaged QUIB.BSF (or a
# directory or a FIFO in its place), and with playback asked for without its recording: standard
# output byte for byte and exit status 1. A run that hangs is ended after 30 s and fails.
#   fatal_startup.sh BUILD_DIR DATA_DIR SOURCE_DIR
set -u
build=$1
bsf=$build/tools/bsf/bsf
failures=0
passes=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# expect NAME EXPECTED_STATUS EXPECTED_STDOUT ARGS...: runs the game on the data directory
# $work/run (named, so that the build tree's own data is not used instead).
expect() {
  local name=$1 status=$2 expected=$3; shift 3
  local actual
  actual=$(cd "$work/run" && env -u DISPLAY -u WAYLAND_DISPLAY -u GLOMWICK_DATA \
           SDL_AUDIODRIVER=dummy timeout 30 "$build/glomwick" --data-dir=. "$@" </dev/null 2>/dev/null
           echo "|$?")
  if [ "$actual" != "$expected|$status" ]; then
    echo "FAIL $name"; echo "  expected: $(printf '%q' "$expected|$status")"
    echo "  actual:   $(printf '%q' "$actual")"
    failures=$((failures + 1))
  else
    echo "ok   $name"
    passes=$((passes + 1))
  fi
}

mkdir -p "$work/run"
expect no-data-directory 1 "Fatal error: No game data found; tried $work/none (--data-dir)"$'\n' \
  --data-dir="$work/none"
expect missing 1 $'Fatal error: QUIB.BSF: No such file or directory\n'

"$bsf" write "$work/good.bsf" "Somebody" demo "Bye" || exit 1
head -c 43 "$work/good.bsf" > "$work/run/QUIB.BSF"
expect short 1 $'Fatal error: QUIB.BSF: Unexpected end of file\n'

: > "$work/run/QUIB.BSF"
expect empty 1 $'Fatal error: QUIB.BSF: Unexpected end of file\n'

# One bit of the distributor field flipped.
cp "$work/good.bsf" "$work/run/QUIB.BSF"
byte=$(od -An -tu1 -j12 -N1 "$work/good.bsf" | tr -d ' ')
printf "$(printf '\\%03o' $((byte ^ 4)))" | dd of="$work/run/QUIB.BSF" bs=1 seek=12 conv=notrunc 2>/dev/null
expect corrupt 1 $'Fatal error: Program startup file invalid\n'
"$bsf" check "$work/run/QUIB.BSF" 2>/dev/null && { echo "FAIL bsf check accepts a damaged file"; failures=$((failures + 1)); }

cp "$work/good.bsf" "$work/run/QUIB.BSF"
"$bsf" check "$work/run/QUIB.BSF" || { echo "FAIL bsf check rejects a good file"; failures=$((failures + 1)); }
expect playback-missing 1 $'Fatal error: playback.dat: No such file or directory\n' -s DeMo

mkdir "$work/run/QUIB.BSF.d" && rm "$work/run/QUIB.BSF" && mv "$work/run/QUIB.BSF.d" "$work/run/QUIB.BSF"
expect directory 1 $'Fatal error: QUIB.BSF: Is a directory\n'

rm -r "$work/run/QUIB.BSF" && mkfifo "$work/run/QUIB.BSF"
expect fifo 1 $'Fatal error: QUIB.BSF: Not a regular file\n'

echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
