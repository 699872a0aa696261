"""Writes the XPM frames of every sprite folder under assets/sprites from the drawings of this
folder. Usage: make_sprites.py [ASSETS_SPRITES_DIR] [noun...]"""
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
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "assets", "sprites")
    wanted = sys.argv[2:]
    for noun, sequences in all_sprites().items():
        if not wanted or noun in wanted:
            write_folder(root, noun, sequences)


if __name__ == "__main__":
    main()
