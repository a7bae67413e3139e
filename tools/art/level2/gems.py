"""The diamonds the placement tool sets on the pouch: six faceted gems (round,
heart, square, drop, star, oval), 140x140, each with a sparkle."""
from base import *

S = 140
GEMS = [('round', '#7fd8ff'), ('heart', '#ff6f91'), ('square', '#7ed67a'), ('drop', '#b77bff'),
        ('star', '#ffd84d'), ('oval', '#ffa552')]


def outline_of(kind):
    c = S / 2
    if kind == 'round':
        return ellipse_poly(c, c, 56, 56, 12, -math.pi / 2)
    if kind == 'heart':
        return heart_poly(c, c - 4, 3.5, 36)
    if kind == 'square':
        return [(c - 40, c - 52), (c + 40, c - 52), (c + 52, c - 40), (c + 52, c + 40), (c + 40, c + 52),
                (c - 40, c + 52), (c - 52, c + 40), (c - 52, c - 40)]
    if kind == 'drop':
        pts = [(c, c - 60)]
        for i in range(1, 12):
            a = math.radians(-40 + 260 * i / 12)
            pts.append((c + 44 * math.cos(a), c + 14 + 44 * math.sin(a)))
        return pts
    if kind == 'star':
        return star_pts(c, c + 4, 62, 28, 5)
    return ellipse_poly(c, c, 42, 58, 12, -math.pi / 2)


def facets(d, pts, col):
    c = (sum(p[0] for p in pts) / len(pts), sum(p[1] for p in pts) / len(pts))
    inner = [(c[0] + (p[0] - c[0]) * 0.5, c[1] + (p[1] - c[1]) * 0.5) for p in pts]
    items = []
    m = len(pts)
    for i in range(m):
        a, b = pts[i], pts[(i + 1) % m]
        ia, ib = inner[i], inner[(i + 1) % m]
        light = 0.5 + 0.5 * math.cos(math.atan2((a[1] + b[1]) / 2 - c[1], (a[0] + b[0]) / 2 - c[0]) + 2.2)
        face = tint(col, 0.55 * light) if light > 0.5 else shade(col, 0.7 + 0.3 * light)
        items.append(polygon([a, b, ib, ia], fill=face, stroke=tint(col, 0.6), stroke_width=1.2,
                             stroke_linejoin='round'))
    table = d.lin([(0, tint(col, 0.75)), (1, tint(col, 0.2))], 0, 0, 1, 1)
    items.append(polygon(inner, fill=table, stroke=tint(col, 0.8), stroke_width=1.5, stroke_linejoin='round'))
    return items


def gem(kind, col):
    d = Doc(S, S)
    pts = outline_of(kind)
    shadow = [(x + 3, y + 6) for x, y in pts]
    items = [polygon(shadow, fill='#3a2150', opacity=0.22)]
    items += facets(d, pts, col)
    items.append(polygon(pts, fill='none', stroke=shade(col, 0.55), stroke_width=3.5, stroke_linejoin='round'))
    items.append(polygon(star_pts(S * 0.36, S * 0.32, 15, 3, 4, 45), fill='#ffffff'))
    items.append(circle(S * 0.62, S * 0.28, 4, fill='#ffffff', opacity=0.85))
    return d, items


def build():
    for k, (kind, col) in enumerate(GEMS):
        d, items = gem(kind, col)
        save(d, items, 'diamond%d.svg' % k)
