"""Checks every sprite frame under assets/sprites against frame_boxes.txt: the same size and the
same opaque box (left column x1, top row y1, right column x2, bottom row y2), which the screens'
walls, hotspots and scripted positions were laid out for. Prints each difference; exits 1 if any.
Usage: check_boxes.py [ASSETS_SPRITES_DIR]"""
import os
import sys

from xpm_sheet import read_xpm


def box(path):
    w, h, px = read_xpm(path)
    cells = [(x, y) for y in range(h) for x in range(w) if px[y][x] is not None]
    xs, ys = [x for x, _ in cells], [y for _, y in cells]
    return (w, h, min(xs), min(ys), max(xs), max(ys)) if cells else (w, h)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "assets", "sprites")
    bad = 0
    for line in open(os.path.join(here, "frame_boxes.txt")):
        if line.startswith("#") or not line.strip():
            continue
        frame, *want = line.split()
        want = tuple(int(v) for v in want)
        got = box(os.path.join(root, frame + ".xpm"))
        if got != want:
            print("%s: size and box %s, want %s" % (frame, got, want))
            bad += 1
    sys.exit(1 if bad else 0)


if __name__ == "__main__":
    main()
