from lib import *
from tools import save



def step_button():
    d = Doc(170, 170)
    face_g = d.lin([(0, '#ffffff'), (1, '#fdeef6')], 0, 0, 0, 1)
    rim = d.lin([(0, '#ffc6d8'), (1, '#f58fb0')], 0, 0, 0, 1)
    items = [circle(85, 92, 76, fill='#c4628a', opacity=0.35),
             circle(85, 85, 76, fill=rim, stroke='#d9709a', stroke_width=5),
             circle(85, 85, 62, fill=face_g, stroke='#f3a9c3', stroke_width=3),
             path('M38 62 A52 52 0 0 1 86 30', fill='none', stroke='#ffffff', stroke_width=8, stroke_linecap='round',
                  stroke_opacity=0.75)]
    save(d, items, 'step_button.svg')
    g = Doc(190, 190)
    glow = g.rad([(0, '#fff6b0', 0), (0.72, '#fff6b0', 0), (0.82, '#ffe066', 0.9), (0.92, '#ffd23f', 0.55), (1, '#ffd23f', 0)],
                 0.5, 0.5, 0.5)
    save(g, [circle(95, 95, 95, fill=glow)], 'step_button_glow.svg')


def icon(name, items_fn):
    d = Doc(110, 110)
    save(d, items_fn(d), 'icon_%s.svg' % name)


def ic_wash(d):
    head = d.lin([(0, '#ffc2d2'), (1, '#ff8fab')], 0, 0, 0, 1)
    bottle = d.lin([(0, '#b9e4ff'), (1, '#5aaef0')], 0, 0, 0, 1)
    return [
        rect(46, 48, 44, 56, 12, fill=bottle, stroke='#3f86c9', stroke_width=4),
        rect(54, 56, 7, 38, 3.5, fill='#ffffff', opacity=0.6),
        rect(56, 38, 24, 14, 4, fill='#eef2f8', stroke='#8e9ab0', stroke_width=3),
        path('M48 14 L84 14 Q96 14 96 26 L96 34 Q96 42 86 42 L58 42 L58 30 L36 30 Q30 30 30 24 Q30 18 36 18Z', fill=head,
             stroke='#cf5f7d', stroke_width=4, stroke_linejoin='round'),
        path('M56 40 Q44 52 48 70', fill='none', stroke='#cf5f7d', stroke_width=6, stroke_linecap='round'),
        path('M18 40 C18 40 9 52 9 57 A9 9 0 0 0 27 57 C27 52 18 40 18 40Z', fill='#7cc6f5', stroke='#3f86c9', stroke_width=3),
        path('M24 70 C24 70 16 80 16 84 A8 8 0 0 0 32 84 C32 80 24 70 24 70Z', fill='#7cc6f5', stroke='#3f86c9', stroke_width=3),
    ]


def ic_towel(d):
    top = d.lin([(0, '#ffd3df'), (1, '#ffa3bd')], 0, 0, 0, 1)
    return [
        path('M16 58 L92 58 Q100 58 100 66 L100 90 Q100 98 92 98 L18 98 Q8 98 8 88 L8 68 Q8 58 16 58Z', fill='#ff9fb8',
             stroke='#cf5f7d', stroke_width=4, stroke_linejoin='round'),
        path('M30 20 L92 20 Q102 20 102 30 L102 54 Q102 64 92 64 L30 64 Q8 64 8 42 Q8 20 30 20Z', fill=top, stroke='#cf5f7d',
             stroke_width=4, stroke_linejoin='round'),
        rect(70, 22, 7, 40, 0, fill='#ffffff', opacity=0.85), rect(83, 22, 7, 40, 0, fill='#ffffff', opacity=0.85),
        rect(70, 62, 7, 34, 0, fill='#ffffff', opacity=0.7), rect(83, 62, 7, 34, 0, fill='#ffffff', opacity=0.7),
        path('M26 30 Q16 34 16 44', fill='none', stroke='#ffffff', stroke_width=4, stroke_linecap='round', stroke_opacity=0.8),
    ]


def ic_dry(d):
    body = d.lin([(0, '#e6dcff'), (1, '#a992e6')], 0, 0, 0, 1)
    return [
        path('M60 56 L78 56 L84 96 Q85 102 78 102 L70 102 Q64 102 63 96Z', fill=body, stroke='#6f58b6', stroke_width=4,
             stroke_linejoin='round'),
        path('M46 30 L84 24 Q104 24 104 44 Q104 64 84 64 L46 58Z', fill=body, stroke='#6f58b6', stroke_width=4,
             stroke_linejoin='round'),
        path('M48 30 L30 32 Q26 33 26 37 L26 51 Q26 55 30 56 L48 58Z', fill='#f4f1ff', stroke='#6f58b6', stroke_width=4,
             stroke_linejoin='round'),
        circle(88, 44, 9, fill='#f4f1ff', stroke='#6f58b6', stroke_width=3),
        path('M20 34 Q12 38 20 42 Q28 46 20 50 M14 56 Q6 60 14 64 Q22 68 14 72 M22 14 Q14 18 22 22 Q30 26 22 30',
             fill='none', stroke='#7cc6f5', stroke_width=4.5, stroke_linecap='round', transform='translate(-4 0)'),
    ]


def ic_glue(d):
    body = d.lin([(0, '#c9f0fb'), (1, '#5fb4d0')], 0, 0, 0, 1)
    return [
        path('M62 50 L84 50 L92 92 Q94 100 86 100 L78 100 Q71 100 70 94Z', fill=body, stroke='#3f8aa6', stroke_width=4,
             stroke_linejoin='round'),
        path('M48 50 L60 50 L58 64 Q56 72 52 70Z', fill='#ffc14d', stroke='#c47d1e', stroke_width=3, stroke_linejoin='round'),
        path('M38 34 L28 42 L14 62 L20 66 L38 50Z', fill='#cfd5df', stroke='#6f7a8c', stroke_width=3.5, stroke_linejoin='round'),
        path('M40 22 L94 20 Q104 20 104 30 L104 42 Q104 52 94 52 L40 54 Q30 54 30 44 L30 32 Q30 22 40 22Z', fill=body,
             stroke='#3f8aa6', stroke_width=4, stroke_linejoin='round'),
        circle(86, 36, 6, fill='#ff7f9f', stroke='#c24f6d', stroke_width=2),
        path('M14 74 C14 74 6 86 6 91 A8 8 0 0 0 22 91 C22 86 14 74 14 74Z', fill='#ffffff', stroke='#9fb0c6', stroke_width=3),
    ]


def ic_cut(d):
    metal = d.lin([(0, '#ffffff'), (1, '#aab3c2')], 0, 0, 1, 0)
    return [
        path('M50 62 L88 10 Q94 6 94 14 L58 68Z', fill=metal, stroke='#6f7a8c', stroke_width=3.5, stroke_linejoin='round'),
        path('M60 62 L22 10 Q16 6 16 14 L52 68Z', fill=metal, stroke='#6f7a8c', stroke_width=3.5, stroke_linejoin='round'),
        circle(33, 84, 16, fill='none', stroke='#c24f6d', stroke_width=13),
        circle(33, 84, 16, fill='none', stroke='#ff8fab', stroke_width=8),
        circle(77, 84, 16, fill='none', stroke='#c24f6d', stroke_width=13),
        circle(77, 84, 16, fill='none', stroke='#ff8fab', stroke_width=8),
        circle(55, 60, 5, fill='#f4f6fa', stroke='#6f7a8c', stroke_width=3),
    ]


def ic_keychain(d):
    pts = heart_poly(60, 72, 2.3, 80)
    silver = d.lin([(0, '#ffffff'), (1, '#8e97a8')], 0, 0, 1, 1)
    return [
        circle(40, 28, 18, fill='none', stroke='#7b8495', stroke_width=9),
        circle(40, 28, 18, fill='none', stroke=silver, stroke_width=5),
        path('M52 40 L58 46', stroke='#7b8495', stroke_width=6, stroke_linecap='round'),
        path(poly_d(pts), fill=d.lin([(0, '#ffb3c7'), (1, '#ff6f91')], 0, 0, 0, 1), stroke='#c24f6d', stroke_width=4,
             stroke_linejoin='round'),
        ellipse(46, 62, 6, 4, fill='#ffffff', opacity=0.8, transform='rotate(-30 46 62)'),
    ]


def ic_sticker(d):
    body = 'M14 22 Q14 12 24 12 L86 12 Q96 12 96 22 L96 66 L66 96 L24 96 Q14 96 14 86Z'
    return [
        path(body, fill='#ffffff', stroke='#c9cfdb', stroke_width=4, stroke_linejoin='round'),
        path('M22 26 Q22 20 28 20 L82 20 Q88 20 88 26 L88 62 L62 88 L28 88 Q22 88 22 82Z', fill='#a9c8ff'),
        polygon(star_pts(52, 52, 26, 11), fill='#ffe066', stroke='#e0a420', stroke_width=3.5, stroke_linejoin='round'),
        path('M96 66 L70 70 Q64 72 66 78 L66 96Z', fill='#e9ecf3', stroke='#b3bccb', stroke_width=3.5, stroke_linejoin='round'),
    ]


def pill_button(name, base, icon_items):
    d = Doc(300, 120)
    g = d.lin([(0, tint(base, 0.35)), (1, base)], 0, 0, 0, 1)
    items = [rect(8, 16, 284, 96, 48, fill=shade(base, 0.7)),
             rect(8, 6, 284, 96, 48, fill=g, stroke=shade(base, 0.72), stroke_width=5),
             rect(34, 14, 232, 24, 12, fill='#ffffff', opacity=0.35)] + icon_items
    save(d, items, name)


def buttons():
    pill_button('button_done.svg', '#5fcf6f', [
        path('M118 56 L142 78 L184 34', fill='none', stroke='#2f8f3e', stroke_width=20, stroke_linecap='round',
             stroke_linejoin='round', stroke_opacity=0.35, transform='translate(0 4)'),
        path('M118 56 L142 78 L184 34', fill='none', stroke='#ffffff', stroke_width=16, stroke_linecap='round',
             stroke_linejoin='round')])
    arrow = 'M112 44 L160 44 L160 26 L196 54 L160 82 L160 64 L112 64Z'
    pill_button('button_next.svg', '#ffa24c', [
        path(arrow, fill='#c46a1c', opacity=0.4, stroke='#c46a1c', stroke_width=8, stroke_linejoin='round',
             transform='translate(0 4)'),
        path(arrow, fill='#ffffff', stroke='#ffffff', stroke_width=8, stroke_linejoin='round')])
    d = Doc(120, 120)
    g = d.lin([(0, '#bcd6ff'), (1, '#6f9ff0')], 0, 0, 0, 1)
    items = [circle(60, 66, 52, fill='#4a74c0', opacity=0.6),
             circle(60, 58, 52, fill=g, stroke='#4a74c0', stroke_width=5),
             path('M30 36 A44 44 0 0 1 64 18', fill='none', stroke='#ffffff', stroke_width=6, stroke_linecap='round',
                  stroke_opacity=0.6),
             path('M46 48 L70 48 Q86 48 86 64 Q86 80 70 80 L52 80', fill='none', stroke='#ffffff', stroke_width=11,
                  stroke_linecap='round', stroke_linejoin='round'),
             polygon([(26, 48), (50, 30), (50, 66)], fill='#ffffff', stroke='#ffffff', stroke_width=5, stroke_linejoin='round')]
    save(d, items, 'button_back.svg')


def progress():
    d = Doc(600, 60)
    trough = d.lin([(0, '#e4dbf0'), (1, '#f6f1fb')], 0, 0, 0, 1)
    items = [rect(3, 3, 594, 54, 27, fill='#ffffff', stroke='#b9a3dc', stroke_width=5),
             rect(10, 8, 580, 44, 22, fill=trough)]
    save(d, items, 'progress_frame.svg')
    f = Doc(580, 44)
    g = f.lin([(0, '#ff8fab'), (0.5, '#ffd27f'), (1, '#7fe0a8')], 0, 0, 1, 0)
    items = [rect(0, 0, 580, 44, 22, fill=g),
             rect(0, 0, 580, 44, 22, fill=f.lin([(0, '#ffffff', 0), (0.6, '#ffffff', 0), (1, '#9a5a7a', 0.25)], 0, 0, 0, 1)),
             rect(18, 7, 544, 10, 5, fill='#ffffff', opacity=0.55)]
    save(f, items, 'progress_fill.svg')


def panel():
    d = Doc(230, 1000)
    g = d.lin([(0, '#fff9f2'), (1, '#fdeef6')], 0, 0, 0, 1)
    items = [rect(14, 16, 210, 978, 44, fill='#b98aa6', opacity=0.3),
             rect(8, 8, 210, 978, 44, fill=g, stroke='#e9a6c2', stroke_width=6),
             dashes(rounded_poly([(24, 24), (202, 24), (202, 970), (24, 970)], 30, 10), 14, 10, stroke='#f2bdd2',
                    stroke_width=4),
             rect(28, 30, 16, 200, 8, fill='#ffffff', opacity=0.7)]
    save(d, items, 'left_menu_panel.svg')


def capture_frame():
    d = Doc(700, 600)
    outer = 'M32 18 L668 18 Q682 18 682 32 L682 568 Q682 582 668 582 L32 582 Q18 582 18 568 L18 32 Q18 18 32 18Z'
    hole = 'M62 62 L638 62 L638 470 L62 470Z'
    g = d.lin([(0, '#ffffff'), (1, '#f4f1ec')], 0, 0, 0, 1)
    items = [path(outer + ' ' + hole, fill='#6b5a7a', opacity=0.2, fill_rule='evenodd', transform='translate(6 10)'),
             path(outer + ' ' + hole, fill=g, stroke='#d9d3ca', stroke_width=4, fill_rule='evenodd'),
             rect(62, 62, 576, 408, 0, fill='none', stroke='#cfc8bd', stroke_width=4),
             rect(270, 0, 160, 44, 6, fill='#ffe9a0', opacity=0.8, transform='rotate(-4 350 22)'),
             rect(276, 6, 150, 8, 4, fill='#ffffff', opacity=0.5, transform='rotate(-4 350 22)')]
    for x, c in ((100, '#ff9fb8'), (160, '#ffd27f'), (220, '#9fe3c9')):
        items.append(polygon(star_pts(x, 528, 16, 7), fill=c, stroke=shade(c, 0.75), stroke_width=3, stroke_linejoin='round'))
    items.append(heart_shape_path(600, 524, 22, '#ff8fab'))
    save(d, items, 'capture_frame.svg')


def heart_shape_path(cx, cy, s, col):
    pts = heart_poly(cx, cy, s / 16.0, 64)
    return path(poly_d(pts), fill=col, stroke=shade(col, 0.75), stroke_width=3, stroke_linejoin='round')


def curve(x0, y0, cx, cy, x1, y1, m=60):
    return [((1 - t) ** 2 * x0 + 2 * (1 - t) * t * cx + t * t * x1, (1 - t) ** 2 * y0 + 2 * (1 - t) * t * cy + t * t * y1)
            for t in (i / m for i in range(m + 1))]


def win_banner():
    d = Doc(800, 200)
    band = d.lin([(0, '#ffb3c7'), (1, '#ff6f91')], 0, 0, 0, 1)
    tail = d.lin([(0, '#ff8fab'), (1, '#e0507a')], 0, 0, 0, 1)
    dk = '#b83a62'
    items = [
        # tails behind
        path('M16 92 L140 92 L140 190 L16 190 L54 141Z', fill=tail, stroke=dk, stroke_width=5, stroke_linejoin='round'),
        path('M784 92 L660 92 L660 190 L784 190 L746 141Z', fill=tail, stroke=dk, stroke_width=5, stroke_linejoin='round'),
        polygon([(110, 162), (140, 190), (140, 162)], fill=dk),
        polygon([(690, 162), (660, 190), (660, 162)], fill=dk),
        # main arched band
        path('M110 52 Q400 -2 690 52 L690 162 Q400 108 110 162Z', fill=band, stroke=dk, stroke_width=5, stroke_linejoin='round'),
        path('M132 68 Q400 20 668 68', fill='none', stroke='#ffffff', stroke_width=7, stroke_linecap='round', stroke_opacity=0.55),
        dashes(curve(128, 150, 400, 98, 672, 150), 12, 9, closed=False, stroke='#ffd27f', stroke_width=4),
        dashes(curve(128, 84, 400, 32, 672, 84), 12, 9, closed=False, stroke='#ffffff', stroke_width=3, stroke_opacity=0.8),
    ]
    for x, y, s in ((60, 50, 18), (740, 50, 18), (30, 26, 10), (770, 26, 10)):
        items.append(polygon(star_pts(x, y, s, s * 0.45), fill='#ffe066', stroke='#e0a420', stroke_width=3,
                             stroke_linejoin='round'))
    save(d, items, 'win_banner.svg')


def build():
    step_button()
    for name, fn in (('wash', ic_wash), ('towel', ic_towel), ('dry', ic_dry), ('glue', ic_glue), ('cut', ic_cut),
                     ('keychain', ic_keychain), ('sticker', ic_sticker)):
        icon(name, fn)
    buttons(); progress(); panel(); capture_frame(); win_banner()


if __name__ == '__main__':
    build()
