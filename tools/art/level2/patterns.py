"""The six patterns that lie on the pouch: motifs scattered over the whole
520x420 box of the pouch pictures on a see-through ground (the scene shows them
through the pouch's outline), and a round preview of each for its button."""
from base import *

W, H = 520, 420


def heart_d(cx, cy, s):
    return poly_d(heart_poly(cx, cy, s, 60))


def hearts(rnd, scale=1.0, keep=lambda x, y: True):
    items = []
    cols = ['#ff6f91', '#ff9fb8', '#ffffff']
    for row in range(6):
        for col in range(8):
            x = col * 70 + (35 if row % 2 else 0) + rnd.uniform(-6, 6)
            y = 30 + row * 72 + rnd.uniform(-6, 6)
            if not keep(x, y):
                continue
            c = cols[(row + col) % 3]
            items.append(path(heart_d(x * scale, y * scale, 1.5 * scale), fill=c, stroke=shade(c, 0.8),
                              stroke_width=1.5 * scale, transform='rotate(%s %s %s)' % (
                                  n(rnd.uniform(-20, 20)), n(x * scale), n(y * scale))))
    return items


def stars(rnd, scale=1.0, keep=lambda x, y: True):
    items = []
    cols = ['#ffd84d', '#ffffff', '#ffa552']
    for k in range(46):
        x, y = rnd.uniform(0, W), rnd.uniform(0, H)
        r = rnd.uniform(9, 20)
        if not keep(x, y):
            continue
        c = cols[k % 3]
        items.append(polygon(star_pts(x * scale, y * scale, r * scale, r * 0.45 * scale, 5, rnd.uniform(-90, -50)),
                             fill=c, stroke=shade(c, 0.75), stroke_width=1.5 * scale, stroke_linejoin='round'))
    return items


def flower(x, y, r, petal, centre='#ffd84d'):
    items = []
    for k in range(5):
        a = math.radians(72 * k - 90)
        items.append(circle(x + math.cos(a) * r * 0.62, y + math.sin(a) * r * 0.62, r * 0.48, fill=petal,
                            stroke=shade(petal, 0.8), stroke_width=1.5))
    items.append(circle(x, y, r * 0.36, fill=centre, stroke=shade(centre, 0.8), stroke_width=1.5))
    return items


def flowers(rnd, scale=1.0, keep=lambda x, y: True):
    items = []
    petals = ['#ffffff', '#ff9fb8', '#b77bff', '#7fd8ff']
    for row in range(5):
        for col in range(7):
            x = col * 80 + (40 if row % 2 else 0) + rnd.uniform(-10, 10)
            y = 40 + row * 88 + rnd.uniform(-10, 10)
            if not keep(x, y):
                continue
            items += flower(x * scale, y * scale, rnd.uniform(18, 26) * scale, petals[(row * 7 + col) % 4])
            leaf_x, leaf_y = (x + 26) * scale, (y + 20) * scale
            items.append(ellipse(leaf_x, leaf_y, 10 * scale, 5 * scale, fill='#7ed67a', stroke='#4f9d4c',
                                 stroke_width=1.2, transform='rotate(30 %s %s)' % (n(leaf_x), n(leaf_y))))
    return items


def rainbow(rnd, scale=1.0, keep=lambda x, y: True):
    items = []
    cols = ['#ff6f91', '#ffa552', '#ffd84d', '#7ed67a', '#52c7e8', '#b77bff']
    band = 26
    for k in range(-20, 34):
        x = k * band
        c = cols[k % len(cols)]
        items.append(path(poly_d([(x * scale, 0), ((x + band) * scale, 0), ((x + band - H * 0.6) * scale, H * scale),
                                  ((x - H * 0.6) * scale, H * scale)]), fill=c, fill_opacity=0.55))
    return items


def dots(rnd, scale=1.0, keep=lambda x, y: True):
    items = []
    cols = ['#52c7e8', '#ffffff', '#ff9fb8', '#ffd84d']
    for row in range(9):
        for col in range(12):
            x = col * 46 + (23 if row % 2 else 0)
            y = 14 + row * 48
            if not keep(x, y):
                continue
            c = cols[(row + col * 3) % 4]
            items.append(circle(x * scale, y * scale, 11 * scale, fill=c, stroke=shade(c, 0.82), stroke_width=1.2))
    return items


def butterfly(x, y, s, c):
    wing = [ellipse(x - 13 * s, y - 8 * s, 13 * s, 10 * s, fill=c, stroke=shade(c, 0.7), stroke_width=1.5),
            ellipse(x + 13 * s, y - 8 * s, 13 * s, 10 * s, fill=c, stroke=shade(c, 0.7), stroke_width=1.5),
            ellipse(x - 10 * s, y + 9 * s, 9 * s, 8 * s, fill=tint(c, 0.35), stroke=shade(c, 0.7), stroke_width=1.5),
            ellipse(x + 10 * s, y + 9 * s, 9 * s, 8 * s, fill=tint(c, 0.35), stroke=shade(c, 0.7), stroke_width=1.5),
            ellipse(x, y, 3 * s, 15 * s, fill=INK),
            circle(x - 13 * s, y - 9 * s, 3.5 * s, fill='#ffffff', fill_opacity=0.8),
            circle(x + 13 * s, y - 9 * s, 3.5 * s, fill='#ffffff', fill_opacity=0.8)]
    return wing


def butterflies(rnd, scale=1.0, keep=lambda x, y: True):
    items = []
    cols = ['#b77bff', '#52c7e8', '#ff6f91', '#ffa552']
    for row in range(5):
        for col in range(7):
            x = col * 80 + (40 if row % 2 else 0) + rnd.uniform(-8, 8)
            y = 36 + row * 90 + rnd.uniform(-8, 8)
            if not keep(x, y):
                continue
            items.append(group(butterfly(x * scale, y * scale, scale * rnd.uniform(0.9, 1.2), cols[(row + col) % 4]),
                               transform='rotate(%s %s %s)' % (n(rnd.uniform(-25, 25)), n(x * scale), n(y * scale))))
    return items


KINDS = [hearts, stars, flowers, rainbow, dots, butterflies]


def rainbow_icon():
    cols = ['#ff6f91', '#ffa552', '#ffd84d', '#7ed67a', '#52c7e8', '#b77bff']
    return [path('M%s 76 A%s %s 0 0 1 %s 76' % (n(55 - r), n(r), n(r), n(55 + r)), fill='none', stroke=c,
                 stroke_width=6.5, stroke_linecap='round') for r, c in zip(range(36, 0, -6), cols)]


def icon(k):
    d = Doc(110, 110)
    face = d.lin([(0, '#ffffff'), (1, '#f3ecfb')], 0, 0, 0, 1)
    items = [circle(55, 55, 46, fill=face, stroke='#d7c6ee', stroke_width=4)]
    if KINDS[k] is rainbow:
        items += rainbow_icon()
    else:
        # The motifs at a third of their size; only those well inside the round face.
        scale = 0.34
        ox, oy = 55 - W * scale / 2, 55 - H * scale / 2
        keep = lambda x, y: math.hypot(x * scale + ox - 55, y * scale + oy - 55) < 30
        items.append(group(KINDS[k](random.Random(30 + k), scale, keep),
                           transform='translate(%s %s)' % (n(ox), n(oy))))
    return d, items


def build():
    for k, kind in enumerate(KINDS):
        d = Doc(W, H)
        save(d, kind(random.Random(30 + k)), 'pattern%d.svg' % k)
        d, items = icon(k)
        save(d, items, 'pattern_icon%d.svg' % k)
