from lib import *


def save(d, items, name):
    for it in items:
        d.add(it)
    d.save(name)


def water_pump():
    d = Doc(260, 360)
    bottle = d.lin([(0, '#d9f1ff'), (0.5, '#bfe6ff'), (1, '#9fd3f7')], 0, 0, 1, 0)
    water = d.lin([(0, '#7cc6f5'), (1, '#4a9fe6')], 0, 0, 0, 1)
    head = d.lin([(0, '#ffc2d2'), (1, '#ff8fab')], 0, 0, 0, 1)
    trig = d.lin([(0, '#ffb0c4'), (1, '#f47a98')], 0, 0, 1, 0)
    items = [
        shadow_ellipse(d, 132, 344, 86, 12),
        # bottle
        path('M74 176 Q74 150 104 146 L156 146 Q186 150 186 176 L192 318 Q192 342 166 342 L94 342 Q68 342 68 318Z',
             fill=bottle, stroke='#6aa9d6', stroke_width=5, stroke_linejoin='round', fill_opacity=0.95),
        path('M72 232 Q130 222 189 232 L192 318 Q192 338 166 338 L94 338 Q70 338 70 318Z', fill=water, opacity=0.85),
        path('M72 232 Q130 222 189 232', fill='none', stroke='#ffffff', stroke_width=3, stroke_opacity=0.7),
        rect(86, 170, 14, 150, 7, fill='#ffffff', opacity=0.55),
        rect(106, 176, 6, 40, 3, fill='#ffffff', opacity=0.45),
        # label band
        rect(96, 260, 68, 46, 14, fill='#ffffff', opacity=0.85),
        path('M130 268 C130 268 116 284 116 292 A14 14 0 0 0 144 292 C144 284 130 268 130 268Z', fill='#7cc6f5',
             stroke='#4a8fd0', stroke_width=3),
        # neck
        rect(104, 118, 52, 34, 8, fill='#f4f7fb', stroke='#9aa6b8', stroke_width=4),
        rect(104, 128, 52, 4, 0, fill='#c9d2de'), rect(104, 138, 52, 4, 0, fill='#c9d2de'),
        # trigger lever
        path('M92 96 Q70 120 76 176 Q80 190 90 182 Q96 150 112 112Z', fill=trig, stroke='#cf5f7d', stroke_width=4.5,
             stroke_linejoin='round'),
        # head with nozzle pointing left
        path('M60 44 Q60 28 80 28 L168 28 Q196 28 196 60 L196 104 Q196 122 176 122 L96 122 Q84 122 84 108 L84 76 L40 76 '
             'Q30 76 30 66 L30 54 Q30 44 40 44Z', fill=head, stroke='#cf5f7d', stroke_width=5, stroke_linejoin='round'),
        rect(14, 50, 22, 20, 6, fill='#f4f7fb', stroke='#9aa6b8', stroke_width=4),
        circle(18, 60, 3.5, fill='#6f7a8c'),
        rect(92, 36, 90, 10, 5, fill='#ffffff', opacity=0.6),
        circle(168, 84, 10, fill='#ffffff', opacity=0.35),
    ]
    save(d, items, 'water_pump.svg')


def water_drop():
    d = Doc(70, 90)
    g = d.lin([(0, '#b5e6ff'), (1, '#3d95e6')], 0, 0, 0.3, 1)
    items = [
        path('M35 5 C35 5 8 40 8 59 A27 27 0 0 0 62 59 C62 40 35 5 35 5Z', fill=g, stroke='#2f78c4', stroke_width=4,
             stroke_linejoin='round'),
        path('M22 52 Q22 40 32 28', fill='none', stroke='#ffffff', stroke_width=6, stroke_linecap='round', stroke_opacity=0.85),
        circle(21, 64, 4, fill='#ffffff', opacity=0.9),
        path('M44 76 Q54 70 55 60', fill='none', stroke='#ffffff', stroke_width=3, stroke_linecap='round', stroke_opacity=0.4),
    ]
    save(d, items, 'water_drop.svg')


TOWELS = ['#ffb3c7', '#9fe3c9', '#c6b3f5', '#ffe08a']


def towel(i):
    col = TOWELS[i]
    d = Doc(260, 220)
    dk = shade(col, 0.72)
    top = d.lin([(0, tint(col, 0.45)), (1, col)], 0, 0, 0, 1)
    low = d.lin([(0, col), (1, shade(col, 0.9))], 0, 0, 0, 1)
    items = [
        shadow_ellipse(d, 132, 202, 116, 14, 0.25),
        # lower fold
        path('M30 118 L228 118 Q244 118 244 134 L244 178 Q244 196 226 196 L40 196 Q18 196 18 174 L18 140 Q18 118 30 118Z',
             fill=low, stroke=dk, stroke_width=5, stroke_linejoin='round'),
        # upper fold with rounded front edge on the left
        path('M50 40 L222 40 Q240 40 240 58 L240 110 Q240 128 222 128 L50 128 Q14 128 14 84 Q14 40 50 40Z',
             fill=top, stroke=dk, stroke_width=5, stroke_linejoin='round'),
        path('M50 128 Q28 128 22 110', fill='none', stroke=dk, stroke_width=3, stroke_opacity=0.5),
        path('M48 56 Q30 60 30 84', fill='none', stroke='#ffffff', stroke_width=6, stroke_linecap='round', stroke_opacity=0.6),
    ]
    # woven stripe bands
    for x in (170, 196):
        items.append(rect(x, 42, 12, 84, 0, fill='#ffffff', opacity=0.75))
        items.append(rect(x, 120, 12, 74, 0, fill='#ffffff', opacity=0.65))
    items.append(rect(186, 42, 6, 84, 0, fill=dk, opacity=0.35))
    items.append(rect(186, 120, 6, 74, 0, fill=dk, opacity=0.3))
    # terry texture
    rnd = random.Random(20 + i)
    dots = []
    for k in range(60):
        x, y = rnd.uniform(40, 160), rnd.uniform(52, 120)
        dots.append(circle(x, y, rnd.uniform(1.5, 2.6), fill='#ffffff', opacity=0.35))
    for k in range(40):
        x, y = rnd.uniform(40, 160), rnd.uniform(134, 186)
        dots.append(circle(x, y, rnd.uniform(1.5, 2.4), fill=dk, opacity=0.18))
    items.append(''.join(dots))
    # little hanging tag
    items.append(path('M120 40 Q112 22 124 16 Q136 22 128 40', fill='none', stroke=dk, stroke_width=4, stroke_linecap='round'))
    save(d, items, 'towel%d.svg' % i)


def brush():
    d = Doc(300, 200)
    wood = d.lin([(0, '#f2c48d'), (1, '#d5955a')], 0, 0, 0, 1)
    items = [shadow_ellipse(d, 150, 188, 130, 10, 0.25)]
    bristles = []
    for k in range(23):
        x = 46 + k * 9.3
        bristles.append(rect(x - 3.5, 116, 7, 62 + (4 if k % 2 else 0), 3.5, fill='#fbe7a6', stroke='#d8b765', stroke_width=1.8))
    items += bristles
    items += [
        rect(36, 108, 228, 18, 8, fill='#a8d8f0', stroke='#5f9fc0', stroke_width=4),
        path('M36 112 Q36 40 120 34 L180 34 Q264 40 264 112Z', fill=wood, stroke='#a96b35', stroke_width=5,
             stroke_linejoin='round'),
        path('M70 70 Q120 58 170 64 M90 90 Q150 80 230 88 M60 100 Q100 96 130 98', fill='none', stroke='#b97a40',
             stroke_width=3, stroke_opacity=0.45, stroke_linecap='round'),
        ellipse(150, 54, 28, 9, fill='#ffffff', opacity=0.35),
        circle(222, 62, 9, fill='#fff3e4', stroke='#a96b35', stroke_width=3.5),
        path('M66 56 Q90 42 120 40', fill='none', stroke='#ffffff', stroke_width=5, stroke_linecap='round', stroke_opacity=0.55),
    ]
    save(d, items, 'brush.svg')


AG_BODY = '#c9b5f5'


def air_gun_parts(d):
    body = d.lin([(0, '#e6dcff'), (0.6, AG_BODY), (1, '#a992e6')], 0, 0, 0, 1)
    dk = '#7d66c2'
    return [
        shadow_ellipse(d, 190, 250, 110, 9, 0.2),
        # handle
        path('M186 128 L250 128 L262 228 Q264 248 242 248 L216 248 Q196 248 196 228Z', fill=body, stroke=dk, stroke_width=5,
             stroke_linejoin='round'),
        rect(210, 216, 40, 8, 4, fill=dk, opacity=0.35),
        rect(212, 230, 38, 8, 4, fill=dk, opacity=0.35),
        # concentrator nozzle (air blows out to the left)
        path('M70 66 L18 74 Q8 76 8 86 L8 106 Q8 116 18 118 L70 124Z', fill='#f4f1ff', stroke=dk, stroke_width=5,
             stroke_linejoin='round'),
        rect(14, 80, 6, 32, 3, fill=dk, opacity=0.3),
        # barrel
        path('M64 50 L250 38 Q318 38 318 96 Q318 152 250 152 L64 140 Q52 138 52 120 L52 70 Q52 52 64 50Z', fill=body,
             stroke=dk, stroke_width=5, stroke_linejoin='round'),
        path('M76 60 L240 50', fill='none', stroke='#ffffff', stroke_width=8, stroke_linecap='round', stroke_opacity=0.6),
        # back vent
        circle(286, 95, 34, fill='#efe9ff', stroke=dk, stroke_width=4),
        path('M266 95 L306 95 M270 80 L302 80 M270 110 L302 110', fill='none', stroke='#a992e6', stroke_width=4,
             stroke_linecap='round'),
    ]


def air_gun_circle(on):
    d = Doc(48, 48)
    if on:
        g = d.rad([(0, '#ffffff'), (0.45, '#fff48a'), (1, '#ffb82e')], 0.5, 0.5, 0.5)
        items = [circle(24, 24, 22, fill='#ffe27a', opacity=0.45), circle(24, 24, 16, fill=g, stroke='#e39a1c', stroke_width=3)]
    else:
        g = d.rad([(0, '#c7c3d6'), (1, '#8f8aa3')], 0.5, 0.5, 0.5)
        items = [circle(24, 24, 16, fill=g, stroke='#6d6880', stroke_width=3)]
    items.append(ellipse(19, 19, 5, 3.5, fill='#ffffff', opacity=0.8))
    return d, items


def air_gun_line(on):
    d = Doc(96, 24)
    if on:
        g = d.lin([(0, '#9dffb5'), (1, '#3fd37a')], 0, 0, 0, 1)
        items = [rect(2, 2, 92, 20, 10, fill='#9dffb5', opacity=0.4), rect(6, 5, 84, 14, 7, fill=g, stroke='#2aa35c', stroke_width=2.5)]
    else:
        g = d.lin([(0, '#c7c3d6'), (1, '#8f8aa3')], 0, 0, 0, 1)
        items = [rect(6, 5, 84, 14, 7, fill=g, stroke='#6d6880', stroke_width=2.5)]
    items.append(rect(14, 7, 40, 3, 1.5, fill='#ffffff', opacity=0.7))
    return d, items


def air_gun_button_items(d, ox=0, oy=0):
    g = d.rad([(0, '#ffc2d2'), (1, '#ff7f9f')], 0.4, 0.35, 0.7)
    return [group([circle(22, 22, 18, fill=g, stroke='#d45a7c', stroke_width=4),
                   ellipse(16, 16, 6, 4, fill='#ffffff', opacity=0.8)], transform='translate(%d %d)' % (ox, oy))]


def air_gun():
    d = Doc(340, 260)
    items = air_gun_parts(d)
    items.append(group(air_gun_circle_items(d, False), transform='translate(262 71)'))
    items.append(group(air_gun_line_items(d, False), transform='translate(120 80)'))
    items += air_gun_button_items(d, 201, 150)
    save(d, items, 'air_gun.svg')
    for on in (False, True):
        dd, its = air_gun_circle(on)
        save(dd, its, 'air_gun_circle_%s.svg' % ('on' if on else 'off'))
        dd, its = air_gun_line(on)
        save(dd, its, 'air_gun_line_%s.svg' % ('on' if on else 'off'))
    bd = Doc(44, 44)
    save(bd, air_gun_button_items(bd), 'air_gun_button.svg')


def air_gun_circle_items(d, on):
    # same drawing as air_gun_circle but with gradients registered in d
    g = d.rad([(0, '#c7c3d6'), (1, '#8f8aa3')], 0.5, 0.5, 0.5)
    return [circle(24, 24, 16, fill=g, stroke='#6d6880', stroke_width=3), ellipse(19, 19, 5, 3.5, fill='#ffffff', opacity=0.8)]


def air_gun_line_items(d, on):
    g = d.lin([(0, '#c7c3d6'), (1, '#8f8aa3')], 0, 0, 0, 1)
    return [rect(6, 5, 84, 14, 7, fill=g, stroke='#6d6880', stroke_width=2.5), rect(14, 7, 40, 3, 1.5, fill='#ffffff', opacity=0.7)]


GG = '#8fd3e8'


def glue_gun_body(d):
    body = d.lin([(0, '#c9f0fb'), (0.6, GG), (1, '#5fb4d0')], 0, 0, 0, 1)
    dk = '#3f8aa6'
    metal = d.lin([(0, '#f4f6fa'), (0.5, '#c3c9d4'), (1, '#8b94a5')], 0, 0, 1, 1)
    stick = d.lin([(0, '#ffffff', 0.95), (1, '#e3ecf5', 0.85)], 0, 0, 0, 1)
    return [
        shadow_ellipse(d, 210, 250, 120, 9, 0.2),
        # glue stick out of the back
        rect(296, 58, 58, 34, 10, fill=stick, stroke='#b7c6d8', stroke_width=4),
        rect(306, 64, 40, 6, 3, fill='#ffffff'),
        # handle
        path('M214 112 L276 112 L300 222 Q304 246 280 246 L252 246 Q232 246 228 226Z', fill=body, stroke=dk, stroke_width=5,
             stroke_linejoin='round'),
        rect(240, 200, 50, 8, 4, fill=dk, opacity=0.3, transform='rotate(12 265 204)'),
        rect(244, 218, 50, 8, 4, fill=dk, opacity=0.3, transform='rotate(12 269 222)'),
        # nozzle, pointing down-left
        path('M104 82 L78 96 L34 150 Q28 158 36 162 Q44 166 50 158 L96 118 L118 108Z', fill=metal, stroke='#6f7a8c',
             stroke_width=4.5, stroke_linejoin='round'),
        circle(38, 158, 5, fill='#6f7a8c'),
        # barrel
        path('M112 52 L296 44 Q318 44 318 66 L318 90 Q318 112 296 112 L112 120 Q88 120 88 96 L88 76 Q88 52 112 52Z',
             fill=body, stroke=dk, stroke_width=5, stroke_linejoin='round'),
        path('M112 62 L286 56', fill='none', stroke='#ffffff', stroke_width=7, stroke_linecap='round', stroke_opacity=0.6),
        path('M132 100 L150 100 M160 99 L178 99 M188 98 L206 98', fill='none', stroke=dk, stroke_width=4, stroke_linecap='round',
             stroke_opacity=0.45),
        # lamp socket (the lamp itself is glue_gun_lamp.svg, tinted by the game)
        circle(262, 78, 14, fill='#eaf6fb', stroke=dk, stroke_width=4),
    ]


def glue_gun_trigger(d, ox=0, oy=0):
    g = d.lin([(0, '#ffd27f'), (1, '#f5a93c')], 0, 0, 1, 0)
    return [path('M%d %d L%d %d Q%d %d %d %d L%d %d Q%d %d %d %dZ' % (
        ox + 24, oy + 2, ox + 50, oy + 2, ox + 54, oy + 2, ox + 52, oy + 12, ox + 38, oy + 66, ox + 34, oy + 78, ox + 20, oy + 72),
        fill=g, stroke='#c47d1e', stroke_width=4.5, stroke_linejoin='round'),
        path('M%d %d Q%d %d %d %d' % (ox + 30, oy + 60, ox + 42, oy + 30, ox + 44, oy + 12), fill='none', stroke='#ffffff',
             stroke_width=3, stroke_linecap='round', stroke_opacity=0.6)]


def glue_gun_lamp_items(d, ox=0, oy=0):
    g = d.rad([(0, '#ffffff'), (0.7, '#f2f5f8'), (1, '#cfd6df')], 0.45, 0.4, 0.6)
    return [circle(ox + 18, oy + 18, 12, fill=g, stroke='#b9c2ce', stroke_width=2.5),
            ellipse(ox + 14, oy + 14, 4, 3, fill='#ffffff')]


def glue_gun():
    d = Doc(360, 260)
    items = glue_gun_body(d) + glue_gun_lamp_items(d, 244, 60)
    items = items[:6] + glue_gun_trigger(d, 150, 112) + items[6:]
    save(d, items, 'glue_gun.svg')
    b = Doc(360, 260)
    save(b, glue_gun_body(b), 'glue_gun_body.svg')
    t = Doc(60, 84)
    save(t, glue_gun_trigger(t, 0, 2), 'glue_gun_trigger.svg')
    l = Doc(36, 36)
    save(l, glue_gun_lamp_items(l), 'glue_gun_lamp.svg')


def glue_drop():
    # A bead of hot glue, opaque and shaded so it reads on the cream canvas and on
    # every fabric: a cast shadow, a dark outline, a body that darkens to its lower
    # rim and a glossy highlight. The game fades the whole picture in with the
    # amount of glue, so at any amount the outline and shading show as much as the white.
    d = Doc(80, 80)
    rnd = random.Random(30)
    pts = blob_pts(40, 38, 27, rnd, m=9, jit=0.1)
    shadow = [(x + 2, y + 5) for x, y in pts]
    body = d.rad([(0, '#ffffff'), (0.55, '#f2f6fa'), (0.85, '#cbd8e6'), (1, '#a9bcd1')], 0.4, 0.35, 0.7)
    rim = d.lin([(0, '#8aa2bd', 0), (0.6, '#8aa2bd', 0), (1, '#8aa2bd', 0.65)], 0, 0, 0, 1)
    items = [path(smooth_d(shadow), fill='#3b2a1e', opacity=0.28),
             path(smooth_d(pts), fill=body),
             path(smooth_d(pts), fill=rim, stroke='#56708f', stroke_width=3.5),
             ellipse(29, 27, 11, 6.5, fill='#ffffff', transform='rotate(-30 29 27)'),
             circle(47, 22, 3.2, fill='#ffffff', opacity=0.95),
             path('M24 52 Q33 60 46 58', fill='none', stroke='#ffffff', stroke_width=2.5, stroke_linecap='round',
                  opacity=0.7)]
    save(d, items, 'glue_drop.svg')


def target_ring():
    return dashes(ellipse_poly(60, 60, 50, 50, 120), 12, 7.6, stroke='#ff8fab', stroke_width=6)


def glue_spot():
    d = Doc(120, 120)
    items = [circle(60, 60, 54, fill='#fff3c4', opacity=0.35),
             target_ring(),
             circle(60, 60, 32, fill='#ffffff', opacity=0.8, stroke='#ffb3c7', stroke_width=4),
             circle(60, 60, 13, fill='#ff8fab', stroke='#e06b8a', stroke_width=3),
             circle(56, 56, 4, fill='#ffffff', opacity=0.9)]
    save(d, items, 'glue_spot.svg')


def glue_target():
    # The dashed ring of glue_spot.svg with nothing inside, so it marks where the glue
    # goes without hiding the bead laid there.
    d = Doc(120, 120)
    save(d, [target_ring()], 'glue_target.svg')


def cutting_mat():
    d = Doc(760, 620)
    g = d.lin([(0, '#8fd6ae'), (1, '#67bf92')], 0, 0, 0.3, 1)
    items = [rect(6, 10, 748, 606, 30, fill='#3e7d5c', opacity=0.25),
             rect(4, 4, 748, 604, 30, fill=g, stroke='#3f8f66', stroke_width=6)]
    x0, y0, x1, y1 = 40, 40, 716, 572
    grid = []
    for i, x in enumerate(range(x0, x1 + 1, 26)):
        grid.append(line(x, y0, x, y1, stroke='#ffffff', stroke_width=3 if i % 5 == 0 else 1.3,
                         stroke_opacity=0.75 if i % 5 == 0 else 0.45))
    for i, y in enumerate(range(y0, y1 + 1, 26)):
        grid.append(line(x0, y, x1 - (x1 - x0) % 26, y, stroke='#ffffff', stroke_width=3 if i % 5 == 0 else 1.3,
                         stroke_opacity=0.75 if i % 5 == 0 else 0.45))
    items.append(''.join(grid))
    items.append(line(x0, y1, y1 - y0 + x0, y0, stroke='#ffe98a', stroke_width=3, stroke_opacity=0.7))
    items.append(line(x1 - 14, y1, x1 - 14 - (y1 - y0), y0, stroke='#ffe98a', stroke_width=3, stroke_opacity=0.7))
    ticks = []
    for i, x in enumerate(range(x0, x1 + 1, 13)):
        L = 14 if i % 10 == 0 else (9 if i % 2 == 0 else 5)
        ticks.append(rect(x - 1, 14, 2, L, 0, fill='#ffffff', opacity=0.85))
        ticks.append(rect(x - 1, 604 - 14 - L, 2, L, 0, fill='#ffffff', opacity=0.85))
    for i, y in enumerate(range(y0, y1 + 1, 13)):
        L = 14 if i % 10 == 0 else (9 if i % 2 == 0 else 5)
        ticks.append(rect(14, y - 1, L, 2, 0, fill='#ffffff', opacity=0.85))
        ticks.append(rect(748 - 14 - L, y - 1, L, 2, 0, fill='#ffffff', opacity=0.85))
    items.append(''.join(ticks))
    for cx, cy in ((22, 22), (734, 22), (22, 590), (734, 590)):
        items.append(circle(cx, cy, 6, fill='#ffffff', opacity=0.6))
    items.append(path('M40 28 L300 22', stroke='#ffffff', stroke_width=6, stroke_linecap='round', stroke_opacity=0.25, fill='none'))
    save(d, items, 'cutting_mat.svg')


def cutter():
    d = Doc(200, 360)
    handle = d.lin([(0, '#b3ecdf'), (0.55, '#7fd6c2'), (1, '#4fb8a2')], 0, 0, 1, 0)
    blade = d.rad([(0, '#ffffff'), (0.6, '#dfe4ec'), (1, '#a4adbd')], 0.4, 0.35, 0.65)
    guard = d.lin([(0, '#ffc2d2'), (1, '#ff8fab')], 0, 0, 0, 1)
    items = [
        # blade (child-0 blade collider sits around the bottom of this disc)
        circle(100, 284, 64, fill=blade, stroke='#7d889b', stroke_width=4),
        circle(100, 284, 56, fill='none', stroke='#ffffff', stroke_width=3, stroke_opacity=0.8),
        # guard over the upper half
        path('M30 286 A70 70 0 0 1 170 286 L150 286 A50 50 0 0 0 50 286Z', fill=guard, stroke='#d45a7c', stroke_width=4.5,
             stroke_linejoin='round'),
        # handle
        path('M74 20 Q100 6 126 20 Q138 28 136 60 L128 236 Q126 258 100 258 Q74 258 72 236 L64 60 Q62 28 74 20Z', fill=handle,
             stroke='#3a9a85', stroke_width=5, stroke_linejoin='round'),
        rect(74, 96, 52, 76, 14, fill='#ffffff', opacity=0.5),
    ]
    for k in range(5):
        items.append(rect(82, 104 + k * 13, 36, 6, 3, fill='#3a9a85', opacity=0.35))
    items += [
        path('M80 36 Q86 26 100 24', fill='none', stroke='#ffffff', stroke_width=6, stroke_linecap='round', stroke_opacity=0.7),
        circle(100, 284, 14, fill='#f4f6fa', stroke='#7d889b', stroke_width=4),
        circle(100, 284, 5, fill='#7d889b'),
    ]
    save(d, items, 'cutter.svg')


def dot():
    d = Doc(24, 24)
    save(d, [circle(12, 12, 8.5, fill='#ffffff', stroke='#6f7a8c', stroke_width=3.5)], 'dot.svg')


def start_point():
    d = Doc(80, 80)
    items = [circle(40, 40, 36, fill='#ff8fab', opacity=0.25),
             circle(40, 40, 28, fill='#ffffff', stroke='#ff6f91', stroke_width=5),
             polygon(star_pts(40, 41, 18, 8), fill='#ffd23f', stroke='#e59a1c', stroke_width=3, stroke_linejoin='round'),
             circle(35, 35, 3, fill='#ffffff')]
    save(d, items, 'start_point.svg')


def stopwatch():
    d = Doc(220, 260)
    bezel = d.lin([(0, '#ffc2b0'), (1, '#ff8f7a')], 0, 0, 0, 1)
    face_g = d.rad([(0, '#ffffff'), (0.8, '#fbf8ff'), (1, '#e9e4f5')], 0.45, 0.4, 0.6)
    items = [
        rect(96, 14, 28, 30, 8, fill='#ffd27f', stroke='#c48a2a', stroke_width=4),
        rect(88, 8, 44, 14, 7, fill='#ffd27f', stroke='#c48a2a', stroke_width=4),
        rect(170, 52, 22, 30, 7, fill='#ffd27f', stroke='#c48a2a', stroke_width=4, transform='rotate(40 181 67)'),
        circle(110, 152, 100, fill=bezel, stroke='#d9604c', stroke_width=5),
        circle(110, 152, 82, fill=face_g, stroke='#e8a090', stroke_width=4),
    ]
    ticks = []
    for i in range(60):
        a = math.radians(i * 6 - 90)
        big = i % 5 == 0
        r1, r2 = (62, 76) if big else (70, 76)
        ticks.append('M%s %sL%s %s' % (n(110 + r1 * math.cos(a)), n(152 + r1 * math.sin(a)),
                                      n(110 + r2 * math.cos(a)), n(152 + r2 * math.sin(a))))
    items.append(path(''.join(ticks[i] for i in range(60) if i % 5 == 0), stroke='#6f6a86', stroke_width=4,
                      stroke_linecap='round', fill='none'))
    items.append(path(''.join(ticks[i] for i in range(60) if i % 5), stroke='#b6b0c9', stroke_width=2,
                      stroke_linecap='round', fill='none'))
    items.append(path('M40 112 A86 86 0 0 1 96 68', fill='none', stroke='#ffffff', stroke_width=7, stroke_linecap='round',
                      stroke_opacity=0.7))
    save(d, items, 'stopwatch.svg')


def tick():
    d = Doc(120, 120)
    g = d.rad([(0, '#a6f0a0'), (1, '#4cc45a')], 0.4, 0.35, 0.7)
    items = [circle(60, 63, 54, fill='#2f8f3e', opacity=0.25),
             circle(60, 58, 52, fill=g, stroke='#ffffff', stroke_width=6),
             circle(60, 58, 55, fill='none', stroke='#3a9c4a', stroke_width=2.5),
             path('M34 60 L52 78 L88 40', fill='none', stroke='#2f8f3e', stroke_width=17, stroke_linecap='round',
                  stroke_linejoin='round', stroke_opacity=0.35, transform='translate(0 3)'),
             path('M34 60 L52 78 L88 40', fill='none', stroke='#ffffff', stroke_width=14, stroke_linecap='round',
                  stroke_linejoin='round'),
             ellipse(40, 30, 14, 7, fill='#ffffff', opacity=0.45, transform='rotate(-30 40 30)')]
    save(d, items, 'tick.svg')


def hint_hand():
    d = Doc(160, 200)
    skin = d.lin([(0, '#ffe6d2'), (1, '#ffc9a3')], 0, 0, 1, 1)
    ol = '#c98d6a'
    items = [
        # sleeve cuff
        rect(44, 170, 92, 26, 10, fill='#a9c8ff', stroke='#5f87cf', stroke_width=4.5),
        # index finger pointing up (tip at about (70, 10))
        rect(52, 8, 36, 104, 18, fill=skin, stroke=ol, stroke_width=4.5),
        # palm behind the curled fingers
        path('M50 96 L120 96 Q146 96 146 124 L146 150 Q146 180 116 180 L70 180 Q42 180 42 150 L42 108 Q42 96 50 96Z',
             fill=skin, stroke=ol, stroke_width=4.5, stroke_linejoin='round'),
        # three curled fingers
        rect(84, 92, 60, 28, 14, fill=skin, stroke=ol, stroke_width=4),
        rect(86, 118, 58, 28, 14, fill=skin, stroke=ol, stroke_width=4),
        rect(88, 144, 52, 26, 13, fill=skin, stroke=ol, stroke_width=4),
        # thumb folded across the palm
        path('M44 118 Q46 104 60 108 L92 128 Q102 136 94 146 Q86 152 74 148 L50 140 Q42 134 44 118Z', fill=skin, stroke=ol,
             stroke_width=4, stroke_linejoin='round'),
        ellipse(96, 100, 6, 3, fill='#ffffff', opacity=0.5),
        rect(60, 14, 12, 30, 6, fill='#ffffff', opacity=0.55),
    ]
    save(d, items, 'hint_hand.svg')


def sparkle():
    d = Doc(64, 64)
    g = d.rad([(0, '#ffffff'), (0.6, '#ffffff'), (1, '#fff6cc')], 0.5, 0.5, 0.5)
    items = [circle(32, 32, 14, fill='#ffffff', opacity=0.35),
             path('M32 2 Q35 29 62 32 Q35 35 32 62 Q29 35 2 32 Q29 29 32 2Z', fill=g)]
    save(d, items, 'sparkle.svg')


def confetti():
    d = Doc(40, 24)
    g = d.lin([(0, '#ffffff'), (1, '#e4e6f0')], 0, 0, 0, 1)
    items = [path('M3 12 Q11 2 20 10 Q29 18 37 8 L37 16 Q29 26 20 18 Q11 10 3 20Z', fill=g, stroke='#d3d6e2', stroke_width=1.5)]
    save(d, items, 'confetti.svg')


def confetti_shapes():
    # White, so each burst tints them its own colour: a disc and a little square.
    d = Doc(24, 24)
    save(d, [circle(12, 12, 10, fill='#ffffff', stroke='#e4e6f0', stroke_width=1.5)], 'confetti_dot.svg')
    d = Doc(24, 24)
    save(d, [rect(3, 3, 18, 18, rx=3, fill='#ffffff', stroke='#e4e6f0', stroke_width=1.5)], 'confetti_square.svg')


def build():
    water_pump(); water_drop()
    for i in range(4):
        towel(i)
    brush(); air_gun(); glue_gun(); glue_drop(); glue_spot(); glue_target(); cutting_mat(); cutter(); dot(); start_point()
    stopwatch(); tick(); hint_hand(); sparkle(); confetti(); confetti_shapes()


if __name__ == '__main__':
    build()
