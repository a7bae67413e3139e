from lib import *

W, H = 520, 420
BEIGE_T, BEIGE_B = '#f7ecd8', '#e4cfac'
OUTLINE = '#a98a63'
STITCH = '#c8ad86'


def span_at(pts, y):
    xs = []
    m = len(pts)
    for i in range(m):
        x1, y1 = pts[i - 1]
        x2, y2 = pts[i]
        if (y1 > y) != (y2 > y):
            xs.append(x1 + (y - y1) * (x2 - x1) / (y2 - y1))
    return min(xs), max(xs)


def soft_cusps(pts, cusps, iters=40):
    """Round off the sharp points of a polygon by local smoothing."""
    pts = list(pts)
    m = len(pts)
    for _ in range(iters):
        new = list(pts)
        for i in range(m):
            x, y = pts[i]
            w = 0
            for cx, cy, rad in cusps:
                w = max(w, 1 - math.hypot(x - cx, y - cy) / rad)
            if w > 0:
                ax = (pts[i - 1][0] + pts[(i + 1) % m][0]) / 2
                ay = (pts[i - 1][1] + pts[(i + 1) % m][1]) / 2
                new[i] = (x + (ax - x) * w * 0.9, y + (ay - y) * w * 0.9)
        pts = new
    return pts


def shapes():
    s0 = rounded_poly([(52, 64), (468, 64), (492, 394), (28, 394)], [50, 50, 62, 62], 14)
    s1 = soft_cusps(heart_poly(260, 178, 13.0, 260), [(260, 178 + 17 * 13.0, 60), (260, 178 - 5 * 13.0, 30)])
    s2 = ellipse_poly(260, 252, 202, 158, 160)
    s3 = rounded_poly([(128, 34), (392, 34), (404, 404), (116, 404)], [44, 44, 52, 52], 14)
    return [s0, s1, s2, s3]


def curve_pts(p0, c, p1, m=60):
    out = []
    for i in range(m + 1):
        t = i / m
        out.append(((1 - t) ** 2 * p0[0] + 2 * (1 - t) * t * c[0] + t * t * p1[0],
                    (1 - t) ** 2 * p0[1] + 2 * (1 - t) * t * c[1] + t * t * p1[1]))
    return out


def zip_track(d, pts, tape='#d9c29d'):
    """Zip tape, teeth and a metallic look along an open polyline."""
    items = []
    dd = poly_d(pts, False)
    items.append(path(dd, fill='none', stroke=shade(tape, 0.8), stroke_width=30, stroke_linecap='round'))
    items.append(path(dd, fill='none', stroke=tape, stroke_width=24, stroke_linecap='round'))
    teeth = []
    samples = resample(pts, 7.5, closed=False)
    for k, (x, y, a) in enumerate(samples[1:-1]):
        side = 1 if k % 2 else -1
        nx, ny = -math.sin(a), math.cos(a)
        cx, cy = x + nx * 3.2 * side, y + ny * 3.2 * side
        tx, ty = math.cos(a) * 2.4, math.sin(a) * 2.4
        ex, ey = nx * 4.2, ny * 4.2
        teeth.append('M%s %sL%s %sL%s %sL%s %sZ' % (
            n(cx - tx - ex), n(cy - ty - ey), n(cx + tx - ex), n(cy + ty - ey),
            n(cx + tx + ex), n(cy + ty + ey), n(cx - tx + ex), n(cy - ty + ey)))
    items.append(path(''.join(teeth), fill='#c9ced8', stroke='#8a909c', stroke_width=1.2))
    items.append(path(dd, fill='none', stroke='#ffffff', stroke_width=1.5, stroke_opacity=0.35))
    return items


def zip_pull(d, x, y, ang, pull='#f59aa6', length=58):
    """Slider at (x,y) with a tab hanging in direction ang (degrees, 90 = down)."""
    metal = d.lin([(0, '#f4f6fa'), (0.5, '#c3c9d4'), (1, '#9aa2b0')], 0, 0, 1, 1)
    leather = d.lin([(0, tint(pull, 0.25)), (1, shade(pull, 0.9))], 0, 0, 1, 0)
    tab = group([
        rect(-13, -14, 26, 28, 8, fill=metal, stroke='#7e8695', stroke_width=3),
        rect(-5, 6, 10, 20, 4, fill=metal, stroke='#7e8695', stroke_width=2.5),
        path('M-14 24 L14 24 L18 %s Q0 %s -18 %s Z' % (n(length), n(length + 14), n(length)),
             fill=leather, stroke=shade(pull, 0.7), stroke_width=3.5, stroke_linejoin='round'),
        path('M-9 32 L9 32 L11 %s Q0 %s -11 %s Z' % (n(length - 6), n(length + 4), n(length - 6)),
             fill='none', stroke='#ffffff', stroke_width=2, stroke_opacity=0.7),
        circle(0, 40, 4, fill=shade(pull, 0.7)),
        ellipse(-5, -7, 5, 3, fill='#ffffff', opacity=0.8),
    ], transform='translate(%s %s) rotate(%s) scale(1.25)' % (n(x), n(y), n(ang - 90)))
    return [tab]


def body_layers(d, pts, with_fill=True):
    items = []
    dd = poly_d(pts)
    if with_fill:
        items.append(path(dd, fill=d.lin([(0, BEIGE_T), (1, BEIGE_B)], 0, 0, 0.25, 1)))
    # soft shading: darker towards the bottom, lighter upper-left
    items.append(path(dd, fill=d.lin([(0, '#ffffff', 0.0), (0.55, '#ffffff', 0.0), (1, '#6b4a2a', 0.16)], 0, 0, 0, 1)))
    return items


def highlight(d, pts):
    xs = [p[0] for p in pts]
    ys = [p[1] for p in pts]
    x0, x1, y0, y1 = min(xs), max(xs), min(ys), max(ys)
    w, h = x1 - x0, y1 - y0
    g = d.rad([(0, '#ffffff', 0.42), (1, '#ffffff', 0)])
    return [ellipse(x0 + w * 0.3, y0 + h * 0.34, w * 0.2, h * 0.16, fill=g)]


def outline(pts):
    return [dashes(offset_poly(pts, 15), 10, 8, stroke=STITCH, stroke_width=3.5),
            path(poly_d(pts), fill='none', stroke=OUTLINE, stroke_width=5, stroke_linejoin='round')]


def creases(d, segs):
    out = []
    for p0, c, p1 in segs:
        out.append(path('M%s %s Q%s %s %s %s' % (n(p0[0]), n(p0[1]), n(c[0]), n(c[1]), n(p1[0]), n(p1[1])),
                        fill='none', stroke='#a3845c', stroke_width=3, stroke_opacity=0.35, stroke_linecap='round'))
    return out


def trim(d, idx, pts, with_closure=True):
    """Everything drawn over the body: creases, stitches, outline, and, unless the
    closure is drawn on its own, the zip or clasp."""
    items = []
    if idx == 0:
        items += creases(d, [((60, 330), (90, 360), (120, 378)), ((460, 330), (430, 360), (400, 378))])
        items += outline(pts)
    elif idx == 1:
        items += outline(pts)
    elif idx == 2:
        items += creases(d, [((140, 360), (180, 385), (230, 392)), ((380, 360), (340, 385), (290, 392))])
        items += outline(pts)
    else:
        items += creases(d, [((140, 350), (150, 380), (175, 392)), ((380, 350), (370, 380), (345, 392))])
        items += outline(pts)
        # fabric loop tab on the left side
        tabg = d.lin([(0, '#f59aa6'), (1, '#e07c8b')], 0, 0, 1, 0)
        items.insert(0, path('M128 170 L92 176 Q80 196 92 216 L128 222 Z', fill=tabg, stroke='#c56676',
                             stroke_width=4, stroke_linejoin='round'))
    if with_closure:
        items += closure(d, idx, pts)
    return items


def closure(d, idx, pts):
    """The zip or the clasp."""
    if idx == 0:
        zp = curve_pts((78, 98), (260, 92), (442, 98))
        return zip_track(d, zp) + zip_pull(d, 120, 97, 95)
    if idx == 1:
        l, r = span_at(pts, 138)
        zp = curve_pts((l + 26, 138), (260, 172), (r - 26, 138))
        return zip_track(d, zp) + zip_pull(d, zp[14][0], zp[14][1], 100, pull='#8fd3c8')
    if idx == 2:
        return clasp(d)
    zp = curve_pts((152, 82), (260, 78), (368, 82))
    return zip_track(d, zp, tape='#d4bc96') + zip_pull(d, 340, 81, 80, pull='#a9b8f2', length=64)


def clasp(d):
    gold = d.lin([(0, '#fff2b8'), (0.45, '#f2c94c'), (1, '#c9932a')], 0, 0, 0, 1)
    ball = d.rad([(0, '#fffbe6'), (0.35, '#f7d774'), (1, '#c08a22')], 0.38, 0.32, 0.7)
    arc = []
    for i in range(0, 61):
        a = math.radians(196 + i * (148 / 60))
        arc.append((260 + 190 * math.cos(a), 252 + 146 * math.sin(a)))
    dd = poly_d(arc, False)
    items = [
        path(dd, fill='none', stroke='#a8771c', stroke_width=24, stroke_linecap='round'),
        path(dd, fill='none', stroke=gold, stroke_width=17, stroke_linecap='round'),
        path(dd, fill='none', stroke='#fff7d1', stroke_width=4, stroke_linecap='round', stroke_opacity=0.8,
             transform='translate(0 -3)'),
    ]
    for (x, y) in (arc[0], arc[-1]):
        items.append(circle(x, y, 11, fill=ball, stroke='#a8771c', stroke_width=3))
    items.append(circle(245, 88, 17, fill=ball, stroke='#a8771c', stroke_width=3.5))
    items.append(circle(275, 88, 17, fill=ball, stroke='#a8771c', stroke_width=3.5))
    items.append(ellipse(240, 82, 6, 4, fill='#ffffff', opacity=0.85))
    items.append(ellipse(270, 82, 6, 4, fill='#ffffff', opacity=0.85))
    return items


def dirt(idx, pts):
    d = Doc(W, H)
    rnd = random.Random(100 + idx)
    dd = poly_d(pts)
    d.add(path(dd, fill='#8d6a43', fill_opacity=0.26))
    xs = [p[0] for p in pts]
    ys = [p[1] for p in pts]
    cols = ['#6f4f2e', '#8b6840', '#7a5633', '#9c7a4f', '#5f4327']
    placed = 0
    tries = 0
    while placed < 34 and tries < 4000:
        tries += 1
        r = rnd.uniform(14, 46)
        x = rnd.uniform(min(xs), max(xs))
        y = rnd.uniform(min(ys), max(ys))
        if not inside(pts, x, y) or edge_dist(pts, x, y) < r * 1.25 + 6:
            continue
        bp = blob_pts(x, y, r, rnd, m=9, jit=0.35, sx=rnd.uniform(0.8, 1.4), sy=rnd.uniform(0.7, 1.1))
        col = rnd.choice(cols)
        op = round(rnd.uniform(0.35, 0.6), 2)
        g = d.rad([(0, col, op), (0.6, col, op * 0.7), (1, col, 0)], x, y, r * 1.25, user=True)
        d.add(path(smooth_d(bp), fill=g))
        placed += 1
    specks = []
    placed = tries = 0
    while placed < 90 and tries < 6000:
        tries += 1
        x = rnd.uniform(min(xs), max(xs))
        y = rnd.uniform(min(ys), max(ys))
        r = rnd.uniform(2, 6)
        if not inside(pts, x, y) or edge_dist(pts, x, y) < r + 8:
            continue
        specks.append(circle(x, y, r, fill=rnd.choice(cols), fill_opacity=round(rnd.uniform(0.35, 0.6), 2)))
        placed += 1
    d.add(''.join(specks))
    # a couple of smeared streaks
    for k in range(3):
        for _ in range(200):
            x = rnd.uniform(min(xs), max(xs))
            y = rnd.uniform(min(ys), max(ys))
            L = rnd.uniform(40, 90)
            a = rnd.uniform(-0.6, 0.6)
            x2, y2 = x + math.cos(a) * L, y + math.sin(a) * L
            ok = all(inside(pts, xx, yy) and edge_dist(pts, xx, yy) > 18 for xx, yy in ((x, y), (x2, y2), ((x + x2) / 2, (y + y2) / 2)))
            if ok:
                d.add(path('M%s %s Q%s %s %s %s' % (n(x), n(y), n((x + x2) / 2), n((y + y2) / 2 - 10), n(x2), n(y2)),
                           fill='none', stroke='#6f4f2e', stroke_width=rnd.uniform(7, 12), stroke_opacity=0.22,
                           stroke_linecap='round'))
                break
    d.save('dirt%d.svg' % idx)


def build():
    for idx, pts in enumerate(shapes()):
        d = Doc(W, H)
        for it in body_layers(d, pts):
            d.add(it)
        for it in highlight(d, pts):
            d.add(it)
        for it in trim(d, idx, pts):
            d.add(it)
        d.save('pouch%d.svg' % idx)

        t = Doc(W, H)
        for it in body_layers(t, pts, with_fill=False):
            t.add(it)
        for it in highlight(t, pts):
            t.add(it)
        for it in trim(t, idx, pts, with_closure=False):
            t.add(it)
        t.save('pouch%d_trim.svg' % idx)

        # The closure sits on the pouch's square fabric layer, under the drops the
        # work lays on the pouch, so it is drawn on a square with the pouch in its middle.
        z = Doc(W, W)
        z.add(group(closure(z, idx, pts), transform='translate(0 %d)' % ((W - H) // 2)))
        z.save('closure%d.svg' % idx)

        s = Doc(W, H)
        s.add(path(poly_d(pts), fill='#ffffff'))
        s.save('pouch%d_shape.svg' % idx)

        c = Doc(W, H)
        c.add(path(poly_d(pts), fill='#ffffff', stroke='#d5dae3', stroke_width=4, stroke_linejoin='round'))
        c.add(dashes(offset_poly(pts, 11), 14, 10, stroke='#6f7a8c', stroke_width=4.5))
        c.save('cut_piece%d.svg' % idx)

        dirt(idx, pts)


if __name__ == '__main__':
    build()
