from lib import *
from fabrics import strawberry, blossom

KW, KH = 180, 260


def face(cx, cy, s=1.0, eye='#4a3040', blush='#ff9bb0', sleepy=False):
    items = []
    for sx in (-1, 1):
        ex = cx + sx * 16 * s
        if sleepy:
            items.append(path('M%s %s Q%s %s %s %s' % (n(ex - 6 * s), n(cy), n(ex), n(cy + 6 * s), n(ex + 6 * s), n(cy)),
                              fill='none', stroke=eye, stroke_width=3.5 * s, stroke_linecap='round'))
        else:
            items.append(ellipse(ex, cy, 5.5 * s, 6.5 * s, fill=eye))
            items.append(circle(ex - 1.8 * s, cy - 2.4 * s, 2 * s, fill='#ffffff'))
        items.append(ellipse(cx + sx * 27 * s, cy + 10 * s, 7 * s, 4.5 * s, fill=blush, opacity=0.75))
    items.append(path('M%s %s Q%s %s %s %s' % (n(cx - 6 * s), n(cy + 8 * s), n(cx), n(cy + 14 * s), n(cx + 6 * s), n(cy + 8 * s)),
                      fill='none', stroke=eye, stroke_width=3 * s, stroke_linecap='round'))
    return items


def ring(d):
    silver = d.lin([(0, '#ffffff'), (0.4, '#d3d8e2'), (1, '#8e97a8')], 0, 0, 1, 1)
    link = d.lin([(0, '#f2f4f8'), (1, '#9aa3b3')], 0, 0, 1, 0)
    return [
        circle(90, 40, 30, fill='none', stroke='#7b8495', stroke_width=12),
        circle(90, 40, 30, fill='none', stroke=silver, stroke_width=7),
        path('M66 30 A28 28 0 0 1 98 12', fill='none', stroke='#ffffff', stroke_width=2.5, stroke_linecap='round',
             stroke_opacity=0.9),
        ellipse(90, 80, 7, 12, fill='none', stroke='#7b8495', stroke_width=6),
        ellipse(90, 80, 7, 12, fill='none', stroke=link, stroke_width=3),
        ellipse(90, 98, 12, 7, fill='none', stroke='#7b8495', stroke_width=6),
        ellipse(90, 98, 12, 7, fill='none', stroke=link, stroke_width=3),
    ]


def eyelet(y):
    return [circle(90, y, 9, fill='#dfe3ea', stroke='#7b8495', stroke_width=3), circle(90, y, 3.5, fill='#7b8495')]


def body(d, dd, col, sw=5, transform=None):
    g = d.lin([(0, tint(col, 0.35)), (1, col)], 0, 0, 0, 1)
    return path(dd, fill=g, stroke=shade(col, 0.72), stroke_width=sw, stroke_linejoin='round', transform=transform)


def shine(x, y, rx, ry, rot=-30, op=0.75):
    return ellipse(x, y, rx, ry, fill='#ffffff', opacity=op, transform='rotate(%s %s %s)' % (n(rot), n(x), n(y)))


def kc_heart(d):
    pts = heart_poly(90, 168, 4.6, 120)
    return eyelet(108) + [body(d, poly_d(pts), '#ff7fa0'), shine(62, 138, 12, 7)] + face(90, 172, 0.9)


def kc_bunny(d):
    col = '#fbf3f6'
    items = eyelet(108)
    for sx in (-1, 1):
        items.append(ellipse(90 + sx * 22, 138, 15, 38, fill=col, stroke='#c9aab6', stroke_width=5,
                             transform='rotate(%d %d 160)' % (sx * 12, 90 + sx * 22)))
        items.append(ellipse(90 + sx * 22, 140, 7, 26, fill='#ffb9cb',
                             transform='rotate(%d %d 160)' % (sx * 12, 90 + sx * 22)))
    items.append(ellipse(90, 198, 58, 48, fill=d.lin([(0, '#ffffff'), (1, col)], 0, 0, 0, 1), stroke='#c9aab6', stroke_width=5))
    items.append(shine(62, 176, 12, 7))
    items += face(90, 198, 0.95)
    return items


def kc_bear(d):
    col = '#d9a273'
    items = eyelet(108)
    for sx in (-1, 1):
        items.append(circle(90 + sx * 44, 142, 20, fill=col, stroke=shade(col, 0.72), stroke_width=5))
        items.append(circle(90 + sx * 44, 142, 10, fill='#f4c9a8'))
    items.append(body(d, 'M90 122 C140 122 150 160 148 186 C146 224 120 244 90 244 C60 244 34 224 32 186 C30 160 40 122 90 122Z', col))
    items.append(ellipse(90, 208, 24, 17, fill='#f7dcc4'))
    items.append(ellipse(90, 200, 7, 5, fill='#5b3a2e'))
    items.append(shine(60, 146, 12, 7))
    for sx in (-1, 1):
        items.append(ellipse(90 + sx * 22, 184, 5.5, 6.5, fill='#4a3040'))
        items.append(circle(90 + sx * 22 - 1.8, 181.6, 2, fill='#ffffff'))
        items.append(ellipse(90 + sx * 36, 204, 7, 4.5, fill='#ff9bb0', opacity=0.75))
    items.append(path('M84 212 Q90 218 96 212', fill='none', stroke='#5b3a2e', stroke_width=3, stroke_linecap='round'))
    return items


def kc_flower(d):
    items = eyelet(108)
    col = '#c9a7f5'
    for i in range(5):
        items.append(ellipse(90, 148, 26, 36, fill=d.lin([(0, tint(col, 0.5)), (1, col)], 0, 0, 0, 1),
                             stroke=shade(col, 0.72), stroke_width=5, transform='rotate(%d 90 180)' % (i * 72)))
    items.append(circle(90, 180, 24, fill='#ffd95c', stroke='#e0a92e', stroke_width=5))
    items += face(90, 178, 0.55)
    items.append(shine(76, 126, 8, 5))
    return items


def kc_star(d):
    pts = star_pts(90, 182, 72, 34)
    return eyelet(108) + [
        polygon(pts, fill='#e5a52a', stroke='#e5a52a', stroke_width=16, stroke_linejoin='round'),
        polygon(pts, fill=d.lin([(0, '#fff2a6'), (1, '#ffd23f')], 0, 0, 0, 1), stroke='#ffd23f', stroke_width=6,
                stroke_linejoin='round'),
        shine(70, 160, 9, 5)] + face(90, 188, 0.75)


def kc_strawberry(d):
    return eyelet(112) + [strawberry(90, 186, 1.45, 0)]


def kc_rainbow(d):
    cols = ['#ff8a8a', '#ffc27a', '#ffe67a', '#9be39a', '#86c8f5']
    items = eyelet(108)
    R = 72
    cx, cy = 90, 205
    items.append(path('M%d %d A%d %d 0 0 1 %d %d L%d %d A%d %d 0 0 0 %d %dZ' % (
        cx - R - 3, cy, R + 3, R + 3, cx + R + 3, cy, cx + R - 50 + 3, cy, R - 50 - 3, R - 50 - 3, cx - R + 50 - 3, cy),
        fill='none', stroke='#b07a8a', stroke_width=8, stroke_linejoin='round'))
    for i, col in enumerate(cols):
        r1 = R - i * 10
        r2 = r1 - 10
        items.append(path('M%d %d A%d %d 0 0 1 %d %d L%d %d A%d %d 0 0 0 %d %dZ' % (
            cx - r1, cy, r1, r1, cx + r1, cy, cx + r2, cy, r2, r2, cx - r2, cy), fill=col))
    from fabrics import cloud
    items.append(cloud(cx - 58, cy + 6, 0.62))
    items.append(cloud(cx + 58, cy + 6, 0.62))
    return items


def kc_cat(d):
    col = '#ffc58f'
    items = eyelet(108)
    items.append(body(d, 'M40 150 L46 112 L76 134 Q90 130 104 134 L134 112 L140 150 C154 174 150 238 90 240 C30 238 26 174 40 150Z', col))
    items.append(polygon([(50, 124), (54, 144), (68, 136)], fill='#ff9fb2'))
    items.append(polygon([(130, 124), (126, 144), (112, 136)], fill='#ff9fb2'))
    items.append(path('M78 140 L84 156 M90 136 L90 156 M102 140 L96 156', stroke='#e39a5c', stroke_width=4,
                      stroke_linecap='round', fill='none'))
    items += face(90, 190, 0.95)
    items.append(polygon([(85, 198), (95, 198), (90, 203)], fill='#ff7f9b'))
    for sy in (-1, 1):
        items.append(path('M30 %d L52 %d M128 %d L150 %d' % (196 + sy * 6, 198 + sy * 2, 198 + sy * 2, 196 + sy * 6),
                          stroke='#8a5a3c', stroke_width=2.5, stroke_linecap='round', fill='none'))
    items.append(shine(58, 160, 10, 6))
    return items


def kc_moon(d):
    dd = 'M118 114 A72 72 0 1 0 150 224 A58 58 0 1 1 118 114Z'
    items = eyelet(110)
    items.append(body(d, dd, '#ffd96a'))
    items.append(shine(60, 160, 10, 6, rot=-60))
    items += face(74, 188, 0.7, sleepy=True)
    items.append(polygon(star_pts(140, 140, 12, 5), fill='#ffe9a0', stroke='#e5b33a', stroke_width=3, stroke_linejoin='round'))
    return items


def kc_cherry(d):
    items = [
        path('M64 196 Q70 150 96 120 M120 196 Q112 150 96 120', fill='none', stroke='#5d9b4c', stroke_width=6,
             stroke_linecap='round'),
        path('M96 120 Q118 100 142 116 Q122 132 96 120Z', fill='#7ccf72', stroke='#4f9a45', stroke_width=4, stroke_linejoin='round'),
    ]
    for cx in (60, 122):
        items.append(circle(cx, 206, 34, fill=d.rad([(0, '#ff8a96'), (1, '#e0314a')], 0.4, 0.35, 0.7),
                            stroke='#b82a3f', stroke_width=5))
        items.append(shine(cx - 12, 192, 9, 6))
    return eyelet(112) + items


def kc_crown(d):
    dd = 'M26 224 L20 138 L56 172 L90 118 L124 172 L160 138 L154 224 Z'
    gold = d.lin([(0, '#fff1a8'), (1, '#f2b93b')], 0, 0, 0, 1)
    items = eyelet(108) + [path(dd, fill=gold, stroke='#c98a1c', stroke_width=6, stroke_linejoin='round'),
                           rect(24, 206, 132, 24, 8, fill='#f5c14a', stroke='#c98a1c', stroke_width=5)]
    for x, col in ((52, '#7fd1f7'), (90, '#ff7fa0'), (128, '#9be39a')):
        items.append(circle(x, 218, 8, fill=col, stroke=shade(col, 0.7), stroke_width=2.5))
        items.append(circle(x - 2.5, 215.5, 2.5, fill='#ffffff'))
    for x, y in ((20, 138), (90, 118), (160, 138)):
        items.append(circle(x, y, 9, fill='#ffffff', stroke='#c98a1c', stroke_width=4))
    items.append(circle(90, 180, 10, fill='#ff7fa0', stroke='#c24f6d', stroke_width=3))
    items.append(shine(48, 190, 9, 5, rot=-70))
    return items


KEYCHAINS = {0: kc_heart, 1: kc_bunny, 2: kc_bear, 3: kc_flower, 4: kc_star, 6: kc_strawberry,
             7: kc_rainbow, 8: kc_cat, 9: kc_moon, 10: kc_cherry, 11: kc_crown}


# ---------------- stickers
SW = 200


def die_cut(parts, design, shadow=True):
    """parts: list of (kind, svg-maker(fill, stroke, sw)) silhouettes; white border behind the design."""
    items = []
    if shadow:
        items += [p('#6b5a7a', '#6b5a7a', 22, 'translate(3 5)', 0.18) for p in parts]
    items += [p('#dfe3ec', '#dfe3ec', 24, None, 1) for p in parts]
    items += [p('#ffffff', '#ffffff', 18, None, 1) for p in parts]
    return items + design


def sil_path(dd):
    return lambda f, s, w, t, op: path(dd, fill=f, stroke=s, stroke_width=w, stroke_linejoin='round', transform=t,
                                       opacity=op if op != 1 else None)


def sil_circle(cx, cy, r):
    return lambda f, s, w, t, op: circle(cx, cy, r, fill=f, stroke=s, stroke_width=w, transform=t,
                                         opacity=op if op != 1 else None)


def round_sticker(d, bgc, design):
    items = die_cut([sil_circle(100, 100, 82)], [
        circle(100, 100, 82, fill=d.lin([(0, tint(bgc, 0.3)), (1, bgc)], 0, 0, 0, 1), stroke=shade(bgc, 0.8), stroke_width=4)
    ] + design + [path('M46 66 A66 66 0 0 1 100 34', fill='none', stroke='#ffffff', stroke_width=6,
                       stroke_linecap='round', stroke_opacity=0.55)])
    return items


def st_smiley(d):
    face_g = d.rad([(0, '#fff6a0'), (1, '#ffcf3a')], 0.42, 0.38, 0.65)
    items = die_cut([sil_circle(100, 100, 80)], [
        circle(100, 100, 80, fill=face_g, stroke='#e0a420', stroke_width=5),
        ellipse(74, 86, 9, 13, fill='#5a3a1e'), ellipse(126, 86, 9, 13, fill='#5a3a1e'),
        circle(71, 81, 3.5, fill='#ffffff'), circle(123, 81, 3.5, fill='#ffffff'),
        ellipse(58, 116, 12, 7, fill='#ff9a8a', opacity=0.6), ellipse(142, 116, 12, 7, fill='#ff9a8a', opacity=0.6),
        path('M66 118 Q100 156 134 118 Q100 134 66 118Z', fill='#ff7f7f', stroke='#5a3a1e', stroke_width=5,
             stroke_linejoin='round'),
        path('M50 70 A60 60 0 0 1 94 40', fill='none', stroke='#ffffff', stroke_width=7, stroke_linecap='round',
             stroke_opacity=0.6)])
    return items


def st_butterfly(d):
    wings = [
        'M96 96 C70 40 20 30 24 74 C26 100 56 108 92 104Z',
        'M104 96 C130 40 180 30 176 74 C174 100 144 108 108 104Z',
        'M94 106 C60 108 40 130 52 156 C66 178 90 150 96 118Z',
        'M106 106 C140 108 160 130 148 156 C134 178 110 150 104 118Z',
    ]
    parts = [sil_path(w) for w in wings] + [sil_path('M92 70 C92 60 108 60 108 70 L106 150 C104 160 96 160 94 150Z')]
    cols = ['#ff9ec7', '#ff9ec7', '#a7c7ff', '#a7c7ff']
    design = []
    for w, c in zip(wings, cols):
        design.append(path(w, fill=d.lin([(0, tint(c, 0.4)), (1, c)], 0, 0, 1, 1), stroke=shade(c, 0.7), stroke_width=4,
                           stroke_linejoin='round'))
    design += [circle(52, 70, 12, fill='#ffffff', opacity=0.8), circle(148, 70, 12, fill='#ffffff', opacity=0.8),
               circle(70, 140, 8, fill='#ffffff', opacity=0.8), circle(130, 140, 8, fill='#ffffff', opacity=0.8),
               circle(52, 70, 6, fill='#ffd95c'), circle(148, 70, 6, fill='#ffd95c'),
               path('M92 70 C92 60 108 60 108 70 L106 150 C104 160 96 160 94 150Z', fill='#7a5a8c', stroke='#5a3e6a',
                    stroke_width=3),
               path('M96 62 Q86 40 76 36 M104 62 Q114 40 124 36', fill='none', stroke='#5a3e6a', stroke_width=3.5,
                    stroke_linecap='round'),
               circle(76, 36, 4.5, fill='#5a3e6a'), circle(124, 36, 4.5, fill='#5a3e6a')]
    return die_cut(parts, design)


def st_icecream(d):
    cone = 'M62 108 L100 188 L138 108Z'
    parts = [sil_path(cone), sil_circle(100, 86, 44), sil_circle(72, 104, 24), sil_circle(128, 104, 24), sil_circle(100, 38, 10)]
    design = [path(cone, fill=d.lin([(0, '#f7c98a'), (1, '#d9984e')], 0, 0, 0, 1), stroke='#b37433', stroke_width=4,
                   stroke_linejoin='round')]
    for u in (0.2, 0.4, 0.6, 0.8):
        design.append(line(62 + 76 * u, 108, 62 + 38 * u, 108 + 80 * u, stroke='#b37433', stroke_width=2.5, stroke_opacity=0.6))
        design.append(line(138 - 76 * u, 108, 138 - 38 * u, 108 + 80 * u, stroke='#b37433', stroke_width=2.5, stroke_opacity=0.6))
    design += [circle(72, 104, 24, fill='#a8e6cf', stroke='#6fbf9f', stroke_width=4),
               circle(128, 104, 24, fill='#ffd3a5', stroke='#e0a06a', stroke_width=4),
               circle(100, 86, 44, fill=d.rad([(0, '#ffd1e0'), (1, '#ff9fbf')], 0.4, 0.35, 0.7), stroke='#e57aa0', stroke_width=4),
               path('M58 96 Q70 116 84 104 Q100 124 116 104 Q130 116 142 96', fill='none', stroke='#e57aa0', stroke_width=4,
                    stroke_linecap='round', stroke_linejoin='round'),
               circle(100, 38, 10, fill='#ff4f6a', stroke='#c22f47', stroke_width=3),
               path('M100 30 Q104 18 112 14', fill='none', stroke='#5d9b4c', stroke_width=3, stroke_linecap='round'),
               ellipse(84, 66, 10, 6, fill='#ffffff', opacity=0.75, transform='rotate(-30 84 66)')]
    for x, y, c, a in ((88, 80, '#7fd1f7', 30), (112, 72, '#ffe066', -20), (104, 94, '#9be39a', 60), (80, 98, '#ffffff', -40)):
        design.append(rect(x - 5, y - 2, 10, 4, 2, fill=c, transform='rotate(%d %d %d)' % (a, x, y)))
    return die_cut(parts, design)


def st_sun(d):
    rays = []
    for i in range(12):
        a = math.radians(i * 30)
        a1, a2 = a - 0.16, a + 0.16
        rays.append(polygon([(100 + 56 * math.cos(a1), 100 + 56 * math.sin(a1)), (100 + 88 * math.cos(a), 100 + 88 * math.sin(a)),
                             (100 + 56 * math.cos(a2), 100 + 56 * math.sin(a2))],
                            fill='#ffb347', stroke='#f08c2a', stroke_width=5, stroke_linejoin='round'))
    parts = [sil_circle(100, 100, 84)]
    design = rays + [circle(100, 100, 56, fill=d.rad([(0, '#fff6a0'), (1, '#ffd23f')], 0.42, 0.38, 0.65), stroke='#f0a82a',
                            stroke_width=5)]
    design += face(100, 100, 1.1, eye='#8a4a1e', blush='#ff8a6a')
    return die_cut(parts, design)


def st_paw(d):
    pad = '#ff9fb8'
    design = [path('M100 96 C132 96 150 130 144 148 C138 166 118 158 100 158 C82 158 62 166 56 148 C50 130 68 96 100 96Z',
                   fill=pad, stroke=shade(pad, 0.75), stroke_width=4)]
    for x, y, r in ((60, 90, 15), (84, 62, 16), (116, 62, 16), (140, 90, 15)):
        design.append(ellipse(x, y, r, r * 1.2, fill=pad, stroke=shade(pad, 0.75), stroke_width=4))
    design.append(ellipse(88, 112, 12, 6, fill='#ffffff', opacity=0.6, transform='rotate(-20 88 112)'))
    return round_sticker(d, '#a8e6cf', design)


def st_donut(d):
    ring_d = 'M100 22 A78 78 0 1 1 99.9 22Z M100 76 A24 24 0 1 0 100.1 76Z'
    icing = ('M100 34 C124 30 150 44 160 66 C170 92 162 116 150 124 C142 140 128 156 104 162 C80 166 56 154 44 132 '
             'C30 108 36 76 54 56 C66 42 84 36 100 34Z M100 72 A28 28 0 1 0 100.1 72Z')
    items = []
    for f, s, w, t, op in (('#6b5a7a', '#6b5a7a', 22, 'translate(3 5)', 0.18), ('#dfe3ec', '#dfe3ec', 24, None, None),
                           ('#ffffff', '#ffffff', 18, None, None)):
        items.append(path(ring_d, fill=f, stroke=s, stroke_width=w, fill_rule='evenodd', transform=t, opacity=op))
    items.append(path(ring_d, fill=d.lin([(0, '#f4c27f'), (1, '#d89250')], 0, 0, 0, 1), stroke='#b87435', stroke_width=4,
                      fill_rule='evenodd'))
    items.append(path(icing, fill='#ff9fc4', stroke='#e0709e', stroke_width=4, fill_rule='evenodd', stroke_linejoin='round'))
    rnd = random.Random(12)
    cols = ['#ffffff', '#ffe066', '#7fd1f7', '#9be39a', '#c9a7f5']
    for k in range(22):
        a = rnd.uniform(0, 6.28)
        r = rnd.uniform(38, 56)
        x, y = 100 + r * math.cos(a), 100 + r * math.sin(a)
        items.append(rect(x - 5, y - 2, 10, 4, 2, fill=cols[k % 5], transform='rotate(%d %s %s)' % (rnd.randint(0, 180), n(x), n(y))))
    items.append(path('M50 80 A54 54 0 0 1 84 46', fill='none', stroke='#ffffff', stroke_width=7, stroke_linecap='round',
                      stroke_opacity=0.6))
    return items


def st_planet(d):
    design = [
        ellipse(100, 104, 72, 20, fill='none', stroke='#ffd27f', stroke_width=10, transform='rotate(-18 100 104)'),
        circle(100, 100, 42, fill=d.rad([(0, '#ffc2d6'), (1, '#f07aa6')], 0.4, 0.35, 0.7), stroke='#c85a86', stroke_width=4),
        path('M62 92 Q100 80 138 92', fill='none', stroke='#ffffff', stroke_width=5, stroke_opacity=0.5, stroke_linecap='round'),
        path('M60 110 Q100 98 140 110', fill='none', stroke='#c85a86', stroke_width=4, stroke_opacity=0.5, stroke_linecap='round'),
        path('M32 126 A72 20 -18 0 0 168 82', fill='none', stroke='#ffd27f', stroke_width=10, stroke_linecap='round',
             transform='rotate(0)'),
        circle(48, 52, 4, fill='#ffffff'), circle(150, 150, 3, fill='#ffffff'), circle(146, 46, 2.5, fill='#ffffff'),
        polygon(star_pts(60, 150, 9, 3.5, k=4), fill='#fff3a8'),
        polygon(star_pts(150, 64, 7, 3, k=4), fill='#fff3a8'),
    ]
    return round_sticker(d, '#5a5fb8', design)


def st_tulip(d):
    flower = 'M60 62 L78 82 L100 52 L122 82 L140 62 C148 100 134 130 100 132 C66 130 52 100 60 62Z'
    leafl = 'M96 186 C70 176 50 150 52 128 C72 136 90 156 96 186Z'
    leafr = 'M104 186 C130 176 150 150 148 128 C128 136 110 156 104 186Z'
    parts = [sil_path(flower), sil_path(leafl), sil_path(leafr), sil_path('M97 128 L103 128 L103 186 L97 186Z')]
    design = [path('M97 128 L103 128 L103 186 L97 186Z', fill='#5fb36a'),
              path(leafl, fill='#8fd19e', stroke='#4f9a5e', stroke_width=4, stroke_linejoin='round'),
              path(leafr, fill='#8fd19e', stroke='#4f9a5e', stroke_width=4, stroke_linejoin='round'),
              path(flower, fill=d.lin([(0, '#ffb0c8'), (1, '#ff6f91')], 0, 0, 0, 1), stroke='#d44d70', stroke_width=4,
                   stroke_linejoin='round'),
              path('M100 52 C90 80 90 110 100 132 C110 110 110 80 100 52Z', fill='#ff8fab', stroke='#d44d70', stroke_width=3),
              ellipse(74, 92, 7, 14, fill='#ffffff', opacity=0.5, transform='rotate(-15 74 92)')]
    return die_cut(parts, design)


def st_whale(d):
    whale = ('M40 112 C40 80 72 66 104 68 C136 70 150 92 152 108 C160 100 166 86 178 84 C176 98 172 112 164 118 '
             'C172 126 176 136 176 146 C164 142 156 132 150 124 C140 150 110 160 86 158 C56 156 40 140 40 112Z')
    design = [
        path('M35 150 Q51 140 67 150 Q84 160 100 150 Q116 140 132 150 Q149 160 165 150 A82 82 0 0 1 35 150Z', fill='#86c8f5',
             opacity=0.8),
        path(whale, fill=d.lin([(0, '#9ecbff'), (1, '#5b8ee6')], 0, 0, 0, 1), stroke='#3f6fc4', stroke_width=4,
             stroke_linejoin='round'),
        path('M46 124 C70 146 118 150 146 124 C138 146 112 156 86 154 C64 152 50 140 46 124Z', fill='#e3f0ff'),
        ellipse(70, 106, 5, 6, fill='#2f3a5a'), circle(68.5, 104, 2, fill='#ffffff'),
        ellipse(58, 120, 7, 4, fill='#ff9bb0', opacity=0.7),
        path('M96 68 Q92 48 80 40 M96 68 Q98 44 96 32 M96 68 Q104 48 116 40', fill='none', stroke='#7fd1f7', stroke_width=6,
             stroke_linecap='round'),
        circle(80, 38, 5, fill='#bfe7ff'), circle(96, 30, 5, fill='#bfe7ff'), circle(116, 38, 5, fill='#bfe7ff'),
    ]
    return round_sticker(d, '#d7f0ff', design)


def st_bolt(d):
    bolt = 'M116 18 L48 112 L94 112 L78 184 L152 84 L106 84 L124 18Z'
    design = [path(bolt, fill=d.lin([(0, '#fff3a0'), (1, '#ffc21f')], 0, 0, 0, 1), stroke='#e09414', stroke_width=5,
                   stroke_linejoin='round'),
              path('M112 30 L66 100', fill='none', stroke='#ffffff', stroke_width=6, stroke_linecap='round', stroke_opacity=0.7)]
    return die_cut([sil_path(bolt)], design)


STICKERS = [st_smiley, st_butterfly, st_icecream, st_sun, st_paw, st_donut, st_planet, st_tulip, st_whale, st_bolt]


def build():
    for i, fn in KEYCHAINS.items():
        d = Doc(KW, KH)
        for it in ring(d) + fn(d):
            d.add(it)
        d.save('keychain%d.svg' % i)
    for i, fn in enumerate(STICKERS):
        d = Doc(SW, SW)
        for it in fn(d):
            d.add(it)
        d.save('sticker%d.svg' % i)


if __name__ == '__main__':
    build()
