#!/usr/bin/env bash
# The browser test: the page that `make web` built, in Debian's Chromium, compared with what the
# native engine draws and prints. Skipped (status 77) unless GLOMWICK_WEB_SITE names the built
# page, as `make test WEB=1` does. Screenshots are left in BUILD_DIR/browser-shots.
#   run.sh BUILD_DIR DATA_DIR SOURCE_DIR
set -u
if [ -z "${GLOMWICK_WEB_SITE:-}" ]; then
  echo "skipped: the browser build is not enabled (make test WEB=1 enables it)"
  exit 77
fi
build=$(cd "$1" && pwd) data=$(cd "$2" && pwd) source=$(cd "$3" && pwd)
site=$GLOMWICK_WEB_SITE
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL $*"; exit 1; }
[ -s "$site/index.html" ] && [ -s "$site/glomwick.wasm" ] || fail "no page in $site (make web builds it)"

# The test's one npm package, in the browser build's tree, installed as the lock file says.
deps=${GLOMWICK_WEB_BUILD:-$build}/browser-test
if ! cmp -s "$source/tests/browser/package-lock.json" "$deps/package-lock.json" ||
   [ ! -d "$deps/node_modules/puppeteer-core" ]; then
  mkdir -p "$deps"
  cp "$source/tests/browser/package.json" "$source/tests/browser/package-lock.json" "$deps/"
  (cd "$deps" && npm ci --no-audit --no-fund --loglevel=error) || fail "npm ci in $deps"
fi

mkdir "$work/run"
for f in "$data"/*; do
  case "$f" in *.sav | *.tmp) ;; *) ln -s "$f" "$work/run/" ;; esac
done
# What the engine draws: the house and the answer box of "look"; the demo's end, headless.
"$build/tools/record-walkthrough/box-picture" "$work/run" look "$work/house.png" "$work/box.png" \
  >"$work/box.txt" || fail "box-picture"
switch=$("$build/tools/bsf/bsf" read "$data/QUIB.BSF" | sed -n 's/^switch word: //p')
(cd "$work/run" && GLOMWICK_HEADLESS_SNAPSHOT="$work/final.png" timeout 300 \
   "$build/glomwick-headless" "$switch" --fast </dev/null >"$work/quit.txt") ||
  fail "the native replay of the demo did not end with status 0"
for picture in house box final; do
  pngtopnm "$work/$picture.png" >"$work/$picture.ppm" || fail "pngtopnm $picture.png"
done

shots="$build/browser-shots"
rm -rf "$shots" && mkdir -p "$shots"
# Beside its package, where node looks for it; a save of an earlier build beside the references.
cp "$source/tests/browser/page_test.mjs" "$source/tests/browser/site_server.mjs" "$deps/"
cp "$source/tests/saved-games/1d74cde/lab-machine-running.sav" "$work/"
node "$deps/page_test.mjs" "$site" "$work" "$shots"
