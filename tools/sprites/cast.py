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
