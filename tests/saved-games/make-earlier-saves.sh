#!/usr/bin/env bash
# Makes the saved games of an earlier build that tests/saved-games holds: builds
# make_earlier_saves.cpp (with tests/support/world_dump.h) in a worktree of that build, runs it
# on its demo and copies what it wrote into tests/saved-games/<commit>/.
#   make-earlier-saves.sh OLD_WORKTREE      (the worktree built with `make build` first)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
old=$(cd "$1" && pwd)
commit=$(git -C "$old" rev-parse --short HEAD)
mkdir -p "$old/tests/support" "$old/tools/earlier-saves" "$here/$commit"
cp "$here/make_earlier_saves.cpp" "$old/tools/earlier-saves/"
cp "$here/../support/world_dump.h" "$old/tests/support/"
cat >"$old/tools/earlier-saves/CMakeLists.txt" <<'CMAKE'
add_executable(make-earlier-saves make_earlier_saves.cpp)
target_include_directories(make-earlier-saves PRIVATE ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(make-earlier-saves PRIVATE glomwick_walkthrough)
CMAKE
grep -q earlier-saves "$old/tools/CMakeLists.txt" || echo 'add_subdirectory(earlier-saves)' >>"$old/tools/CMakeLists.txt"
cmake -S "$old" -B "$old/build" >/dev/null
cmake --build "$old/build" --target make-earlier-saves -j 4
"$old/build/tools/earlier-saves/make-earlier-saves" "$old/build/data" "$here/$commit"
ls -l "$here/$commit"
