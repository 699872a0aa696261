#!/bin/sh
# Writes docs/gallery/sprites.png: every sprite folder a strip of its frames (in file order:
# sequence 0 first), twice the size, on dark blue so that the dark grey outlines show.
# Needs ImageMagick. Run from the top of the repository.
set -e
here=$(dirname "$0")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
people="hero monkey whero spachero fuzyhero butler igor prof mummy guard oldman dog herodead hdlshero"
things="door wdoorl wdoorr mdoor glasdoor trap carpet boat rope arc candle bat eyes redeyes lips arm pumpkin key mask chop gold bung"
folders=""
for n in $people $things; do folders="$folders assets/sprites/$n"; done
python3 "$here/xpm_sheet.py" "$tmp/sheet.ppm" 2 1 400 $folders
mkdir -p docs/gallery
convert "$tmp/sheet.ppm" -colors 16 PNG8:docs/gallery/sprites.png
