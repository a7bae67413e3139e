"""Glitter: six small tiles that the brush lays side by side on the pouch (they
wrap at their edges, so the pouch shows one even sparkle), a jar of each for the
buttons, and the fluffy glitter brush whose tip is the picture's middle."""
from base import *

TILE = 48


def tile(base_col, spark):
    d = Doc(TILE, TILE)
    rnd = random.Random(sum(map(ord, base_col)))
    items = [rect(0, 0, TILE, TILE, fill=base_col)]
    flakes = []
    for _ in range(26):
        x, y = rnd.uniform(0, TILE), rnd.uniform(0, TILE)
        r = rnd.uniform(1.2, 3.2)
        col = rnd.choice([shade(base_col, 0.7), tint(base_col, 0.5), spark, shade(base_col, 0.85)])
        for dx in (-TILE, 0, TILE):
            for dy in (-TILE, 0, TILE):
                if -4 < x + dx < TILE + 4 and -4 < y + dy < TILE + 4:
                    flakes.append(polygon([(x + dx - r, y + dy), (x + dx, y + dy - r), (x + dx + r, y + dy),
                                           (x + dx, y + dy + r)], fill=col))
    items.append(''.join(flakes))
    for _ in range(3):
        x, y = rnd.uniform(6, TILE - 6), rnd.uniform(6, TILE - 6)
        items.append(polygon(star_pts(x, y, 5, 1.4, 4, 45), fill='#ffffff'))
    return d, items


def jar(base_col, spark):
    d = Doc(110, 110)
    glass = d.lin([(0, '#ffffff', 0.75), (1, '#e8eef8', 0.6)], 0, 0, 1, 0)
    fill = d.lin([(0, tint(base_col, 0.3)), (1, shade(base_col, 0.8))], 0, 0, 0, 1)
    rnd = random.Random(sum(map(ord, spark)))
    items = [rect(24, 30, 62, 70, 16, fill=glass, stroke='#9a90ad', stroke_width=4),
             rect(28, 54, 54, 42, 12, fill=fill)]
    for _ in range(14):
        x, y = rnd.uniform(32, 78), rnd.uniform(58, 92)
        items.append(polygon(star_pts(x, y, 3.2, 1, 4, 45), fill=spark))
    items += [rect(20, 14, 70, 20, 7, fill=shade(base_col, 0.85), stroke=shade(base_col, 0.6), stroke_width=3.5),
              rect(32, 38, 8, 52, 4, fill='#ffffff', opacity=0.6),
              polygon(star_pts(84, 22, 12, 4, 4, 45), fill='#ffffff', stroke=shade(base_col, 0.6), stroke_width=2)]
    return d, items


def brush():
    d = Doc(240, 240)
    handle = d.lin([(0, '#c9b6ff'), (1, '#8e74e0')], 0, 0, 1, 0)
    ferrule = d.lin([(0, '#fff2b8'), (0.45, '#f2c94c'), (1, '#c9932a')], 0, 0, 1, 0)
    tuft = d.rad([(0, '#fffaf0'), (1, '#f3dfc4')], 0.4, 0.35, 0.7)
    rnd = random.Random(5)
    sparkles = [polygon(star_pts(rnd.uniform(-16, 16), rnd.uniform(-40, -6), 3, 1, 4, 45),
                        fill=rnd.choice([g[0] for g in GLITTERS])) for _ in range(12)]
    items = [group([
        rect(-11, -160, 22, 96, 11, fill=handle, stroke='#6a52b8', stroke_width=4),
        rect(-5, -152, 5, 76, 2.5, fill='#ffffff', opacity=0.5),
        rect(-15, -70, 30, 22, 5, fill=ferrule, stroke='#a8771c', stroke_width=3),
        path('M-17 -48 Q-30 -22 -8 -2 Q0 4 8 -2 Q30 -22 17 -48Z', fill=tuft, stroke='#c7a57a', stroke_width=3,
             stroke_linejoin='round'),
    ] + sparkles, transform='translate(120 120) rotate(35)')]
    return d, items


def build():
    for k, (base_col, spark) in enumerate(GLITTERS):
        d, items = tile(base_col, spark)
        save(d, items, 'glitter%d.svg' % k)
        d, items = jar(base_col, spark)
        save(d, items, 'glitter_jar%d.svg' % k)
    d, items = brush()
    save(d, items, 'glitter_brush.svg')
