"""The sprites that are not walking people: the guard and the old man built on the people, the
dead hero, the dog, doors, creatures of the walls, and the things one can take or use."""

from canvas import (BLUE, BROWN, CLEAR, CYAN, DGREY, GREEN, LBLUE, LCYAN, LGREEN, LGREY, LRED,
                    LMAGENTA, MAGENTA, RED, WHITE, YELLOW, Canvas, from_art)
import cast
from people import SOLE, front_frame, side_frame, SIDE_POSES, FRONT_POSES, shadow


def guard():
    person = cast.guard_person

    def spear(c, x):
        c.vline(x - 1, 4, SOLE, DGREY)
        c.vline(x + 1, 4, SOLE, DGREY)
        c.vline(x, 2, SOLE, BROWN)
        c.put(x, 0, WHITE)
        c.hline(x - 1, x + 1, 1, WHITE)
        c.hline(x - 1, x + 1, 2, LCYAN)
        c.put(x, 3, LCYAN)

    standing = Canvas(20, 42)
    spear(standing, 17)
    standing.paste(front_frame(person, (False, False)), 0, 0)
    standing.hline(15, 19, 5, DGREY)   # the crosspiece below the spearhead
    standing.hline(16, 18, 22, LRED)   # the hand round the shaft
    walking = []
    for pose in SIDE_POSES:
        c = Canvas(20, 42)
        c.paste(side_frame(person, pose).mirrored(), 4, 0)
        spear(c, 1)
        c.hline(0, 2, 5, DGREY)
        walking.append(c)
    return [[standing], walking]


def oldman():
    c = Canvas(16, 42)
    c.paste(front_frame(cast.oldman_person, (False, False)))
    c.vline(14, 6, SOLE, BROWN)       # his staff, in the right hand
    c.hline(13, 15, 5, BROWN)
    c.hline(13, 14, 22, LRED)
    return [[c.outline()]]


def hdlshero():
    """The hero's body left standing after the bats take his head."""
    c = front_frame(cast.hero, (False, False)).copy()
    for y in range(10):
        c.hline(0, 15, y, CLEAR)
    c.hline(6, 9, 10, RED)
    c.hline(5, 10, 11, RED)
    c.put(7, 12, RED)
    return [[c]]


HERODEAD = [
    "..hhhh..................................",
    ".hhhhhh.......s.........................",
    "hhhhsss.......ss........................",
    "hhhsesss...cccccccccccccpppppppppppp.bb.",
    "hhhsssss.ccccccccccccccppppppppppppppbbb",
    "hhhssstt.ccccccccccccccpppppppppppppp.bb",
    "hhhhsss...cccccccccccccppppppppppppp.bb.",
    ".hhhhh.......ccs.......................b",
    "..hhh............................bbbb...",
]


def herodead():
    c = Canvas(40, 42)
    top = 33
    c.art(0, top, HERODEAD, cast.HERO_SCHEME)
    for dx, dy in ((4, 3), (3, 2), (5, 2), (3, 4), (5, 4)):    # a cross for an eye
        c.put(dx, top + dy, DGREY)
    c.vline(8, top + 3, top + 6, WHITE)      # his collar
    c.vline(23, top + 3, top + 6, BROWN)     # his belt
    c = c.outline()
    shadow_row = 41
    for x in range(40):
        if c.get(x, shadow_row) is CLEAR:
            c.put(x, shadow_row, DGREY)
    return [[c]]


SPRITES = {
    "guard": guard,
    "oldman": oldman,
    "hdlshero": hdlshero,
    "herodead": herodead,
}


DOG_SCHEME = {"c": BROWN, "d": RED, "l": YELLOW, "e": YELLOW, "n": DGREY, "t": LRED, "w": WHITE,
              "k": DGREY}
DOG_BODY = [
    "...................kk...",
    "..c...............kccc..",
    "..cc.............kccccc.",
    "...cc............ccecccn",
    "....c...........cccccccc",
    "....cc.........cccccwtw.",
    ".....cccccccccccccccc...",
    "....ccccccccccccccccc...",
    "....cccccccccccccccc....",
    "....cccccccccccccccc....",
    "....cccccccccccccccc....",
    "....ccccllllllllccc.....",
    "....cccc.......cccc.....",
]
DOG_FRONT = [
    ".......kk......kk.......",
    "......kcck....kcck......",
    "......kcccccccccck......",
    ".......cccccccccc.......",
    ".......ceccccccec.......",
    ".......cccccccccc.......",
    "........ccnnnncc........",
    "........cctttccc........",
    ".........cwttwc.........",
    "......cccccccccccc......",
    ".....cccclllllllccc.....",
    ".....ccccllllllcccc.....",
    ".....ccccllllllcccc.....",
    ".....cccccllllccccc.....",
    "......cc........cc......",
    "......cc........cc......",
    "......cc........cc......",
    "......cc........cc......",
    "......cc........cc......",
    ".....kkk........kkk.....",
]
DOG_BACK = [
    "...........cc...........",
    "...........cc...........",
    "..........cc............",
    ".......kk.cc...kk.......",
    "......kcckcc..kcck......",
    "......kcccccccccck......",
    ".......cccccccccc.......",
    ".......cccccccccc.......",
    "........cccccccc........",
    "......cccccccccccc......",
    ".....cccccccccccccc.....",
    ".....cccccccccccccc.....",
    ".....cccccccccccccc.....",
    ".....ccccccddcccccc.....",
    "......cc........cc......",
    "......cc........cc......",
    "......cc........cc......",
    "......cc........cc......",
    ".....kkk........kkk.....",
]


def dog():
    from people import limb

    def ground_shadow(c):
        for x in range(24):
            if c.get(x, 20) is CLEAR and (min(x, 23 - x) >= 3 or x % 2 == 0 or x == 23):
                c.put(x, 20, DGREY)

    right = []
    for swing in (2, 0, -2):
        c = Canvas(24, 21)
        # far legs first, darker; near legs over them
        for hip, dx, colour in ((6, -swing, "d"), (15, swing, "d"), (4, swing, "c"), (17, -swing, "c")):
            limb(c, [(hip, 12), (hip + dx, 18)], 2, DOG_SCHEME[colour])
            c.hline(hip + dx, hip + dx + 2, 19, DGREY)
        c.art(0, 0, DOG_BODY, DOG_SCHEME)
        c = c.outline()
        ground_shadow(c)
        right.append(c)
    left = [f.mirrored() for f in right]
    views = []
    for art in (DOG_FRONT, DOG_BACK):
        c = Canvas(24, 21)
        c.art(0, 20 - len(art), art, DOG_SCHEME)
        c = c.outline()
        ground_shadow(c)
        views.append([c])
    return [right, left] + views


SPRITES["dog"] = dog


def swinging_door(face, widths, hinge_right=False, edge=RED):
    """The frames of a door swinging open away from the viewer: its face squeezed into each of
    `widths` (the first is the closed door), the free edge a little shorter as it turns away,
    the door's thickness showing as it goes."""
    full = face.width
    frames = []
    for k, w in enumerate(widths):
        c = Canvas(full, face.height)
        sag = 0 if k == 0 else min(k, 2)
        for x in range(w):
            src = x * full // w
            t = x / max(w - 1, 1)            # 0 at the hinge, 1 at the free edge
            cut = round(sag * t)
            for y in range(cut, face.height - cut):
                colour = face.get(src, y)
                if colour is not CLEAR:
                    c.put(x, y, colour)
        if k > 0:
            for y in range(sag, face.height - sag):
                c.put(w - 1, y, DGREY)
                if k >= 2 and w > 3:
                    c.put(w - 2, y, edge)
        frames.append(c.mirrored() if hinge_right else c)
    return frames


def plank_door(width=40, height=36):
    """The house's heavy doors: vertical planks, two iron straps, a ring."""
    c = Canvas(width, height)
    c.rect(0, 0, width - 1, height - 1, BROWN)
    for x in range(0, width, 6):
        c.vline(x + 5, 1, height - 2, RED)
    for y in (5, height - 8):
        c.rect(1, y, width - 2, y + 1, DGREY)
        for x in range(3, width - 2, 6):
            c.put(x, y, LGREY)
    c.rect(width - 8, height // 2 - 1, width - 6, height // 2 + 1, YELLOW)
    c.put(width - 7, height // 2, BROWN)
    c.put(width - 7, height // 2 + 2, YELLOW)
    c.rect(0, 0, width - 1, 0, DGREY)
    c.vline(0, 0, height - 1, DGREY)
    c.vline(width - 1, 0, height - 1, DGREY)
    c.hline(0, width - 1, height - 1, DGREY)
    return c


def panel_door(width, height, knob_left):
    """A wardrobe door: a frame round a sunken panel, a small brass knob."""
    c = Canvas(width, height)
    c.rect(0, 0, width - 1, height - 1, BROWN)
    c.rect(3, 4, width - 4, height // 2 - 2, RED)
    c.rect(4, 5, width - 4, height // 2 - 2, BROWN)
    c.rect(3, height // 2 + 2, width - 4, height - 5, RED)
    c.rect(4, height // 2 + 3, width - 4, height - 5, BROWN)
    c.hline(1, width - 2, 1, YELLOW)
    kx = 1 if knob_left else width - 3
    c.rect(kx, height // 2 - 1, kx + 1, height // 2 + 1, YELLOW)
    c.rect(0, 0, width - 1, 0, DGREY)
    c.vline(0, 0, height - 1, DGREY)
    c.vline(width - 1, 0, height - 1, DGREY)
    c.hline(0, width - 1, height - 1, DGREY)
    return c


def stone_door(width=24, height=52):
    """The slab that closes the mummy's tomb: dressed stone, carved marks, a bronze ring."""
    c = Canvas(width, height)
    c.rect(0, 0, width - 1, height - 1, LGREY)
    for y in range(0, height, 2):
        for x in range((y // 2) % 2, width, 4):
            c.put(x, y, DGREY if (x + y) % 8 == 0 else LGREY)
    for y in (12, 26, 40):
        c.hline(1, width - 2, y, DGREY)
    marks = [
        "..66..", ".6..6.", "..66..", "666666", "..66..", "..66..",
    ]
    c.art(width // 2 - 3, 4, [r for r in marks[:0]])
    c.art(width // 2 - 3, 16, marks)
    c.art(width // 2 - 3, 30, ["6....6", ".6..6.", "..66..", ".6..6.", "6....6"])
    c.ellipse(width - 6, 46, 2, 2, CLEAR, BROWN)
    c.vline(0, 0, height - 1, DGREY)
    c.vline(width - 1, 0, height - 1, DGREY)
    c.hline(0, width - 1, 0, DGREY)
    c.hline(0, width - 1, height - 1, DGREY)
    return c


SPRITES.update({
    "door": lambda: [swinging_door(plank_door(), [40, 26, 13, 5])],
    "wdoorl": lambda: [swinging_door(panel_door(24, 57, False), [24, 16, 8, 4])],
    "wdoorr": lambda: [swinging_door(panel_door(24, 57, False), [24, 16, 8, 4], hinge_right=True)],
    "mdoor": lambda: [swinging_door(stone_door(), [24, 16, 8, 4], edge=DGREY)],
})


def art_sprite(*frames, scheme=None, outline=False):
    """One sequence of frames given as text art."""
    out = []
    for f in frames:
        c = from_art(f, scheme)
        out.append(c.outline() if outline else c)
    return [out]


BAT_ART = [
    "88............88",
    "858....88....858",
    "8558..8CC8..8558",
    ".85558C88C85558.",
    ".85558888885558.",
    "..855858858558..",
    "...858.88.858...",
    "....8......8....",
]
EYES = ["8888..8888", "8ee88e8ee8", "8ee8.8ee88", ".88...88.."]
EYES = [".88....88.", "8ee8..8ee8", "8eE8..8Ee8", ".88....88."]
LIPS_OPEN = [
    "..88888888..",
    ".8CCCCCCCC8.",
    "8CC888888CC8",
    ".8CCCCCCCC8.",
    "..88888888..",
]
LIPS_SHUT = [
    "",
    "8CCCCCCCCCC8",
    "88C888888C88",
    ".8CCCCCCCC8.",
]
ARM_DOWN = [
    ".888.", "8666.", "8666.", "8666.", "8666.", "8666.", "8466.", "8666.", "8666.",
    "8666.", "8666.", "8666.", "8FF8.", "8CC8.", "8CCC8", ".888.",
]
ARM_UP = [
    ".888......", "86668.....", "86668.....", "866668....", ".866668...", "..866668..",
    "...86668..", "....86668.", "....866668", ".....8FF8.", ".....8CCC8", ".....8CCC8",
    ".....8CC8.", ".....8C88.", ".....8C8..", "......8...",
]
CANDLE = [
    ["..E...", "..EE..", ".ECE..", ".EFE..", "..E...", ".8F8..", ".FFF8.", ".FF78.",
     ".FFF8.", ".FF78.", ".FFF8.", ".FF78.", ".8888.", "..888."],
    ["...E..", "..EE..", "..ECE.", ".EFE..", "..E...", ".8F8..", ".FFF8.", ".FF78.",
     ".FFF8.", ".FF78.", ".FFF8.", ".FF78.", ".8888.", "..888."],
]
PUMPKIN = [
    "......22......",
    "..8886228888..",
    ".866666666668.",
    "86666666666668",
    "86EE6666EE6668",
    "866E66E66E6668",
    "86666EEE666668",
    "86E66666666E68",
    "866EEEEEEEE668",
    "8666E6E6E66668",
    ".866666666668.",
    "..8888888888..",
]
KEY = ["8888......", "8EE8888888", "8E.8EEEEE8", "8EE888E8E8", "8888..8.8."]
MASK = [
    "..88888888..",
    ".8666666668.",
    "86CC6666CC68",
    "8C8C8668C8C8",
    "8CCCC66CCCC8",
    ".8CCCCCCCC8.",
    ".8CC8888CC8.",
    "..8CCCCCC8..",
    "...866668...",
    "....8888....",
]
CHOP = [
    "...88888....",
    "..8CCCCC88..",
    ".8CC4CCCCC88",
    "8CC4CCCC8FF8",
    "8CCCC4CC8FF8",
    ".8CCCCC88888",
    "..88888.....",
]
GOLD = [
    ".....8888.....",
    "......EE......",
    "....866668....",
    "...86666668...",
    "..8666E66668..",
    ".86666666E668.",
    "86E66666666668",
    "8666666E666E68",
    ".866E6666666E8",
    "..8888888888..",
]
GOLD[0] = "....8EEEE8...."
GOLD[1] = ".....8EE8....."
BUNG = ["..888888..", ".8EEEEEE8.", "8E66EE66E8", "86E6666E68", "8666666668", ".88888888."]


def rope():
    tied = Canvas(16, 6)
    for x in range(16):
        y = 3 + (1 if 4 <= x <= 11 else 0) - (1 if x >= 14 else 0)
        tied.put(x, y, YELLOW if x % 3 else BROWN)
        tied.put(x, y + 1, BROWN)
    tied.rect(0, 1, 1, 5, BROWN)          # the knot round the boat's ring
    tied.put(0, 1, DGREY)
    cut = Canvas(16, 6)
    for x in range(16):
        if x <= 5 or x >= 11:
            drop = (x if x <= 5 else 15 - x) // 3
            y = min(5, 2 + (2 - drop) + (1 if x in (5, 11) else 0))
            cut.put(x, y - 1, YELLOW if x % 3 else BROWN)
            cut.put(x, y, BROWN)
    cut.rect(0, 1, 1, 5, BROWN)
    cut.put(0, 1, DGREY)
    cut.put(15, 3, BROWN)
    cut.put(5, 5, YELLOW), cut.put(11, 5, YELLOW)
    return [[tied], [cut]]


def boat():
    def hull():
        c = Canvas(40, 14)
        c.rect(2, 7, 37, 8, BROWN)
        c.hline(0, 39, 6, DGREY)
        c.hline(1, 38, 7, YELLOW)
        c.rect(3, 9, 36, 10, BROWN)
        c.hline(5, 34, 11, RED)
        c.hline(8, 31, 12, RED)
        c.hline(10, 29, 13, DGREY)
        for x in (2, 37):
            c.put(x, 9, DGREY)
        c.put(1, 8, DGREY), c.put(38, 8, DGREY)
        c.put(3, 10, DGREY), c.put(36, 10, DGREY)
        for x in (4, 5, 34, 35):
            c.put(x, 11, DGREY)
        for x in (6, 7, 32, 33):
            c.put(x, 12, DGREY)
        c.put(9, 13, DGREY), c.put(30, 13, DGREY)
        return c

    empty = hull()
    c = Canvas(40, 14)
    head = from_art([
        "..F.F.F..",
        ".FFFFFFF.",
        "FFFFFFCC.",
        ".FFFCCC8C",
        "..FCCCC..",
        "..CCCC...",
        ".444444..",
        "44444444.",
    ], None).outline()
    c.paste(head, 14, 0)
    c.paste(hull())
    # oars out over the sides
    c.line(11, 6, 2, 1, BROWN)
    c.line(26, 6, 35, 1, BROWN)
    return [[empty], [c]]


def arc():
    frames = []
    paths = [
        [(0, 11), (5, 6), (9, 14), (14, 3), (19, 13), (24, 7), (28, 19), (33, 9), (36, 13), (39, 10)],
        [(0, 9), (4, 15), (9, 5), (14, 19), (18, 8), (23, 14), (27, 3), (32, 16), (36, 7), (39, 12)],
    ]
    for k, path in enumerate(paths):
        c = Canvas(40, 20)
        for (x0, y0), (x1, y1) in zip(path, path[1:]):
            c.line(x0, y0 + 1, x1, y1 + 1 if y1 < 19 else y1, LMAGENTA)
        for (x0, y0), (x1, y1) in zip(path, path[1:]):
            c.line(x0, y0, x1, y1, WHITE if k == 0 else LCYAN)
        branch = [(14, 3), (17, 8), (15, 12)] if k == 0 else [(27, 3), (30, 9), (28, 12)]
        for (x0, y0), (x1, y1) in zip(branch, branch[1:]):
            c.line(x0, y0, x1, y1, LCYAN if k == 0 else WHITE)
        frames.append(c)
    return [frames]


def glass_door():
    """The machine's glass door: a steel frame round see-through glass (every other pixel a
    pale sheen), with streaks of reflection."""
    c = Canvas(32, 66)
    for y in range(66):
        for x in range(32):
            if (x + y) % 2 == 0:
                c.put(x, y, LCYAN if (x + y) % 4 == 0 else CYAN)
    for k in range(3):
        c.line(6 + k * 3, 20, 20 + k * 3, 6, WHITE)
    c.line(8, 50, 24, 34, WHITE)
    c.rect(0, 0, 31, 2, LGREY)
    c.rect(0, 63, 31, 65, LGREY)
    c.rect(0, 0, 2, 65, LGREY)
    c.rect(29, 0, 31, 65, LGREY)
    c.hline(0, 31, 0, WHITE)
    c.vline(0, 0, 65, WHITE)
    c.hline(0, 31, 65, DGREY)
    c.vline(31, 0, 65, DGREY)
    c.rect(26, 30, 27, 36, DGREY)          # the handle
    return [[c]]


def carpet():
    c = Canvas(60, 14)
    for y in range(1, 13):
        inset = (12 - y) // 3
        for x in range(2 + inset, 58 - inset):
            border = y in (1, 2, 11, 12) or x < 6 + inset or x > 53 - inset
            c.put(x, y, BROWN if border else RED)
    for x in range(0, 60, 2):
        c.put(x, 13, YELLOW)
    for x in range(4, 57, 2):
        c.put(x, 0, YELLOW)
    for cx, cy in ((18, 6), (30, 6), (42, 6)):
        c.art(cx - 3, cy - 2, ["...E...", "..E4E..", ".E444E.", "..E4E..", "...E..."])
    c.vline(0, 5, 13, YELLOW), c.vline(59, 5, 13, YELLOW)
    return [[c]]


def trap():
    """The trapdoor in the store room floor, lifting open on its back edge over a dark shaft with
    the top of a ladder."""
    frames = []
    for k in range(4):
        c = Canvas(36, 12)
        # the hole: its rim, its dark inside, a ladder going down
        c.rect(0, 0, 35, 11, DGREY)
        c.rect(2, 2, 33, 11, BLUE)
        for x in (12, 22):
            c.vline(x, 2, 11, BROWN)
        for y in (4, 7, 10):
            c.hline(12, 22, y, BROWN)
        lid = 12 - k * 4           # rows of the lid still lying in the hole's frame
        if lid > 0:
            top = 12 - lid
            c.rect(0, top, 35, 11, BROWN)
            for x in range(5, 36, 6):
                c.vline(x, top, 11, RED)
            c.hline(0, 35, top, YELLOW)
            c.rect(16, top + lid // 2, 19, top + lid // 2 + 1, DGREY)   # the ring
        else:
            c.rect(0, 0, 35, 1, BROWN)
            c.hline(0, 35, 0, YELLOW)
        c.hline(0, 35, 11, DGREY)
        c.vline(0, 0, 11, DGREY)
        c.vline(35, 0, 11, DGREY)
        frames.append(c)
    return [frames]


def sequence(*texts):
    """One sequence of text-art frames, all of the size of the largest."""
    w = max(len(r) for t in texts for r in t)
    h = max(len(t) for t in texts)
    return [[from_art(t, width=w, height=h) for t in texts]]


SPRITES.update({
    "bat": lambda: sequence(BAT_ART),
    "eyes": lambda: sequence([r.replace("E", "8").replace("e", "E") for r in EYES]),
    "redeyes": lambda: sequence([r.replace("E", "8").replace("e", "C") for r in EYES]),
    "lips": lambda: sequence(LIPS_OPEN, LIPS_SHUT),
    "arm": lambda: sequence(ARM_DOWN, ARM_UP),
    "candle": lambda: sequence(*CANDLE),
    "pumpkin": lambda: sequence(PUMPKIN),
    "key": lambda: sequence(KEY),
    "mask": lambda: sequence(MASK),
    "chop": lambda: sequence(CHOP),
    "gold": lambda: sequence(GOLD),
    "bung": lambda: sequence(BUNG),
    "rope": rope,
    "boat": boat,
    "arc": arc,
    "glasdoor": glass_door,
    "carpet": carpet,
    "trap": trap,
})
