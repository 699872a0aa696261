#!/usr/bin/env python3
"""Finds where the records of one numbering of the story went in another, for a new entry of
src/saves/story_numberings.cpp: aligns the two builds' records (as `story-numbering` prints
them: kind, delay, operands and texts, in number order) and prints the runs of records that
moved together as C++ initializers, with the records that have no counterpart.
    align.py OLD.txt NEW.txt
A record is matched where the two orders agree; then by identical content elsewhere (a record
moved to another script); then, where as many records stand in both orders, one of the same
kind changed in place. What is left over is gone: a saved game that has it pending is refused."""
import difflib
import sys


def Records(path):
    with open(path) as f:
        return [line.rstrip("\n").split("\t", 1)[1] for line in f if line.startswith("A\t")]


old, new = Records(sys.argv[1]), Records(sys.argv[2])
moved = {}
matcher = difflib.SequenceMatcher(None, old, new, autojunk=False)
for block in matcher.get_matching_blocks():
    for k in range(block.size):
        moved[block.a + k] = block.b + k
taken = set(moved.values())
for k, record in enumerate(old):
    if k in moved:
        continue
    for m, other in enumerate(new):
        if m not in taken and other == record:
            moved[k] = m
            taken.add(m)
            break

# A record changed in place: of the same kind, where as many records stand in both orders.
for tag, a1, a2, b1, b2 in matcher.get_opcodes():
    if tag == "replace" and a2 - a1 == b2 - b1:
        for k, m in zip(range(a1, a2), range(b1, b2)):
            if k not in moved and m not in taken and old[k].split()[0] == new[m].split()[0]:
                moved[k] = m
                taken.add(m)

runs = []
for k in sorted(moved):
    if runs and runs[-1][0] + runs[-1][2] == k and runs[-1][1] + runs[-1][2] == moved[k]:
        runs[-1][2] += 1
    else:
        runs.append([k, moved[k], 1])
print("constexpr Records_moved ... [] = {")
print("    " + ", ".join("{%d, %d, %d}" % tuple(r) for r in runs) + ",")
print("};")
print("// %d of %d records moved, %d new" % (len(moved), len(old), len(new) - len(moved)))
for k, record in enumerate(old):
    if k not in moved:
        print("// gone: %d  %s" % (k, record))
