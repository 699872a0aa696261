#!/usr/bin/env bash
# The source keeps the layout of the project's .clang-format: every C++ file under src/, tools/
# and tests/ is as the formatter would write it (src/content/ keeps its hand-laid tables, by its
# own .clang-format). Prints the files that are not, with the formatter's complaints.
# Usage: layout.sh SOURCE_DIR. Skipped (77) where clang-format is not installed.
set -u
source_dir=$1
command -v clang-format >/dev/null || { echo "clang-format not installed: skipped"; exit 77; }
cd "$source_dir" || exit 1
mapfile -d '' files < <(find src tools tests -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
if ! out=$(clang-format --dry-run --Werror "${files[@]}" 2>&1); then
  printf '%s\n' "$out" | head -n 40
  echo "these files are not laid out as .clang-format says (clang-format -i FILE lays one out):"
  printf '%s\n' "$out" | sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error:.*/  \1/p' | sort -u
  exit 1
fi
echo "${#files[@]} files checked: all laid out"
