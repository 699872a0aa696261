"""Writes the XPM frames of sprite folders under assets/sprites from the drawings of this
folder: all of them, or the nouns named. Usage: make_sprites.py [--into DIR] [noun...]"""
import os
import sys

from canvas import write_xpm
import cast


def write_folder(root, noun, sequences):
    folder = os.path.join(root, noun)
    os.makedirs(folder, exist_ok=True)
    for old in os.listdir(folder):
        if old.endswith(".xpm"):
            os.remove(os.path.join(folder, old))
    for s, frames in enumerate(sequences):
        for f, canvas in enumerate(frames):
            write_xpm(os.path.join(folder, "%d-%d.xpm" % (s, f)), canvas, "%s_%d_%d" % (noun, s, f))


def all_sprites():
    from people import walking
    sprites = {}
    for noun, person in cast.CAST.items():
        sprites[noun] = walking(person)
    for noun in ("prof", "igor"):   # they only walk across the room
        sprites[noun] = sprites[noun][:2]
    import things
    for noun, draw in things.SPRITES.items():
        sprites[noun] = draw()
    return sprites


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    args = sys.argv[1:]
    root = os.path.join(here, "..", "..", "assets", "sprites")
    if args[:1] == ["--into"]:
        root, args = args[1], args[2:]
    wanted = args
    known = all_sprites()
    for noun in wanted:
        if noun not in known:
            sys.exit("make_sprites: no drawing of %r" % noun)
    for noun, sequences in known.items():
        if not wanted or noun in wanted:
            write_folder(root, noun, sequences)


if __name__ == "__main__":
    main()
