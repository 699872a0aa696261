"""Lays the XPM frames of sprite folders out on one picture, each folder a row of its frames in
file order, scaled up, on a plain backdrop; writes a PPM (ImageMagick turns it into PNG).

Usage: xpm_sheet.py OUT.ppm SCALE BACKDROP_INDEX FOLDER... """
import os
import re
import sys

from canvas import PALETTE


def read_xpm(path):
    rows = re.findall(r'"([^"]*)"', open(path).read())
    w, h, ncol, cpp = map(int, rows[0].split()[:4])
    colours = {}
    for entry in rows[1:1 + ncol]:
        key, spec = entry[:cpp], entry[cpp:].split()[-1].lower()
        colours[key] = None if spec in ("none", "black", "#000000") else (
            PALETTE.index("#FFFFFF") if spec == "white" else
            [p.lower() for p in PALETTE].index(spec))
    px = [[colours[rows[1 + ncol + y][x * cpp:(x + 1) * cpp]] for x in range(w)] for y in range(h)]
    return w, h, px


def frames_of(folder):
    files = sorted(f for f in os.listdir(folder) if f.endswith(".xpm"))
    files.sort(key=lambda f: tuple(int(n) for n in f[:-4].split("-")))
    return [read_xpm(os.path.join(folder, f)) for f in files]


def main():
    out, scale, backdrop = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    strips = [frames_of(f) for f in sys.argv[4:]]
    gap = 3
    width = max(sum(w + gap for w, _, _ in s) + gap for s in strips)
    height = sum(max(h for _, h, _ in s) + gap for s in strips) + gap
    bg = PALETTE[backdrop]
    img = [[bg] * width for _ in range(height)]
    y0 = gap
    for s in strips:
        x0 = gap
        for w, h, px in s:
            for y in range(h):
                for x in range(w):
                    if px[y][x] is not None:
                        img[y0 + y][x0 + x] = PALETTE[px[y][x]]
            x0 += w + gap
        y0 += max(h for _, h, _ in s) + gap
    with open(out, "wb") as f:
        f.write(b"P6 %d %d 255\n" % (width * scale, height * scale))
        for row in img:
            line = b"".join(bytes.fromhex(c[1:]) * scale for c in row)
            f.write(line * scale)


if __name__ == "__main__":
    main()
