#!/usr/bin/env bash
# The browser build's list of the functions that can reach a wait (web/asyncify_waits.py), on a
# small module: the wait reached directly, through a table of actions, and not through a table
# of another type nor through the runtime's own calls through pointers; a name that another
# name's pattern matches is left out. Skipped (77) without binaryen's tools (emscripten's).
#   run.sh SOURCE_DIR
set -u
source=$(cd "$1" && pwd)
here=$source/tests/browser/asyncify
for tool in wasm-as wasm-dis python3; do
  command -v "$tool" >/dev/null || { echo "skipped: no $tool (make web-deps installs it)"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
wasm-as --debuginfo "$here/fixture.wat" -o "$work/fixture.wasm" || { echo "FAIL wasm-as"; exit 1; }
python3 "$source/web/asyncify_waits.py" "$work/fixture.wasm" "$here/advice.txt" "$work/list.txt" ||
  { echo "FAIL asyncify_waits.py"; exit 1; }
if ! diff -u "$here/expected.txt" "$work/list.txt"; then
  echo "FAIL the list differs from expected.txt"
  exit 1
fi
echo "the list is as expected"
