"""Lays the XPM frames of sprite folders out on one picture, each folder a strip of its frames
in file order, scaled up, on a plain backdrop; writes a PPM (ImageMagick turns it into PNG),

a new line of strips whenever one would pass MAX_WIDTH pixels.

Usage: xpm_sheet.py OUT.ppm SCALE BACKDROP_INDEX MAX_WIDTH FOLDER... """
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


def layout(strips, max_width, gap):
    """Places the strips left to right, a new line when one would pass `max_width`; returns
    the top-left corner of each frame and the size of the whole."""
    places, x, y, line_h, width = [], gap, gap, 0, 0
    for s in strips:
        strip_w = sum(w + gap for w, _, _ in s)
        if x > gap and x + strip_w > max_width:
            x, y, line_h = gap, y + line_h + gap * 2, 0
        corners = []
        for w, h, _ in s:
            corners.append((x, y))
            x += w + gap
        x += gap * 2
        line_h = max(line_h, max(h for _, h, _ in s))
        width = max(width, x)
        places.append(corners)
    return places, width, y + line_h + gap


def main():
    out, scale, backdrop, max_width = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])
    strips = [frames_of(f) for f in sys.argv[5:]]
    gap = 3
    places, width, height = layout(strips, max_width, gap)
    bg = PALETTE[backdrop]
    img = [[bg] * width for _ in range(height)]
    for s, corners in zip(strips, places):
        for (w, h, px), (x0, y0) in zip(s, corners):
            for y in range(h):
                for x in range(w):
                    if px[y][x] is not None:
                        img[y0 + y][x0 + x] = PALETTE[px[y][x]]
    with open(out, "wb") as f:
        f.write(b"P6 %d %d 255\n" % (width * scale, height * scale))
        for row in img:
            line = b"".join(bytes.fromhex(c[1:]) * scale for c in row)
            f.write(line * scale)


if __name__ == "__main__":
    main()
