"""Pixel canvases in the 16 EGA colours, drawn from text art, written as XPM sprite frames."""

PALETTE = [
    "#000000", "#0000AA", "#00AA00", "#00AAAA", "#AA0000", "#AA00AA", "#AA5500", "#AAAAAA",
    "#555555", "#5555FF", "#55FF55", "#55FFFF", "#FF5555", "#FF55FF", "#FFFF55", "#FFFFFF",
]

BLACK, BLUE, GREEN, CYAN, RED, MAGENTA, BROWN, LGREY = range(8)
DGREY, LBLUE, LGREEN, LCYAN, LRED, LMAGENTA, YELLOW, WHITE = range(8, 16)

CLEAR = None  # transparent (colour 0 in the game)

# In text art '.' and ' ' are clear, the hex digits 0-9 A-F are palette colours, and lower-case
# letters are roles that a figure's colour scheme turns into colours.
HEX = "0123456789ABCDEF"


class Canvas:
    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.px = [[CLEAR] * width for _ in range(height)]

    def copy(self):
        c = Canvas(self.width, self.height)
        c.px = [row[:] for row in self.px]
        return c

    def put(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.px[y][x] = colour

    def get(self, x, y):
        if 0 <= x < self.width and 0 <= y < self.height:
            return self.px[y][x]
        return CLEAR

    def rect(self, x1, y1, x2, y2, colour):
        for y in range(y1, y2 + 1):
            for x in range(x1, x2 + 1):
                self.put(x, y, colour)

    def hline(self, x1, x2, y, colour):
        self.rect(min(x1, x2), y, max(x1, x2), y, colour)

    def vline(self, x, y1, y2, colour):
        self.rect(x, min(y1, y2), x, max(y1, y2), colour)

    def line(self, x0, y0, x1, y1, colour):
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
        err = dx + dy
        while True:
            self.put(x0, y0, colour)
            if x0 == x1 and y0 == y1:
                break
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy

    def ellipse(self, cx, cy, rx, ry, colour, outline=None):
        """A filled ellipse; with `outline`, its rim one pixel wide in that colour."""
        inside = lambda x, y: ((x - cx) / (rx + 0.5)) ** 2 + ((y - cy) / (ry + 0.5)) ** 2 <= 1.0
        for y in range(cy - ry, cy + ry + 1):
            for x in range(cx - rx, cx + rx + 1):
                if not inside(x, y):
                    continue
                rim = not all(inside(x + a, y + b) for a, b in ((1, 0), (-1, 0), (0, 1), (0, -1)))
                self.put(x, y, outline if (outline is not None and rim) else colour)

    def art(self, x0, y0, text, scheme=None):
        """Paints text art (a list of rows) with its top-left at x0, y0; clear cells leave the
        canvas as it is."""
        for dy, row in enumerate(text):
            for dx, ch in enumerate(row):
                colour = cell_colour(ch, scheme)
                if colour is not CLEAR:
                    self.put(x0 + dx, y0 + dy, colour)

    def paste(self, other, x0=0, y0=0):
        for y in range(other.height):
            for x in range(other.width):
                if other.px[y][x] is not CLEAR:
                    self.put(x0 + x, y0 + y, other.px[y][x])

    def mirrored(self):
        c = Canvas(self.width, self.height)
        c.px = [row[::-1] for row in self.px]
        return c

    def recoloured(self, mapping):
        c = self.copy()
        c.px = [[mapping.get(p, p) for p in row] for row in self.px]
        return c

    def box(self):
        xs = [x for y in range(self.height) for x in range(self.width) if self.px[y][x] is not CLEAR]
        ys = [y for y in range(self.height) for x in range(self.width) if self.px[y][x] is not CLEAR]
        return (min(xs), min(ys), max(xs), max(ys)) if xs else None

    def outline(self, colour=DGREY):
        """Rims the figure: every clear pixel next to a painted one (not diagonally) takes `colour`."""
        c = self.copy()
        for y in range(self.height):
            for x in range(self.width):
                if self.px[y][x] is CLEAR and any(
                        self.get(x + a, y + b) not in (CLEAR, colour)
                        for a, b in ((1, 0), (-1, 0), (0, 1), (0, -1))):
                    c.px[y][x] = colour
        return c


def cell_colour(ch, scheme):
    if ch in ". ":
        return CLEAR
    if ch in HEX:
        return HEX.index(ch)
    if scheme is None or ch not in scheme:
        raise KeyError("no colour for role %r" % ch)
    return scheme[ch]


def from_art(text, scheme=None, width=None, height=None):
    w = width if width is not None else max(len(r) for r in text)
    h = height if height is not None else len(text)
    c = Canvas(w, h)
    c.art(0, 0, text, scheme)
    return c


XPM_KEYS = " 123456789abcdef"  # one character a colour; the blank is clear


def write_xpm(path, canvas, name):
    used = sorted({p for row in canvas.px for p in row if p not in (CLEAR, BLACK)})
    lines = ["/* XPM */", "static char *%s[] = {" % name]
    rows = ['"%d %d %d 1",' % (canvas.width, canvas.height, len(used) + 1), '"  c None",']
    rows += ['"%s c %s",' % (XPM_KEYS[i], PALETTE[i]) for i in used]
    for row in canvas.px:
        rows.append('"%s",' % "".join(" " if p in (CLEAR, BLACK) else XPM_KEYS[p] for p in row))
    rows[-1] = rows[-1].rstrip(",")
    lines += rows + ["};", ""]
    with open(path, "w") as f:
        f.write("\n".join(lines))
