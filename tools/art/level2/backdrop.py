"""The decorating studio behind Level 2: a lilac wall with a dotted wallpaper,
paint-splash bunting and a shelf of paint jars and glitter pots, over a pale
wooden table whose middle the pouch lies on."""
from base import *

W, H = 1920, 1080
TABLE_TOP = 300


def wallpaper(d):
    wall = d.lin([(0, '#efe2fb'), (1, '#f9e7ef')], 0, 0, 0, 1)
    items = [rect(0, 0, W, TABLE_TOP + 20, fill=wall)]
    dots = []
    for row in range(7):
        for col in range(26):
            x = col * 78 + (39 if row % 2 else 0)
            y = 22 + row * 46
            dots.append(circle(x, y, 5, fill='#ffffff', fill_opacity=0.55))
    items.append(''.join(dots))
    return items


def bunting(d):
    items = []
    pts = [(x, 40 + 30 * math.sin(x / W * math.pi)) for x in range(-20, W + 40, 20)]
    items.append(path(smooth_d(pts, False), fill='none', stroke='#b98fc9', stroke_width=4))
    cols = PAINTS[:7]
    for k, x in enumerate(range(60, W, 130)):
        y = 40 + 30 * math.sin(x / W * math.pi)
        c = cols[k % len(cols)]
        items.append(path('M%s %s L%s %s Q%s %s %s %s Q%s %s %s %sZ' % (
            n(x - 34), n(y), n(x + 34), n(y), n(x + 20), n(y + 46), n(x + 4), n(y + 70), n(x - 14), n(y + 50),
            n(x - 34), n(y)), fill=c, stroke=shade(c, 0.8), stroke_width=3, stroke_linejoin='round'))
        items.append(circle(x - 6, y + 22, 6, fill='#ffffff', fill_opacity=0.6))
    return items


def jar(d, x, y, col, w=70, h=86):
    glass = d.lin([(0, '#ffffff', 0.7), (1, '#e6eef8', 0.55)], 0, 0, 1, 0)
    paint = d.lin([(0, tint(col, 0.2)), (1, shade(col, 0.85))], 0, 0, 0, 1)
    return [
        rect(x - w / 2, y - h, w, h, 14, fill=glass, stroke='#b3a6c9', stroke_width=3),
        rect(x - w / 2 + 4, y - h * 0.62, w - 8, h * 0.62 - 4, 11, fill=paint),
        rect(x - w / 2 - 4, y - h - 16, w + 8, 20, 6, fill=shade(col, 0.9), stroke=shade(col, 0.7), stroke_width=3),
        rect(x - w / 2 + 8, y - h + 8, 8, h - 20, 4, fill='#ffffff', opacity=0.6),
    ]


def brush_cup(d, x, y):
    cup = d.lin([(0, '#ffd1dc'), (1, '#f59ab3')], 0, 0, 1, 0)
    items = []
    for k, (ang, col) in enumerate(((-16, '#ffd84d'), (-4, '#7ed67a'), (10, '#52c7e8'))):
        a = math.radians(ang - 90)
        x2, y2 = x + math.cos(a) * 120, y - 70 + math.sin(a) * 120
        items.append(line(x, y - 60, x2, y2, stroke='#c98f5a', stroke_width=9, stroke_linecap='round'))
        items.append(circle(x2, y2, 9, fill=col, stroke=shade(col, 0.75), stroke_width=3))
    items += [path('M%s %s L%s %s L%s %s L%s %sZ' % (n(x - 44), n(y - 96), n(x + 44), n(y - 96), n(x + 36), n(y),
                                                     n(x - 36), n(y)), fill=cup, stroke='#d16f8e', stroke_width=4,
                   stroke_linejoin='round'),
              rect(x - 30, y - 80, 10, 64, 5, fill='#ffffff', opacity=0.5)]
    return items


def shelf(d):
    wood = d.lin([(0, '#f3d7b0'), (1, '#d9b07f')], 0, 0, 0, 1)
    items = [rect(1290, 226, 560, 22, 6, fill=wood, stroke='#b88a58', stroke_width=3),
             rect(60, 226, 420, 22, 6, fill=wood, stroke='#b88a58', stroke_width=3)]
    for k, col in enumerate(PAINTS[:6]):
        items += jar(d, 1340 + k * 88, 226, col)
    items += brush_cup(d, 150, 226)
    for k, (base, spark) in enumerate(GLITTERS[:3]):
        x = 260 + k * 74
        items += jar(d, x, 226, base, 56, 64)
        for s in range(5):
            items.append(circle(x - 16 + s * 8, 226 - 24 - (s % 2) * 12, 3, fill=spark))
    return items


def table(d):
    top = d.lin([(0, '#fbe9d6'), (1, '#f0d2b3')], 0, 0, 0, 1)
    items = [rect(0, TABLE_TOP, W, H - TABLE_TOP, fill=top),
             rect(0, TABLE_TOP, W, 16, fill='#e4bf98'),
             rect(0, TABLE_TOP + 16, W, 6, fill='#ffffff', opacity=0.45)]
    rnd = random.Random(7)
    for k in range(9):
        y = TABLE_TOP + 90 + k * 86
        items.append(path('M0 %s Q%s %s %s %s T%s %s' % (n(y), n(W / 4), n(y + rnd.uniform(-14, 14)), n(W / 2), n(y),
                                                         n(W), n(y + rnd.uniform(-10, 10))),
                          fill='none', stroke='#d9b38c', stroke_width=2.5, stroke_opacity=0.45))
    glow = d.rad([(0, '#ffffff', 0.55), (1, '#ffffff', 0)])
    items.append(ellipse(W / 2, 640, 760, 330, fill=glow))
    return items


def splashes(d):
    """A few dried paint splashes and scattered sequins on the table's corners."""
    rnd = random.Random(21)
    items = []
    for (x, y, col) in ((150, 960, PAINTS[0]), (1780, 930, PAINTS[4]), (1700, 420, PAINTS[2]), (210, 430, PAINTS[3])):
        bp = blob_pts(x, y, 38, rnd, m=11, jit=0.3)
        items.append(path(smooth_d(bp), fill=col, fill_opacity=0.5))
        for _ in range(4):
            a = rnd.uniform(0, 6.28)
            r = rnd.uniform(50, 70)
            items.append(circle(x + math.cos(a) * r, y + math.sin(a) * r, rnd.uniform(5, 9), fill=col,
                                fill_opacity=0.5))
    for _ in range(40):
        x = rnd.choice([rnd.uniform(30, 380), rnd.uniform(1540, 1890)])
        y = rnd.uniform(TABLE_TOP + 40, H - 30)
        base, spark = rnd.choice(GLITTERS)
        items += star_sequin(x, y, rnd.uniform(5, 10), base)
    return items


def star_sequin(x, y, r, col):
    return [polygon(star_pts(x, y, r, r * 0.45, 4, 45), fill=col, stroke=shade(col, 0.75), stroke_width=1.5)]


def build():
    d = Doc(W, H)
    save(d, wallpaper(d) + bunting(d) + shelf(d) + table(d) + splashes(d), 'background.svg')
