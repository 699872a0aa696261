"""Puts the sprites on a screen's background at the objects' initial places, plain (no maps
drawn over it), as a PNG scaled up, to judge how the figures sit in the picture. Needs
ImageMagick. Objects can be added at other places and frames: NOUN:SEQ-FRAME@X,Y.
Usage: scene.py SCREEN DATA_DIR OBJECTS_TXT SPRITES_DIR OUT.png [SCALE] [NOUN:S-F@X,Y ...]"""
import os
import subprocess
import sys
import tempfile

SCREENS = ["House", "Hall", "Bed1", "Diningrm", "Bathroom", "Kitchen", "Garden", "Storerm",
           "Basement", "Batcave", "Mummyrm", "Lakeroom", "Deadend", "Jail", "The_end", "Lab"]
ANIM_STILL, ANIM_BACKWARD = 2, 4


def baseline(sprites, noun, s, frame, y):
    from check_boxes import box
    return y + box(os.path.join(sprites, noun, "%d-%d.xpm" % (s, frame)))[-1]


def placed(objects_txt, sprites, screen):
    """(noun, sequence, frame, x, y) of every object drawn on `screen` at the start, back layer
    first, then the sorted layer by baseline, then the front layer."""
    out = []
    for line in open(objects_txt):
        if line.startswith("#"):
            continue
        f = line.split()
        index, noun, scr, x, y, mode, layer = f[0], f[1], int(f[2]), int(f[3]), int(f[4]), int(f[5]), int(f[6])
        counts = [int(n) for n in f[7:]]
        if scr != screen or mode < ANIM_STILL or not counts:
            continue
        frame = counts[0] - 1 if mode == ANIM_BACKWARD else 0
        order = {1: 0, 2: 1, 0: 2}[layer]
        out.append((order, baseline(sprites, noun, 0, frame, y), noun, 0, frame, x, y))
    return [(n, s, fr, x, y) for order, row, n, s, fr, x, y in sorted(out)]


def main():
    screen, data, objects_txt, sprites, out = sys.argv[1:6]
    scale = int(sys.argv[6]) if len(sys.argv) > 6 else 3
    extra = []
    for spec in sys.argv[7:]:
        noun, rest = spec.split(":")
        sf, xy = rest.split("@")
        s, fr = sf.split("-")
        x, y = xy.split(",")
        extra.append((noun, int(s), int(fr), int(x), int(y)))
    items = placed(objects_txt, sprites, SCREENS.index(screen)) + extra
    with tempfile.TemporaryDirectory() as tmp:
        cmd = ["convert", os.path.join(data, screen + ".ART")]
        for k, (noun, s, fr, x, y) in enumerate(items):
            path = os.path.join(sprites, noun, "%d-%d.xpm" % (s, fr))
            png = os.path.join(tmp, "%d.png" % k)
            subprocess.run(["convert", path, png], check=True)
            cmd += [png, "-geometry", "+%d+%d" % (x, y), "-composite"]
        cmd += ["-scale", "%d%%" % (100 * scale), out]
        subprocess.run(cmd, check=True)


if __name__ == "__main__":
    main()
