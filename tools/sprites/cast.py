"""The people of the game: the hero and his looks, the butler, Igor, the professor, the mummy,
the guard and the old man, as text art heads and torsos on the walking skeleton."""

from canvas import (BLUE, BROWN, CYAN, DGREY, GREEN, LBLUE, LCYAN, LGREEN, LGREY, LRED,
                    MAGENTA, RED, WHITE, YELLOW)
from people import Person

# Heads: rows 0-9, the neck on row 9; 'right' faces right (the left frames are mirrored).
HERO_HEADS = {
    "right": [
        "......hhhh......",
        ".....hhhhhhh....",
        "....hhhhhhhhh...",
        "....hhhhhhhhhh..",
        "....hhhhssssh...",
        "....hhhtsssess..",
        "....hhhtssssss..",
        ".....hhsssss....",
        ".....hhtssst....",
        "......ttss......",
    ],
    "front": [
        "......hhhh......",
        ".....hhhhhh.....",
        "....hhhhhhhh....",
        "....hhhhhhhh....",
        "....hssssssh....",
        "...tsessssest...",
        "....ssssssss....",
        "....sssttsss....",
        ".....ssssss.....",
        "......tsst......",
    ],
    "back": [
        "......hhhh......",
        ".....hhhhhh.....",
        "....hhhhhhhh....",
        "....hhhhhhhh....",
        "....hhhhhhhh....",
        "...thhhhhhhht...",
        "....hhhhhhhh....",
        "....hhhhhhhh....",
        ".....jhhhhj.....",
        "......tsst......",
    ],
}

SIDE_TORSO = [
    "", "", "", "", "", "", "", "", "", "",
    "......wwww......",
    ".....cccccc.....",
    "....cccccccc....",
    "....dcccccccc...",
    "....dccccccc....",
    "....dccccccc....",
    "....dccccccc....",
    "....dccccccc....",
    "....dccccccc....",
    "....dccccccc....",
    "....dccccccc....",
    "....dccccccc....",
    "....bbbbbbbb....",
    "....pppppppp....",
    "....pppppppp....",
    ".....pppppp.....",
]

FRONT_TORSO = [
    "", "", "", "", "", "", "", "", "", "",
    "......wwww......",
    "...cccwwwwccc...",
    "..cccccwwccccc..",
    "..cccccccccccc..",
    "...cccccccccc...",
    "...cccccccccc...",
    "...cccccccccc...",
    "...cccccccccc...",
    "...cccccccccc...",
    "...cccccccccc...",
    "...cccccccccc...",
    "...cccccccccc...",
    "...bbbbbbbbbb...",
    "...pppppppppp...",
    "...pppppppppp...",
    "....pppppppp....",
]

BACK_TORSO = [
    "", "", "", "", "", "", "", "", "", "",
    "......ssss......",
    "...cccccccccc...",
    "..cccccccccccc..",
    "..cccccccccccc..",
    "...cccccccccc...",
    "...cccccccccc...",
    "...cccccccccc...",
    "...cccccccccc...",
    "...dccccccccd...",
    "...dccccccccd...",
    "...dccccccccd...",
    "...dccccccccd...",
    "...bbbbbbbbbb...",
    "...pppppppppp...",
    "...pppppppppp...",
    "....pppppppp....",
]

HERO_SCHEME = {
    "h": BROWN, "j": RED, "s": LRED, "t": BROWN, "e": DGREY,
    "c": RED, "d": DGREY, "l": LRED, "w": WHITE,
    "p": BLUE, "q": BLUE, "b": BROWN,
}

hero = Person(HERO_SCHEME, HERO_HEADS, SIDE_TORSO, FRONT_TORSO, BACK_TORSO)

CAST = {
    "hero": hero,
}


def with_hair(heads, spikes):
    """Heads whose top rows are replaced by `spikes` (hair standing on end)."""
    return {k: spikes[k] + v[len(spikes[k]):] for k, v in heads.items()}


# Hair standing on end after the machine's jolt.
WILD_HEADS = with_hair(HERO_HEADS, {
    "right": ["...h.h..h.h.....", "....hhhhhhh.h...", "..h.hhhhhhhh....",
              "...hhhhhhhhhhh..", ],
    "front": ["..h..h.hh.h..h..", "...hhhhhhhhhh...", "..hhhhhhhhhhhh..",
              "...hhhhhhhhhh...", ],
    "back": ["..h..h.hh.h..h..", "...hhhhhhhhhh...", "..hhhhhhhhhhhh..",
             "...hhhhhhhhhh...", ],
})
WILD_SCHEME = dict(HERO_SCHEME, h=WHITE, j=LGREY)
whero = Person(WILD_SCHEME, WILD_HEADS, SIDE_TORSO, FRONT_TORSO, BACK_TORSO)

# The space suit: a round helmet with its visor, white suit, grey boots.
SPACE_HEADS = {
    "right": [
        ".....hhhhhh.....",
        "....hhhhhhhh....",
        "...hhhheeeeeh...",
        "...hhheessseeh..",
        "...hhheesssee h.",
        "...hhheeessseh..",
        "...hhhheeeeeh...",
        "....hhhhhhhh....",
        ".....hhhhhh.....",
        "......jjjj......",
    ],
    "front": [
        ".....hhhhhh.....",
        "....hhhhhhhh....",
        "...hheeeeeehh...",
        "..hheeseesehhh..",
        "..hheessssehh...",
        "..hheeesseeehh..",
        "...hheeeeeehh...",
        "....hhhhhhhh....",
        ".....hhhhhh.....",
        "......jjjj......",
    ],
    "back": [
        ".....hhhhhh.....",
        "....hhhhhhhh....",
        "...hhhhhhhhhh...",
        "..hhhhhhhhhhhh..",
        "..hhhhhjhhhhhh..",
        "..hhhhhjhhhhhh..",
        "...hhhhhhhhhh...",
        "....hhhhhhhh....",
        ".....hhhhhh.....",
        "......jjjj......",
    ],
}
SPACE_SCHEME = {
    "h": WHITE, "j": LGREY, "s": LRED, "t": BROWN, "e": LCYAN,
    "c": WHITE, "d": LGREY, "l": WHITE, "w": LGREY,
    "p": WHITE, "q": LGREY, "b": DGREY,
}
SPACE_SIDE_TORSO = SIDE_TORSO[:11] + [
    "..jjcccccc......",
    "..jjccccccc.....",
    "..jjdcccccccc...",
    "..jjdcccccc.....",
    "..jjdccc9cc.....",
    "..jjdcccccc.....",
    "..jjdccc4cc.....",
    "...jdcccccc.....",
    "....dccccccc....",
    "....dccccccc....",
    "....dccccccc....",
    "....jjjjjjjj....",
] + SIDE_TORSO[23:]
SPACE_FRONT_TORSO = FRONT_TORSO[:11] + [
    "...cccccccccc...",
    "..cccccccccccc..",
    "..ccccc94ccccc..",
    "...ccccjjcccc...",
] + FRONT_TORSO[15:21] + ["...cccccccccc...", "...jjjjjjjjjj..."] + FRONT_TORSO[23:]
spachero = Person(SPACE_SCHEME, SPACE_HEADS, SPACE_SIDE_TORSO, SPACE_FRONT_TORSO,
                  [r.replace("s", "c") for r in BACK_TORSO], arm_width=3, leg_width=3)

# Fur all over, but the face.
FUZZY_SCHEME = {
    "h": BROWN, "j": YELLOW, "s": LRED, "t": BROWN, "e": DGREY,
    "c": BROWN, "d": RED, "l": YELLOW, "w": YELLOW,
    "p": BROWN, "q": RED, "b": RED,
}
FUZZY_HEADS = with_hair(HERO_HEADS, {
    "right": ["...h..hhhh.h....", "..hhhhhhhhhhh...", "..hhhhhhhhhhh...", ],
    "front": ["...h.hhhhhh.h...", "..hhhhhhhhhhhh..", "..hhhhhhhhhhhh..", ],
    "back": ["...h.hhhhhh.h...", "..hhhhhhhhhhhh..", "..hhhhhhhhhhhh..", ],
})
FUZZY_HEADS = {k: [r if i in (5, 6) or k == "back" else r.replace("t", "h") for i, r in enumerate(v)]
               for k, v in FUZZY_HEADS.items()}
fuzyhero = Person(FUZZY_SCHEME, FUZZY_HEADS,
                  [r.replace("w", "c").replace("b", "l") for r in SIDE_TORSO],
                  [r.replace("w", "l").replace("b", "c") for r in FRONT_TORSO],
                  [r.replace("s", "c").replace("b", "c") for r in BACK_TORSO], fuzz=True)

# The monkey mask over the hero's head: fur, big ears, a pale muzzle.
MONKEY_HEADS = {
    "right": [
        "......hhhh......",
        ".....hhhhhhh....",
        "....hhhhhhhhh...",
        "....hhhhhssss...",
        "..tthhhhsesess..",
        "..tthhhhsssssss.",
        "....hhhhsssssss.",
        ".....hhhsseeee..",
        ".....hhhhssss...",
        "......hhhh......",
    ],
    "front": [
        "......hhhh......",
        ".....hhhhhh.....",
        "....hhhhhhhh....",
        "..tthsshhsshtt..",
        "..tthseshsesht..",
        "..tthhsssssshtt.",
        "....sssssssss...",
        "....sseeeeess...",
        ".....ssssss.....",
        "......hhhh......",
    ],
    "back": [
        "......hhhh......",
        ".....hhhhhh.....",
        "....hhhhhhhh....",
        "..tthhhhhhhhtt..",
        "..tthhhhhhhhtt..",
        "..tthhhhhhhhtt..",
        "....hhhhhhhh....",
        "....hhhhhhhh....",
        ".....hhhhhh.....",
        "......tsst......",
    ],
}
MONKEY_SCHEME = dict(HERO_SCHEME, h=BROWN, s=YELLOW, t=RED, e=DGREY)
MONKEY_HEADS = {k: [r.replace("e", "E") for r in v] for k, v in MONKEY_HEADS.items()}
MONKEY_SCHEME["E"] = DGREY
MONKEY_SCHEME["s"] = LRED
MONKEY_SCHEME["t"] = RED
monkey = Person(MONKEY_SCHEME, MONKEY_HEADS, SIDE_TORSO, FRONT_TORSO, BACK_TORSO)

CAST.update({"whero": whero, "spachero": spachero, "fuzyhero": fuzyhero, "monkey": monkey})


def heads_from(right, front, back):
    return {"right": right, "front": front, "back": back}


# The butler: grey hair slicked back, a long pale face, black tail coat over a white shirt front.
BUTLER_HEADS = heads_from(
    ["......hhhh......", ".....hhhhhhh....", "....hhhhhhhhh...", "....hhhhssss....",
     "....hhhtsssess..", "....hhhtssssss..", ".....hhssssss...", ".....htssssst...",
     "......tsssss....", "......ttss......"],
    ["......hhhh......", ".....hhhhhh.....", "....hhhhhhhh....", "....hsssssshh...",
     "....ssessess....", "...tssssssssst..", "....ssssttsss...", ".....ssssss.....",
     ".....stssts.....", "......tsst......"],
    ["......hhhh......", ".....hhhhhh.....", "....hhhhhhhh....", "....hhhhhhhh....",
     "....hhhhhhhh....", "...thhhhhhhht...", "....hhhhhhhh....", ".....hhhhhh.....",
     ".....tsssst.....", "......tsst......"])
BUTLER_SIDE = SIDE_TORSO[:10] + [
    "......wwww......", ".....cccwww.....", "....cccccwwc....", "....dccccwwcc...",
    "....dcccccw4....", "....dccccwwc....", "....dcccccwc....", "....dcccccwc....",
    "....dccccccc....", "....dccccccc....", "....dccccccc....", "...ddccccccc....",
    "...ddccccccc....", "...ddpppppppp...", "...dppppppppp...", "....pppppp......"]
BUTLER_FRONT = FRONT_TORSO[:10] + [
    "......wwww......", "...cccw44wccc...", "..ccccwwwwcccc..", "..ccccwwwwcccc..",
    "...cccwwwwccc...", "...cccwwwwccc...", "...ccccwwcccc...", "...ccccwwcccc...",
    "...ccccwwcccc...", "...cccccccccc...", "...cccccccccc...", "...cccccccccc...",
    "...cccc..cccc...", "...pppppppppp...", "...pppppppppp...", "....pppppppp...."]
BUTLER_BACK = BACK_TORSO[:12] + ["..cccccccccccc.."] * 2 + ["...cccccccccc..."] * 7 + [
    "...cccccdcccc...", "...cccccdcccc...", "...ccccdddccc...", "...cccc..cccc..."]
BUTLER_SCHEME = {
    "h": LGREY, "j": DGREY, "s": WHITE, "t": LGREY, "e": DGREY,
    "c": DGREY, "d": BLUE, "l": LGREY, "w": WHITE,
    "p": DGREY, "q": BLUE, "b": BLUE,
}
butler = Person(BUTLER_SCHEME, BUTLER_HEADS, BUTLER_SIDE, BUTLER_FRONT, BUTLER_BACK)

# Igor: a hunchback in a patched brown smock, lank black hair, green-tinged skin.
IGOR_HEADS = heads_from(
    ["", "", "", ".....hhhhh......", "....hhhhhhhh....", "....hhhhhhtss...", "....hhhhhsesss..",
     ".....hhhtsssssss", ".....hhssssttt..", "......tssss....."],
    ["", "", "", "......hhhh......", ".....hhhhhh.....", "....hhhhhhhh....", "....hesssseh....",
     "...tssssssssst..", "....sstttsss....", ".....ssssss....."],
    ["", "", "", "......hhhh......", ".....hhhhhh.....", "....hhhhhhhh....", "....hhhhhhhh....",
     "...thhhhhhhht...", "....hhhhhhhh....", ".....hhhhhh....."])
IGOR_SIDE = SIDE_TORSO[:9] + [
    "....ccc.........", "...ccccccc......", "...ccccccccs....", "..dcccccccc.....",
    "..dccccccccc....", "..dccclccccc....", "...dcccccccc....", "...dccccccc.....",
    "...dccccccc.....", "...dccllccc.....", "...dccccccc.....", "....dccccccc....",
    "....bbbbbbbb....", "....pppppppp....", "....pppppppp....", ".....pppppp....."]
IGOR_FRONT = FRONT_TORSO[:10] + [
    "...cccccccccc...", "..cccccccccccc..", "..cccccccccccc..", "..cccccccccccc..",
    "...cccccccccc...", "...ccclcccccc...", "...cccccccccc...", "...cccccccccc...",
    "...cccccclccc...", "...cccccccccc...", "...cccccccccc...", "...cccccccccc...",
    "...bbbbbbbbbb...", "...pppppppppp...", "...pppppppppp...", "....pppppppp...."]
IGOR_BACK = IGOR_FRONT[:10] + ["...dddddddddd...", "..dcccccccccccd.", "..cccccccccccc.."] + IGOR_FRONT[13:]
IGOR_SCHEME = {
    "h": DGREY, "j": DGREY, "s": LRED, "t": BROWN, "e": YELLOW,
    "c": BROWN, "d": RED, "l": YELLOW, "w": BROWN,
    "p": DGREY, "q": DGREY, "b": BROWN,
}
igor = Person(IGOR_SCHEME, IGOR_HEADS, IGOR_SIDE, IGOR_FRONT, IGOR_BACK)

# The professor: a shock of white hair, round spectacles, a white laboratory coat to the knees.
PROF_HEADS = heads_from(
    ["...h.hhhh.h.....", "..hhhhhhhhhh....", "...hhhhhhhhhh...", "..hhhhhhssss....",
     "...hhhtsseee9...", "..hhhhtsseee.s..", "...hhhhssssss...", ".....hhssssst...",
     "......tssss.....", "......ttss......"],
    ["..h.hhhhhhh.h...", ".hhhhhhhhhhhhh..", "..hhhhhhhhhhh...", "..hhsssssssshh..",
     "..hheeessseeehh.", "...teeessseeet..", "....ssssssss....", "....sssttsss....",
     ".....ssssss.....", "......tsst......"],
    ["..h.hhhhhhh.h...", ".hhhhhhhhhhhhh..", "..hhhhhhhhhhh...", "..hhhhhhhhhhhh..",
     "..hhhhhhhhhhhh..", "...thhhhhhhht...", "....hhhhhhhh....", ".....hhhhhh.....",
     ".....tsssst.....", "......tsst......"])
PROF_SCHEME = {
    "h": WHITE, "j": LGREY, "s": LRED, "t": BROWN, "e": LCYAN,
    "c": WHITE, "d": LGREY, "l": WHITE, "w": LCYAN,
    "p": DGREY, "q": DGREY, "b": BROWN,
}
PROF_SIDE = [r.replace("b", "c") for r in SIDE_TORSO]
prof = Person(PROF_SCHEME, PROF_HEADS, PROF_SIDE, [r.replace("b", "c") for r in FRONT_TORSO],
              [r.replace("b", "c") for r in BACK_TORSO], coat_to=32)

# The mummy: grey bandages banded with white, red eyes in the wrappings, arms out in front.
MUMMY_HEADS = heads_from(
    ["......hhhh......", ".....hjhhhhh....", "....hhhhjhhhh...", "....jhhhhhhhh...",
     "....hhhhhhhe....", "....hhjhhhhhh...", ".....hhhhjhhh...", ".....hhhhhhh....",
     "......hhjhh.....", "......hhhh......"],
    ["......hhhh......", ".....hjhhhh.....", "....hhhhjhhh....", "....jhhhhhhh....",
     "....heehheeh....", "...hhhhjhhhhh...", "....hhhhhhjh....", "....hjhhhhhh....",
     ".....hhhjhh.....", "......hhhh......"],
    ["......hhhh......", ".....hjhhhh.....", "....hhhhjhhh....", "....jhhhhhhh....",
     "....hhhhhjhh....", "...hhhjhhhhhh...", "....hhhhhhjh....", "....hjhhhhhh....",
     ".....hhhjhh.....", "......hhhh......"])
MUMMY_SCHEME = {
    "h": LGREY, "j": WHITE, "s": WHITE, "t": LGREY, "e": LRED,
    "c": LGREY, "d": DGREY, "l": WHITE, "w": LGREY,
    "p": LGREY, "q": LGREY, "b": LGREY,
}


def banded(rows, every=3):
    """Bandage bands: every few rows the wrapping's colour turns to its light."""
    out = []
    for y, r in enumerate(rows):
        out.append(r.replace("c", "l").replace("p", "l") if y % every == 0 else r)
    return out


mummy = Person(MUMMY_SCHEME, MUMMY_HEADS,
               banded([r.replace("b", "c").replace("w", "c") for r in SIDE_TORSO]),
               banded([r.replace("b", "c").replace("w", "c") for r in FRONT_TORSO]),
               banded([r.replace("s", "c").replace("b", "c") for r in BACK_TORSO]), reach=True,
               bands=(LGREY, WHITE))

CAST.update({"butler": butler, "igor": igor, "prof": prof, "mummy": mummy})

# The guard of the dead end: an iron helmet, a red tabard, a spear.
GUARD_HEADS = with_hair(HERO_HEADS, {
    "right": ["......hhhh......", ".....hhhhhhh....", "....hhhhhhhhh...", "...jjjjjjjjjjj..",
              "....hhhhssss....", ],
    "front": ["......hhhh......", ".....hhhhhh.....", "....hhhhhhhh....", "...jjjjjjjjjj...",
              "....hhsssshh....", ],
    "back": ["......hhhh......", ".....hhhhhh.....", "....hhhhhhhh....", "...jjjjjjjjjj...",
             "....hhhhhhhh....", ],
})
GUARD_SCHEME = {
    "h": LGREY, "j": DGREY, "s": LRED, "t": BROWN, "e": DGREY,
    "c": RED, "d": DGREY, "l": YELLOW, "w": LGREY,
    "p": BROWN, "q": BROWN, "b": DGREY,
}
GUARD_FRONT = FRONT_TORSO[:10] + [
    "......wwww......", "...wwwccccwww...", "..wwccclllcccww.", "..ccccclllccccc.",
    "...cccccccccc...", "...cccccccccc...", "...cccccccccc...", "...cccccccccc...",
    "...cccccccccc...", "...cccccccccc...", "...cccccccccc...", "...cccccccccc...",
    "...bbbbbbbbbb...", "...cccccccccc...", "...pppppppppp...", "....pppppppp...."]
guard_person = Person(GUARD_SCHEME, GUARD_HEADS, SIDE_TORSO, GUARD_FRONT, BACK_TORSO)

# The old man of the lake: a hooded blue robe to the ground, a long white beard, a staff.
OLDMAN_HEADS = heads_from(None, [
    "......hhhh......", ".....hhhhhh.....", "....hhhhhhhh....", "....hhsssshh....",
    "...hhesssseh....", "...hhsssssshh...", "...hhwwsswwhh...", "...hhwwwwwwhh...",
    "....hwwwwwwh....", ".....wwwwww....."], None)
OLDMAN_SCHEME = {
    "h": BLUE, "j": LBLUE, "s": LRED, "t": BROWN, "e": DGREY,
    "c": BLUE, "d": LBLUE, "l": LBLUE, "w": WHITE,
    "p": BLUE, "q": BLUE, "b": DGREY,
}
OLDMAN_FRONT = FRONT_TORSO[:10] + [
    "......wwww......", "...ccwwwwwwcc...", "..cccwwwwwwccc..", "..ccccwwwwcccc..",
    "...ccccwwcccc...", "...ccccwwcccc...", "...cccccccccc...", "...cccccccccc...",
    "...cccccccccc...", "...cccccccccc...", "...cccccccccc...", "...cccccccccc...",
    "...cccccccccc...", "...cccccccccc...", "...cccccccccc...", "....cccccccc...."]
oldman_person = Person(OLDMAN_SCHEME, OLDMAN_HEADS, SIDE_TORSO, OLDMAN_FRONT, coat_to=39, robe=True)
