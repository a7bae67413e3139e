"""Level 2's interface: the decorating tools' menu icons, the bottom bar's panel,
the option frame round a placed picture with its zoom, remove and OK buttons,
and the spot that marks where the pump waters next."""
from base import *


def icon_paint(d):
    body = d.lin([(0, '#ffb0c4'), (1, '#f47a98')], 0, 0, 1, 0)
    return [
        path('M26 46 Q26 34 38 32 L62 32 Q74 34 74 46 L78 92 Q78 102 66 102 L34 102 Q22 102 22 92Z', fill=body,
             stroke='#c25675', stroke_width=4, stroke_linejoin='round'),
        rect(32, 60, 36, 26, 8, fill='#ffffff', opacity=0.9),
        circle(42, 72, 5, fill=PAINTS[2]), circle(56, 70, 5, fill=PAINTS[4]),
        path('M40 32 L44 18 L56 18 L60 32Z', fill='#ffffff', stroke='#9a90ad', stroke_width=3.5,
             stroke_linejoin='round'),
        path('M86 24 C86 24 76 40 76 46 A10 10 0 0 0 96 46 C96 40 86 24 86 24Z', fill=PAINTS[4], stroke='#3f86c9',
             stroke_width=3),
    ]


def icon_glitter(d):
    items = [path('M20 96 L58 30', stroke='#8e74e0', stroke_width=10, stroke_linecap='round'),
             path('M52 40 Q62 20 84 18 Q86 40 66 50Z', fill='#fff2d8', stroke='#c7a57a', stroke_width=3.5,
                  stroke_linejoin='round')]
    for (x, y, r, c) in ((82, 58, 10, GLITTERS[0][0]), (94, 32, 7, GLITTERS[2][0]), (70, 80, 8, GLITTERS[3][0]),
                         (96, 82, 6, GLITTERS[5][0])):
        items.append(polygon(star_pts(x, y, r, r * 0.35, 4, 45), fill=c, stroke=shade(c, 0.7), stroke_width=2))
    return items


def icon_pattern(d):
    items = [rect(16, 16, 78, 78, 16, fill='#ffffff', stroke='#b77bff', stroke_width=4)]
    for row in range(3):
        for col in range(3):
            x, y = 32 + col * 23, 32 + row * 23
            c = PAINTS[(row * 3 + col) % 7]
            if (row + col) % 2:
                items.append(polygon(star_pts(x, y, 9, 4, 5), fill=c, stroke=shade(c, 0.75), stroke_width=1.5))
            else:
                items.append(circle(x, y, 7, fill=c, stroke=shade(c, 0.75), stroke_width=1.5))
    return items


def icon_diamond(d):
    col = '#7fd8ff'
    pts = [(30, 40), (46, 22), (64, 22), (80, 40), (55, 92)]
    return [polygon(pts, fill=tint(col, 0.3), stroke='#3f86c9', stroke_width=4, stroke_linejoin='round'),
            polygon([(30, 40), (80, 40), (55, 92)], fill=col, stroke='#3f86c9', stroke_width=2.5,
                    stroke_linejoin='round'),
            polygon([(46, 22), (55, 40), (64, 22)], fill='#ffffff', opacity=0.8),
            polygon(star_pts(86, 22, 10, 3, 4, 45), fill='#ffffff', stroke='#3f86c9', stroke_width=2)]


def icon_spray(d):
    body = d.lin([(0, '#c5f0c1'), (1, '#6fc86a')], 0, 0, 1, 0)
    items = [rect(44, 40, 40, 62, 10, fill=body, stroke='#3f8f3b', stroke_width=4),
             rect(52, 26, 24, 16, 5, fill='#eef2f8', stroke='#8e9ab0', stroke_width=3),
             rect(36, 28, 18, 10, 4, fill='#ffffff', stroke='#8e9ab0', stroke_width=3)]
    for (x, y, r) in ((24, 30, 5), (16, 44, 4), (26, 52, 6), (12, 24, 3.5), (30, 16, 4)):
        items.append(circle(x, y, r, fill=PAINTS[3], opacity=0.85))
    return items


ICONS = {'paint': icon_paint, 'glitter': icon_glitter, 'pattern': icon_pattern, 'diamond': icon_diamond,
         'spray': icon_spray}


def bottom_bar():
    d = Doc(1300, 200)
    face = d.lin([(0, '#fffaf3'), (1, '#fbeadb')], 0, 0, 0, 1)
    return d, [rect(6, 14, 1288, 186, 44, fill='#a06f8f', opacity=0.22),
               rect(6, 6, 1288, 180, 44, fill=face, stroke='#e3a6bd', stroke_width=6),
               dashes(rounded_poly([(26, 24), (1274, 24), (1274, 168), (26, 168)], 30, 8), 12, 9,
                      stroke='#f0b9cc', stroke_width=3.5)]


def option_frame():
    d = Doc(280, 280)
    return d, [rect(14, 14, 252, 252, 26, fill='#ffffff', fill_opacity=0.12),
               dashes(rounded_poly([(14, 14), (266, 14), (266, 266), (14, 266)], 26, 8), 16, 10,
                      stroke='#ffffff', stroke_width=6),
               dashes(rounded_poly([(14, 14), (266, 14), (266, 266), (14, 266)], 26, 8), 16, 10,
                      stroke='#b77bff', stroke_width=3)]


def round_button(col, glyph):
    d = Doc(76, 76)
    face = d.lin([(0, tint(col, 0.35)), (1, col)], 0, 0, 0, 1)
    return d, [circle(38, 41, 33, fill=shade(col, 0.6), opacity=0.4),
               circle(38, 38, 33, fill=face, stroke='#ffffff', stroke_width=5),
               path('M20 28 A20 20 0 0 1 38 16', fill='none', stroke='#ffffff', stroke_width=4,
                    stroke_linecap='round', stroke_opacity=0.7)] + glyph


def glyph_plus(minus=False):
    items = [path('M24 38 L52 38', stroke='#ffffff', stroke_width=8, stroke_linecap='round')]
    if not minus:
        items.append(path('M38 24 L38 52', stroke='#ffffff', stroke_width=8, stroke_linecap='round'))
    return items


def glyph_cross():
    return [path('M27 27 L49 49 M49 27 L27 49', stroke='#ffffff', stroke_width=8, stroke_linecap='round')]


def glyph_tick():
    return [path('M24 39 L34 49 L53 28', fill='none', stroke='#ffffff', stroke_width=8, stroke_linecap='round',
                 stroke_linejoin='round')]


def place_zone():
    """The soft glowing spot a new picture waits on."""
    d = Doc(300, 300)
    glow = d.rad([(0, '#ffffff', 0.5), (0.7, '#fff3b0', 0.25), (1, '#fff3b0', 0)])
    return d, [circle(150, 150, 150, fill=glow)]


def build():
    for name, fn in ICONS.items():
        d = Doc(110, 110)
        save(d, fn(d), 'icon_%s.svg' % name)
    for name, maker in (('bottom_bar.svg', bottom_bar), ('option_frame.svg', option_frame),
                        ('place_zone.svg', place_zone)):
        d, items = maker()
        save(d, items, name)
    for name, col, glyph in (('button_zoom_in.svg', '#52c7e8', glyph_plus()),
                             ('button_zoom_out.svg', '#7b8cff', glyph_plus(True)),
                             ('button_remove.svg', '#ff6f91', glyph_cross()),
                             ('button_ok.svg', '#5cc65a', glyph_tick())):
        d, items = round_button(col, glyph)
        save(d, items, name)
