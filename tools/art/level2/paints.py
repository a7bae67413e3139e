"""The paint tool's pictures: a squeeze bottle per colour, the paint brush whose
bristle tip is the picture's middle (the brush jumps there under the finger), a
spray can per colour whose nozzle is the picture's middle, and the white paint
blob that the colour buttons tint."""
from base import *


def bottle(col):
    d = Doc(180, 260)
    body = d.lin([(0, tint(col, 0.35)), (0.5, col), (1, shade(col, 0.8))], 0, 0, 1, 0)
    cap = d.lin([(0, '#ffffff'), (1, '#dcd6e8')], 0, 0, 1, 0)
    items = [
        shadow_ellipse(d, 92, 248, 70, 10),
        path('M40 110 Q40 84 66 80 L114 80 Q140 84 140 110 L146 222 Q146 246 120 246 L60 246 Q34 246 34 222Z',
             fill=body, stroke=shade(col, 0.62), stroke_width=5, stroke_linejoin='round'),
        rect(52, 100, 14, 126, 7, fill='#ffffff', opacity=0.45),
        rect(54, 148, 72, 62, 16, fill='#ffffff', opacity=0.92),
        circle(78, 172, 9, fill=PAINTS[0]), circle(98, 168, 9, fill=PAINTS[2]), circle(90, 190, 9, fill=PAINTS[4]),
        circle(108, 188, 6, fill=col, stroke=shade(col, 0.7), stroke_width=2),
        path('M62 80 L70 52 L110 52 L118 80Z', fill=cap, stroke='#9a90ad', stroke_width=4, stroke_linejoin='round'),
        path('M80 52 L86 18 Q90 10 94 18 L100 52Z', fill=cap, stroke='#9a90ad', stroke_width=4, stroke_linejoin='round'),
        path('M90 14 C90 14 80 26 84 32 Q90 38 96 32 C100 26 90 14 90 14Z', fill=col, stroke=shade(col, 0.65),
             stroke_width=2.5),
    ]
    return d, items


def paint_brush():
    d = Doc(240, 240)
    handle = d.lin([(0, '#ff9fb8'), (1, '#e06d8f')], 0, 0, 1, 0)
    ferrule = d.lin([(0, '#f4f6fa'), (0.5, '#c3c9d4'), (1, '#9aa2b0')], 0, 0, 1, 0)
    bristle = d.lin([(0, '#fff4e0'), (1, '#e8c79a')], 0, 0, 0, 1)
    # Drawn pointing down-left with its tip at (120, 120), then tilted.
    items = [group([
        rect(-13, -150, 26, 100, 13, fill=handle, stroke='#b94f72', stroke_width=4),
        rect(-7, -142, 6, 80, 3, fill='#ffffff', opacity=0.5),
        rect(-15, -56, 30, 26, 5, fill=ferrule, stroke='#7e8695', stroke_width=3),
        path('M-15 -30 Q-18 -12 -6 -2 Q0 4 6 -2 Q18 -12 15 -30Z', fill=bristle, stroke='#b88a58', stroke_width=3,
             stroke_linejoin='round'),
        path('M-8 -26 Q-8 -12 -2 -6', fill='none', stroke='#ffffff', stroke_width=2.5, stroke_opacity=0.8),
    ], transform='translate(120 120) rotate(35)')]
    return d, items


def spray_can(col):
    d = Doc(300, 300)
    body = d.lin([(0, tint(col, 0.3)), (0.55, col), (1, shade(col, 0.75))], 0, 0, 1, 0)
    metal = d.lin([(0, '#f4f6fa'), (0.5, '#c3c9d4'), (1, '#9aa2b0')], 0, 0, 1, 0)
    # The nozzle's opening is the middle of the picture; the can stands below and right of it.
    items = [
        shadow_ellipse(d, 212, 290, 60, 8),
        rect(166, 112, 92, 172, 18, fill=body, stroke=shade(col, 0.6), stroke_width=5),
        rect(178, 128, 12, 140, 6, fill='#ffffff', opacity=0.45),
        rect(180, 176, 64, 56, 12, fill='#ffffff', opacity=0.9),
        path('M196 216 Q212 186 228 216', fill='none', stroke=col, stroke_width=7, stroke_linecap='round'),
        circle(204, 196, 5, fill=col), circle(222, 192, 4, fill=col),
        path('M172 114 Q172 88 212 84 Q252 88 252 114Z', fill=metal, stroke='#7e8695', stroke_width=4),
        rect(194, 66, 36, 22, 6, fill=metal, stroke='#7e8695', stroke_width=4),
        rect(152, 140, 50, 20, 7, fill='#ffffff', stroke='#7e8695', stroke_width=4, transform='rotate(-8 150 150)'),
        circle(150, 150, 6, fill='#6f7a8c'),
    ]
    return d, items


def swatch():
    d = Doc(110, 110)
    rnd = random.Random(3)
    pts = blob_pts(55, 57, 40, rnd, m=10, jit=0.12)
    items = [path(smooth_d(blob_pts(55, 62, 40, random.Random(3), m=10, jit=0.12)), fill='#000000', opacity=0.15),
             path(smooth_d(pts), fill='#ffffff', stroke='#d8d2e4', stroke_width=3),
             ellipse(42, 42, 13, 8, fill='#ffffff', transform='rotate(-30 42 42)'),
             ellipse(42, 42, 13, 8, fill='none', stroke='#ffffff', stroke_width=2, transform='rotate(-30 42 42)')]
    return d, items


def build():
    for k, col in enumerate(PAINTS):
        d, items = bottle(col)
        save(d, items, 'bottle%d.svg' % k)
        d, items = spray_can(col)
        save(d, items, 'spray_can%d.svg' % k)
    d, items = paint_brush()
    save(d, items, 'paint_brush.svg')
    d, items = swatch()
    save(d, items, 'swatch.svg')
