"""Walking people: a skeleton per pose (hips, knees, feet, shoulders, hands) fleshed out with
limbs, a torso and a head drawn as text art, in one colour scheme per person."""

from canvas import Canvas, CLEAR, DGREY, cell_colour

WIDTH, HEIGHT = 16, 42
SOLE = 40      # the row the shoes stand on
SHADOW = 41    # the row of the shadow under the feet: the baseline of every frame


def brush(c, x, y, width, colour, height=1):
    for dy in range(height):
        for dx in range(width):
            c.put(x + dx, y + dy, colour)


def limb(c, points, width, colour):
    """A limb along a polyline, `width` pixels across, each point its left edge."""
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(steps + 1):
            x = x0 + round((x1 - x0) * i / steps)
            y = y0 + round((y1 - y0) * i / steps)
            brush(c, x, y, width, colour)


def outlined_limb(c, points, width, colour):
    """A limb drawn over the body, with a dark edge on either side so that it stands out."""
    limb(c, [(x - 1, y) for x, y in points], width + 2, DGREY)
    limb(c, points, width, colour)


def shoe(c, x, facing, colour, lifted=False):
    """A shoe with its heel column at x, toes pointing `facing` (+1 right, -1 left, 0 front)."""
    row = SOLE - (2 if lifted else 0)
    if facing == 0:
        brush(c, x, row - 1, 3, colour, 2)
        return
    for dx in range(4):
        c.put(x + facing * dx, row, colour)
        if dx < 3:
            c.put(x + facing * dx, row - 1, colour)


def shadow(c, x1=0, x2=WIDTH - 1):
    """The shadow the figure casts on the floor, dithered at its ends."""
    for x in range(x1, x2 + 1):
        edge = min(x - x1, x2 - x)
        if edge >= 3 or edge % 2 == 0:
            if c.get(x, SHADOW) is CLEAR:
                c.put(x, SHADOW, DGREY)


class Person:
    """What a person is made of. `scheme` maps the roles of the text art to colours:
    h/j hair and its shade, s/t skin and its shade, e eye, c/d/l coat, its shade and its light,
    p/q trousers near and far, b shoes, w collar or trim."""

    def __init__(self, scheme, heads, side_torso, front_torso, back_torso=None,
                 arm_width=2, leg_width=3, coat_to=None, stoop=0, reach=False, fuzz=False, bands=None, robe=False):
        self.scheme = scheme
        self.heads = heads
        self.side_torso = side_torso
        self.front_torso = front_torso
        self.back_torso = back_torso or front_torso
        self.arm_width = arm_width
        self.leg_width = leg_width
        self.coat_to = coat_to   # a coat hanging over the legs down to this row
        self.stoop = stoop       # head pushed forward by this many columns
        self.reach = reach       # arms held out in front (the mummy)
        self.robe = robe         # a coat closed all the way down
        self.fuzz = fuzz         # tufts of fur all round the outline
        self.bands = bands       # (colour, band colour): wrapped in bands every third row

    def colour(self, role):
        return cell_colour(role, self.scheme)


# Side-view poses facing right: (near knee, near foot x, near lifted), (far ...), arm swing of
# the near arm (+ forward, - back). Hips are at HIP.
HIP_Y = 25
SIDE_POSES = [
    ((9, 32), 10, False, (5, 32), 3, False, -4),   # contact: near leg forward
    ((8, 32), 6, True, (6, 32), 6, False, -1),     # passing: near leg swinging through
    ((5, 32), 3, False, (9, 32), 10, False, 4),    # contact: far leg forward
    ((6, 32), 6, False, (8, 32), 6, True, 1),      # passing: far leg swinging through
]


def side_frame(person, pose):
    c = Canvas(WIDTH, HEIGHT)
    near_knee, near_x, near_up, far_knee, far_x, far_up, swing = pose
    s = person.colour
    lw = person.leg_width
    hip_x = 6
    # far leg and far arm first, in shade
    far_foot_y = SOLE - 2 - (2 if far_up else 0)
    limb(c, [(hip_x, HIP_Y), far_knee, (far_x, far_foot_y)], lw, s("q"))
    shoe(c, far_x, 1, s("b"), far_up)
    if person.reach:
        limb(c, [(8, 13), (13, 15)], 2, s("d"))
    else:
        limb(c, [(7, 12), (7 - swing // 3, 18), (7 - swing, 23)], person.arm_width, s("d"))
        c.put(7 - swing, 24, s("t"))
    # near leg
    near_foot_y = SOLE - 2 - (2 if near_up else 0)
    outlined_limb(c, [(hip_x, HIP_Y), near_knee, (near_x, near_foot_y)], lw, s("p"))
    shoe(c, near_x, 1, s("b"), near_up)
    # torso and head
    c.art(0, 0, person.side_torso, person.scheme)
    if person.coat_to:
        coat(c, person, 5, 10)
    c.art(person.stoop, 0, person.heads["right"], person.scheme)
    # near arm over the torso
    if person.reach:
        outlined_limb(c, [(7, 12), (13, 14)], 2, s("c"))
        c.put(14, 14, s("s")), c.put(14, 15, s("s"))
    else:
        outlined_limb(c, [(7, 12), (7 + swing // 3, 18), (7 + swing, 23)], person.arm_width, s("c"))
        c.put(7 + swing, 24, s("s"))
        c.put(7 + swing + 1, 24, s("s"))
    return finish(c, person)


def coat(c, person, x1, x2):
    """Coat tails over the upper legs, flaring a little towards the hem."""
    for y in range(HIP_Y - 2, person.coat_to + 1):
        flare = (y - HIP_Y) // 4
        for x in range(x1 - max(flare, 0), x2 + 1 + max(flare, 0)):
            c.put(x, y, person.colour("d") if x == x1 - max(flare, 0) else person.colour("c"))


FRONT_POSES = [
    (False, True),   # left foot planted, right foot lifted
    (True, False),
]


def front_frame(person, pose, back=False):
    c = Canvas(WIDTH, HEIGHT)
    s = person.colour
    left_up, right_up = pose
    # legs: left leg at columns 4-6, right at 9-11
    for x, up in ((4, left_up), (9, right_up)):
        bottom = SOLE - 2 - (1 if up else 0)
        limb(c, [(x + (1 if x == 4 else -1) * 0, HIP_Y), (x, bottom)], 3, s("p"))
        shoe(c, x, 0, s("b"), False)
        if up:
            for dx in range(3):
                c.put(x + dx, SOLE, CLEAR)
                c.put(x + dx, SOLE - 1, s("b"))
                c.put(x + dx, SOLE - 2, s("b"))
    # the crotch: a shaded seam between the legs
    c.rect(7, HIP_Y, 8, HIP_Y + 1, s("p"))
    torso = person.back_torso if back else person.front_torso
    c.art(0, 0, torso, person.scheme)
    if person.coat_to:
        for y in range(HIP_Y - 2, person.coat_to + 1):
            flare = max((y - HIP_Y) // 4, 0)
            for x in range(3 - flare, 13 + flare):
                edge = x in (3 - flare, 12 + flare)
                if back or person.robe or not (7 <= x <= 8 and y > HIP_Y):
                    c.put(x, y, s("d") if edge else s("c"))
    # arms hang at the sides, swinging a row with the stride
    for x, up in ((1, left_up), (13, right_up)):
        drop = 0 if up else 1
        if person.reach and not back:
            brush(c, x + (1 if x == 1 else -1), 13, 2, s("c"), 4)
            brush(c, x + (1 if x == 1 else -1), 17, 2, s("s"), 2)
            continue
        brush(c, x + (-1 if x == 1 else 1), 12, 1, DGREY, 10 + drop)
        brush(c, x + (2 if x == 1 else -1), 13, 1, DGREY, 9 + drop)
        brush(c, x, 12, 2, s("c"), 10 + drop)
        brush(c, x, 22 + drop, 2, s("s"), 2)
    c.art(0, 0, person.heads["back" if back else "front"], person.scheme)
    return finish(c, person)


def fuzzed(c, colour, light):
    """Tufts of fur: clear pixels beside the figure, one in three along its rim, take `colour`;
    a scatter of `light` hairs over the fur."""
    out = c.copy()
    for y in range(1, SOLE - 1):
        for x in range(1, WIDTH - 1):
            if c.get(x, y) is CLEAR and (x * 7 + y * 3) % 3 == 0 and any(
                    c.get(x + a, y) not in (CLEAR,) for a in (1, -1)):
                out.put(x, y, colour)
            elif c.get(x, y) == colour and (x * 3 + y * 5) % 7 == 0:
                out.put(x, y, light)
    return out


def finish(c, person):
    if person.fuzz:
        c = fuzzed(c, person.colour("c"), person.colour("l"))
    if person.bands:
        plain, band = person.bands
        for y in range(HIP_Y, SOLE):
            for x in range(WIDTH):
                if y % 3 == 0 and c.get(x, y) == plain:
                    c.put(x, y, band)
    out = c.outline()
    shadow(out)
    return out


def walking(person, right_frames=4, down_frames=2):
    """The frames of a four-way walker: right, left (mirrored), towards, away."""
    right = [side_frame(person, SIDE_POSES[i * 4 // right_frames]) for i in range(right_frames)]
    left = [f.mirrored() for f in right]
    down = [front_frame(person, FRONT_POSES[i]) for i in range(down_frames)]
    up = [front_frame(person, FRONT_POSES[i], back=True) for i in range(down_frames)]
    return [right, left, down, up]
