"""Level 2's art shares Level 1's drawing kit (tools/art/level1/lib.py) and its
palette; only the folder the files go to differs."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.append(os.path.join(HERE, "..", "level1"))

import lib  # noqa: E402
from lib import *  # noqa: E402,F401,F403

lib.OUT = os.path.join(HERE, '..', '..', '..', 'content', 'art', 'level2')

INK = '#55336f'  # the outline colour the menus' text uses

# The eight paint colours, as the scene's colour buttons list them (the scene
# keeps the same values as floats).
PAINTS = ['#ff6f91', '#ffa552', '#ffd84d', '#7ed67a', '#52c7e8', '#7b8cff', '#b77bff', '#4a4a68']

# The six glitters: base colour and sparkle colour.
GLITTERS = [('#f2c94c', '#fffbe0'), ('#c9d2e0', '#ffffff'), ('#ff8fc0', '#fff0f7'),
            ('#7fd8ff', '#f0fcff'), ('#8fe3a8', '#f2fff5'), ('#b48cff', '#f8f0ff')]


def save(d, items, name):
    for it in items:
        d.add(it)
    d.save(name)
