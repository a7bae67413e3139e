from lib import *

S = 600


def bg(d, col, col2=None):
    if col2:
        return rect(0, 0, S, S, fill=d.lin([(0, col), (1, col2)], 0, 0, 1, 1))
    return rect(0, 0, S, S, fill=col)


def grid(step, offset_rows=True, margin=1):
    out = []
    rows = int(S / step) + 2 * margin
    for r in range(-margin, rows):
        for c in range(-margin, int(S / step) + margin + 1):
            x = c * step + (step / 2 if offset_rows and r % 2 else 0)
            y = r * step
            out.append((x, y, r, c))
    return out


def polka():
    d = Doc(S, S)
    d.add(bg(d, '#7fd8cf', '#63c7c2'))
    dots = []
    for x, y, r, c in grid(100):
        dots.append(circle(x + 50, y + 25, 24, fill='#ffffff'))
        dots.append(ellipse(x + 42, y + 16, 8, 5, fill='#dff7f4'))
    d.add(group(dots))
    small = []
    for x, y, r, c in grid(100):
        small.append(circle(x, y + 25 + 50 * 0, 7, fill='#fff3b0', opacity=0.9))
    d.add(group(small, transform='translate(0 50)'))
    d.save('fabric0.svg')


def stripes():
    d = Doc(S, S)
    d.add(bg(d, '#fff6ec'))
    seq = [('#ffb38a', 44), ('#fff6ec', 14), ('#ffd98a', 16), ('#fff6ec', 14),
           ('#f58c8c', 30), ('#fff6ec', 14), ('#ffd98a', 16), ('#fff6ec', 14)]
    x = -20
    items = []
    while x < S + 20:
        for col, w in seq:
            if col != '#fff6ec':
                items.append(rect(x, -20, w, S + 40, fill=col))
            x += w
    d.add(group(items, transform='rotate(0)'))
    # thin white pin lines for texture
    pins = []
    x = -20
    while x < S + 20:
        for col, w in seq:
            if col == '#f58c8c':
                pins.append(rect(x + w / 2 - 1.5, 0, 3, S, fill='#ffffff', opacity=0.8))
            x += w
    d.add(group(pins))
    d.save('fabric1.svg')


def gingham():
    d = Doc(S, S)
    d.add(bg(d, '#ffffff'))
    col = '#6fa8e8'
    items = []
    for i in range(0, S, 60):
        items.append(rect(i, 0, 30, S, fill=col, opacity=0.5))
        items.append(rect(0, i, S, 30, fill=col, opacity=0.5))
    d.add(group(items))
    # fine weave lines inside the bands
    weave = []
    for i in range(0, S, 60):
        for k in (8, 15, 22):
            weave.append(rect(i + k, 0, 1.5, S, fill='#ffffff', opacity=0.35))
            weave.append(rect(0, i + k, S, 1.5, fill='#ffffff', opacity=0.35))
    d.add(group(weave))
    d.save('fabric2.svg')


def daisy(cx, cy, r, petal, centre, rot=0):
    items = []
    for i in range(8):
        a = rot + i * 45
        items.append(ellipse(0, -r * 0.62, r * 0.26, r * 0.46, fill=petal, stroke=shade(petal, 0.85), stroke_width=2,
                             transform='rotate(%s)' % n(a)))
    items.append(circle(0, 0, r * 0.3, fill=centre, stroke=shade(centre, 0.8), stroke_width=2))
    items.append(circle(-r * 0.08, -r * 0.1, r * 0.1, fill='#ffffff', opacity=0.6))
    return group(items, transform='translate(%s %s)' % (n(cx), n(cy)))


def blossom(cx, cy, r, petal, centre, rot=0):
    items = []
    for i in range(5):
        a = rot + i * 72
        items.append(circle(0, -r * 0.5, r * 0.42, fill=petal, stroke=shade(petal, 0.82), stroke_width=2,
                            transform='rotate(%s)' % n(a)))
    items.append(circle(0, 0, r * 0.28, fill=centre))
    for i in range(5):
        a = math.radians(rot + i * 72 + 36)
        items.append(circle(math.cos(a) * r * 0.14, math.sin(a) * r * 0.14, r * 0.05, fill=shade(centre, 0.7)))
    return group(items, transform='translate(%s %s)' % (n(cx), n(cy)))


def leaf(cx, cy, L, ang, col='#8fd19e'):
    p = 'M0 0 Q%s %s 0 %s Q%s %s 0 0Z' % (n(L * 0.45), n(-L * 0.5), n(-L), n(-L * 0.45), n(-L * 0.5))
    return group([path(p, fill=col, stroke=shade(col, 0.78), stroke_width=2),
                  path('M0 -4 L0 %s' % n(-L * 0.85), stroke=shade(col, 0.78), stroke_width=1.5, fill='none')],
                 transform='translate(%s %s) rotate(%s)' % (n(cx), n(cy), n(ang)))


def floral():
    d = Doc(S, S)
    d.add(bg(d, '#fff2bf', '#ffe9a8'))
    rnd = random.Random(3)
    items = []
    pts = []
    for x, y, r, c in grid(150):
        pts.append((x + 75 + rnd.uniform(-20, 20), y + 75 + rnd.uniform(-20, 20), r, c))
    for x, y, r, c in pts:
        for k in range(2):
            items.append(leaf(x + rnd.uniform(-10, 10), y + rnd.uniform(-10, 10), 46, rnd.uniform(0, 360)))
    for x, y, r, c in pts:
        if (r + c) % 2:
            items.append(blossom(x, y, 46, '#f7a1b5', '#ffd36b', rnd.uniform(0, 72)))
        else:
            items.append(daisy(x, y, 48, '#ffffff', '#ffc94d', rnd.uniform(0, 45)))
    for x, y, r, c in grid(150):
        items.append(circle(x + 2, y + 2, 6, fill='#9fd8f0'))
        items.append(circle(x + 12, y - 8, 4, fill='#9fd8f0'))
    d.add(''.join(items))
    d.save('fabric3.svg')


def stars():
    d = Doc(S, S)
    d.add(bg(d, '#7f86d9', '#6a70c6'))
    rnd = random.Random(4)
    items = []
    for x, y, r, c in grid(120):
        cx, cy = x + 60 + rnd.uniform(-8, 8), y + 60 + rnd.uniform(-8, 8)
        R = 34 if (r + c) % 3 else 24
        col = '#ffe066' if (r + c) % 2 else '#ffffff'
        items.append(polygon(star_pts(cx, cy, R, R * 0.45, rot=-90 + rnd.uniform(-15, 15)), fill=col,
                             stroke=col, stroke_width=7, stroke_linejoin='round'))
    for x, y, r, c in grid(60):
        items.append(circle(x + rnd.uniform(0, 60), y + rnd.uniform(0, 60), rnd.uniform(2, 4), fill='#ffffff', opacity=0.7))
    d.add(''.join(items))
    d.save('fabric4.svg')


def heart_shape(cx, cy, s, rot, fill, stroke=None, sw=0, op=1):
    pts = heart_poly(0, 0, s / 16.0, 64)
    return path(poly_d(pts), fill=fill, stroke=stroke, stroke_width=sw or None, opacity=op if op != 1 else None,
                stroke_linejoin='round', transform='translate(%s %s) rotate(%s)' % (n(cx), n(cy), n(rot)))


def hearts():
    d = Doc(S, S)
    d.add(bg(d, '#ffe1ea'))
    rnd = random.Random(5)
    items = []
    for x, y, r, c in grid(100):
        cx, cy = x + 50, y + 50
        big = (r + c) % 2 == 0
        col = '#ff6f91' if big else '#ffa5bd'
        items.append(heart_shape(cx, cy, 30 if big else 20, rnd.uniform(-20, 20), col, shade(col, 0.85), 3))
        if big:
            items.append(ellipse(cx - 12, cy - 10, 6, 4, fill='#ffffff', opacity=0.6,
                                 transform='rotate(-30 %s %s)' % (n(cx - 12), n(cy - 10))))
    for x, y, r, c in grid(100):
        items.append(circle(x, y + 50, 4, fill='#ffffff'))
    d.add(''.join(items))
    d.save('fabric5.svg')


def strawberry(cx, cy, s, rot, rnd=None):
    body = 'M0 -30 C26 -34 40 -14 30 10 C22 30 8 44 0 46 C-8 44 -22 30 -30 10 C-40 -14 -26 -34 0 -30Z'
    items = [path(body, fill='#ff5c6c', stroke='#d23f52', stroke_width=3)]
    items.append(path('M-18 -18 C-10 -26 4 -26 10 -22', fill='none', stroke='#ffffff', stroke_width=4,
                      stroke_opacity=0.5, stroke_linecap='round'))
    for sx, sy in [(-14, -8), (2, -12), (16, -6), (-20, 8), (-4, 4), (12, 8), (22, 12), (-10, 20), (6, 22), (0, 36), (-16, 30 - 6)]:
        items.append(ellipse(sx, sy, 2.2, 3.2, fill='#ffe98a'))
    leaves = []
    for a in (-70, -35, 0, 35, 70):
        leaves.append(ellipse(0, -12, 6, 14, fill='#6fcf7d', stroke='#4ca85d', stroke_width=2,
                              transform='translate(0 -28) rotate(%d) ' % a))
    items += leaves
    items.append(rect(-2.5, -50, 5, 14, 2, fill='#4ca85d'))
    return group(items, transform='translate(%s %s) rotate(%s) scale(%s)' % (n(cx), n(cy), n(rot), n(s)))


def strawberries():
    d = Doc(S, S)
    d.add(bg(d, '#fff8ef'))
    rnd = random.Random(6)
    items = []
    for x, y, r, c in grid(150):
        items.append(strawberry(x + 75 + rnd.uniform(-10, 10), y + 75 + rnd.uniform(-10, 10), 1.15, rnd.uniform(-25, 25)))
    for x, y, r, c in grid(150):
        items.append(blossom(x + 4, y + 4, 20, '#ffffff', '#ffd36b', rnd.uniform(0, 72)))
    for x, y, r, c in grid(75):
        items.append(circle(x + 37, y + 10, 3, fill='#ffb3c0'))
    d.add(''.join(items))
    d.save('fabric6.svg')


def rainbow():
    d = Doc(S, S)
    cols = ['#ff8a8a', '#ffb480', '#ffe27a', '#9be39a', '#86c8f5', '#b6a2f2']
    d.add(bg(d, cols[-1]))
    band = 34
    amp = 22
    per = 200
    items = []
    k = 0
    for base in range(-60, S + 80, band):
        col = cols[k % len(cols)]
        k += 1
        top = []
        for i in range(0, 61):
            x = -20 + i * (S + 40) / 60
            top.append((x, base + amp * math.sin(2 * math.pi * x / per)))
        pts = top + [(S + 20, S + 100), (-20, S + 100)]
        items.append(path(poly_d(pts), fill=col))
        # soft highlight along the top edge of every band
        items.append(path(poly_d(top, False), fill='none', stroke='#ffffff', stroke_width=3, stroke_opacity=0.55))
    d.add(''.join(items))
    rnd = random.Random(7)
    sp = []
    for x, y, r, c in grid(100):
        cx, cy = x + rnd.uniform(0, 100), y + rnd.uniform(0, 100)
        sp.append(polygon(star_pts(cx, cy, 9, 3, k=4), fill='#ffffff', opacity=0.85))
    d.add(''.join(sp))
    d.save('fabric7.svg')


def leopard():
    d = Doc(S, S)
    d.add(bg(d, '#f7cf94', '#efbd7b'))
    rnd = random.Random(8)
    items = []
    for x, y, r, c in grid(105):
        cx, cy = x + 52 + rnd.uniform(-14, 14), y + 52 + rnd.uniform(-14, 14)
        R = rnd.uniform(20, 28)
        items.append(path(smooth_d(blob_pts(cx, cy, R * 0.7, rnd, m=7, jit=0.25)), fill='#d9954f'))
        # broken dark ring of 3-4 arcs
        segs = rnd.choice([3, 4])
        a0 = rnd.uniform(0, 6.28)
        for s in range(segs):
            a1 = a0 + s * 2 * math.pi / segs
            a2 = a1 + 2 * math.pi / segs * 0.7
            arc = [(cx + math.cos(a1 + (a2 - a1) * t / 6) * R * rnd.uniform(0.95, 1.08),
                    cy + math.sin(a1 + (a2 - a1) * t / 6) * R * rnd.uniform(0.9, 1.05)) for t in range(7)]
            items.append(path(smooth_d(arc, False), fill='none', stroke='#5b3a22', stroke_width=rnd.uniform(8, 11),
                              stroke_linecap='round'))
    for x, y, r, c in grid(105):
        cx, cy = x + rnd.uniform(0, 105), y + rnd.uniform(0, 105)
        items.append(path(smooth_d(blob_pts(cx, cy, 6, rnd, m=6, jit=0.3)), fill='#5b3a22', opacity=0.9))
    d.add(''.join(items))
    d.save('fabric8.svg')


def cloud(cx, cy, s, col='#ffffff'):
    parts = [(-30, 6, 22), (-8, -10, 28), (20, -4, 24), (38, 10, 16), (0, 12, 22)]
    items = [ellipse(2, 26, 50, 8, fill='#5aa3d8', opacity=0.25)]
    items += [circle(x, y, r, fill='#d7ecfb') for x, y, r in [(px, py + 4, pr) for px, py, pr in parts]]
    items += [circle(x, y, r, fill=col) for x, y, r in parts]
    items.append(rect(-44, 4, 88, 22, 11, fill=col))
    items.append(ellipse(-12, -18, 10, 5, fill='#ffffff', opacity=0.9))
    return group(items, transform='translate(%s %s) scale(%s)' % (n(cx), n(cy), n(s)))


def clouds():
    d = Doc(S, S)
    d.add(bg(d, '#9fd5ff', '#86c4f5'))
    rnd = random.Random(9)
    items = []
    for x, y, r, c in grid(150):
        items.append(cloud(x + 75 + rnd.uniform(-12, 12), y + 70 + rnd.uniform(-8, 8), rnd.uniform(1.0, 1.3)))
    for x, y, r, c in grid(150):
        items.append(polygon(star_pts(x + 2, y + 6, 8, 3, k=4), fill='#fff6a8'))
        items.append(circle(x + 30, y + 30, 3, fill='#ffffff', opacity=0.8))
    d.add(''.join(items))
    d.save('fabric9.svg')


def lemon(cx, cy, s, rot, half=False):
    if half:
        items = [circle(0, 0, 30, fill='#ffe45c', stroke='#e8b923', stroke_width=3),
                 circle(0, 0, 24, fill='#fff7c2')]
        for i in range(8):
            items.append(path('M0 0 L%s %s A21 21 0 0 1 %s %sZ' % (
                n(21 * math.cos(math.radians(i * 45 + 4))), n(21 * math.sin(math.radians(i * 45 + 4))),
                n(21 * math.cos(math.radians(i * 45 + 41))), n(21 * math.sin(math.radians(i * 45 + 41)))),
                fill='#ffe45c'))
        items.append(circle(0, 0, 3, fill='#fff7c2'))
    else:
        body = 'M-40 0 C-40 -22 -20 -30 0 -30 C20 -30 40 -22 40 0 C40 22 20 30 0 30 C-20 30 -40 22 -40 0Z'
        items = [path(body, fill='#ffe45c', stroke='#e8b923', stroke_width=3),
                 ellipse(-46, 0, 8, 6, fill='#ffe45c', stroke='#e8b923', stroke_width=3),
                 ellipse(46, 0, 8, 6, fill='#ffe45c', stroke='#e8b923', stroke_width=3),
                 path(body, fill='#ffe45c'),
                 ellipse(-12, -14, 14, 6, fill='#ffffff', opacity=0.6)]
        items.insert(0, leaf(10, -26, 38, 60, '#79c98a'))
    return group(items, transform='translate(%s %s) rotate(%s) scale(%s)' % (n(cx), n(cy), n(rot), n(s)))


def lemons():
    d = Doc(S, S)
    d.add(bg(d, '#e6f4da'))
    rnd = random.Random(10)
    items = []
    for x, y, r, c in grid(150):
        half = (r + c) % 3 == 0
        items.append(lemon(x + 75 + rnd.uniform(-10, 10), y + 75 + rnd.uniform(-10, 10), 1.15, rnd.uniform(-30, 30), half))
    for x, y, r, c in grid(150):
        items.append(leaf(x, y, 30, rnd.uniform(0, 360), '#9ad4a2'))
        items.append(circle(x + 35, y + 35, 4, fill='#ffffff'))
    d.add(''.join(items))
    d.save('fabric10.svg')


def triangles():
    d = Doc(S, S)
    d.add(bg(d, '#fffaf0'))
    cols = ['#ff9aa2', '#ffd27f', '#9fe0c4', '#a9c8ff', '#cdb4ff', '#fff0a8', '#ffb7d5']
    rnd = random.Random(11)
    side = 100
    h = side * math.sqrt(3) / 2
    items = []
    rows = int(S / h) + 2
    for r in range(-1, rows):
        for c in range(-2, int(S / side) * 2 + 3):
            x0 = c * side / 2
            y0 = r * h
            up = (c + r) % 2 == 0
            if up:
                pts = [(x0, y0 + h), (x0 + side / 2, y0), (x0 + side, y0 + h)]
            else:
                pts = [(x0, y0), (x0 + side, y0), (x0 + side / 2, y0 + h)]
            col = cols[(r * 3 + c * 2 + (c * r) % 3) % len(cols)]
            items.append(polygon(pts, fill=col, stroke='#fffaf0', stroke_width=6, stroke_linejoin='round'))
            if rnd.random() < 0.35:
                cx = sum(p[0] for p in pts) / 3
                cy = sum(p[1] for p in pts) / 3
                items.append(circle(cx, cy, 7, fill='#ffffff', opacity=0.75))
    d.add(''.join(items))
    d.save('fabric11.svg')


def build():
    polka(); stripes(); gingham(); floral(); stars(); hearts()
    strawberries(); rainbow(); leopard(); clouds(); lemons(); triangles()


if __name__ == '__main__':
    build()
