from lib import *
from tools import save

W, H = 1920, 1080
TABLE_Y = 262


def spool(d, x, y, col, s=1.0):
    wood = d.lin([(0, '#f6d7ae'), (1, '#d9a86f')], 0, 0, 1, 0)
    thread = d.lin([(0, tint(col, 0.35)), (0.5, col), (1, shade(col, 0.8))], 0, 0, 1, 0)
    items = [rect(-34, -52, 68, 14, 6, fill=wood, stroke='#a97a48', stroke_width=4),
             rect(-28, -40, 56, 80, 8, fill=thread, stroke=shade(col, 0.7), stroke_width=4),
             rect(-34, 38, 68, 14, 6, fill=wood, stroke='#a97a48', stroke_width=4)]
    for k in range(6):
        items.append(line(-26, -30 + k * 13, 26, -26 + k * 13, stroke=shade(col, 0.75), stroke_width=2, stroke_opacity=0.5))
    items.append(rect(-20, -36, 8, 70, 4, fill='#ffffff', opacity=0.35))
    return group(items, transform='translate(%s %s) scale(%s)' % (n(x), n(y), n(s)))


def button_piece(x, y, r, col):
    items = [circle(x, y + 3, r, fill='#7a5230', opacity=0.2),
             circle(x, y, r, fill=col, stroke=shade(col, 0.72), stroke_width=4),
             circle(x, y, r * 0.7, fill='none', stroke=shade(col, 0.85), stroke_width=2.5)]
    for dx, dy in ((-1, -1), (1, -1), (-1, 1), (1, 1)):
        items.append(circle(x + dx * r * 0.22, y + dy * r * 0.22, r * 0.12, fill=shade(col, 0.6)))
    items.append(ellipse(x - r * 0.35, y - r * 0.4, r * 0.25, r * 0.14, fill='#ffffff', opacity=0.6))
    return ''.join(items)


def build():
    d = Doc(W, H)
    items = []
    # wall
    items.append(rect(0, 0, W, TABLE_Y + 20, fill=d.lin([(0, '#ffeee6'), (1, '#fcdcd2')], 0, 0, 0, 1)))
    stripes = [rect(x, 0, 44, TABLE_Y, fill='#ffffff', opacity=0.28) for x in range(0, W, 96)]
    items.append(''.join(stripes))
    dots = [circle(x + 70, y, 4, fill='#f7c6c0', opacity=0.8) for x in range(0, W, 96) for y in range(30, TABLE_Y, 60)]
    items.append(''.join(dots))
    # bunting
    garland = []
    cols = ['#ff9fb8', '#ffd27f', '#9fe3c9', '#a9c8ff', '#cdb4ff']
    pts = []
    for i in range(0, 97):
        x = i * 20
        t = (x % 960) / 960
        pts.append((x, 26 + 70 * math.sin(math.pi * t)))
    garland.append(path(poly_d(pts, False), fill='none', stroke='#c98d9a', stroke_width=4))
    k = 0
    for i in range(2, 96, 4):
        x0, y0 = pts[i]
        x1, y1 = pts[i + 2]
        mx, my = (x0 + x1) / 2, (y0 + y1) / 2
        if abs(x0 % 960) < 30 or abs(x1 % 960) < 30:
            continue
        c = cols[k % len(cols)]
        k += 1
        garland.append(polygon([(x0, y0), (x1, y1), (mx + 2, my + 58)], fill=c, stroke=shade(c, 0.78), stroke_width=3,
                               stroke_linejoin='round'))
        garland.append(circle(mx, my + 18, 4.5, fill='#ffffff', opacity=0.8))
    items.append(''.join(garland))
    # shelf with spools and a button jar, on the right
    items.append(rect(1400, 222, 470, 18, 6, fill='#e3b27c', stroke='#a97a48', stroke_width=4))
    items.append(polygon([(1440, 240), (1470, 240), (1440, 262)], fill='#c89460'))
    items.append(polygon([(1830, 240), (1800, 240), (1830, 262)], fill='#c89460'))
    items.append(spool(d, 1460, 170, '#ff8fab', 0.95))
    items.append(spool(d, 1545, 176, '#7fd6c2', 0.85))
    items.append(spool(d, 1618, 180, '#ffd27f', 0.78))
    jar = d.lin([(0, '#eaf6ff', 0.9), (1, '#cfe6f7', 0.8)], 0, 0, 1, 0)
    items.append(rect(1690, 128, 110, 96, 18, fill=jar, stroke='#8fb3cc', stroke_width=4))
    for bx, by, c in ((1716, 196, '#ff9fb8'), (1748, 200, '#a9c8ff'), (1778, 194, '#ffd27f'), (1730, 170, '#9fe3c9'),
                      (1766, 168, '#cdb4ff')):
        items.append(circle(bx, by, 14, fill=c, stroke=shade(c, 0.75), stroke_width=3))
    items.append(rect(1700, 114, 90, 20, 8, fill='#ff9fb8', stroke='#cf5f7d', stroke_width=4))
    items.append(rect(1704, 140, 12, 70, 6, fill='#ffffff', opacity=0.5))
    # a little framed heart picture on the left wall
    items.append(rect(336, 134, 118, 100, 10, fill='#7a5230', opacity=0.15, transform='translate(4 6)'))
    items.append(rect(336, 134, 118, 100, 10, fill='#fffaf3', stroke='#e3b27c', stroke_width=10))
    items.append(path(poly_d(heart_poly(395, 184, 2.1, 80)), fill='#ff9fb8', stroke='#d9709a', stroke_width=3))
    # table top
    items.append(rect(0, TABLE_Y, W, H - TABLE_Y, fill=d.lin([(0, '#f6d9b3'), (1, '#e8bf8d')], 0, 0, 0, 1)))
    items.append(rect(0, TABLE_Y, W, 16, fill='#fff1dc', opacity=0.8))
    items.append(rect(0, TABLE_Y + 16, W, 6, fill='#c99a68', opacity=0.45))
    rnd = random.Random(77)
    plank_h = 164
    grain = []
    y = TABLE_Y + 22
    while y < H:
        y2 = min(H, y + plank_h)
        for g in range(7):
            gy = rnd.uniform(y + 12, y2 - 12)
            amp = rnd.uniform(2, 7)
            ph = rnd.uniform(0, 6.28)
            per = rnd.uniform(300, 700)
            gp = [(x, gy + amp * math.sin(ph + 2 * math.pi * x / per)) for x in range(-20, W + 41, 40)]
            dark = rnd.random() < 0.6
            grain.append(path(smooth_d(gp, False), fill='none', stroke='#c08a55' if dark else '#fff3e2',
                              stroke_width=rnd.uniform(2, 4), stroke_opacity=round(rnd.uniform(0.12, 0.25), 2)))
        if y2 < H:
            grain.append(rect(0, y2 - 3, W, 5, fill='#b98553', opacity=0.38))
            grain.append(rect(0, y2 + 2, W, 3, fill='#fff3e2', opacity=0.35))
            # staggered board joints
            jx = rnd.uniform(300, 800)
            while jx < W:
                grain.append(rect(jx, y, 4, y2 - y, fill='#b98553', opacity=0.3))
                jx += rnd.uniform(700, 1100)
        y = y2
    items.append(''.join(grain))
    for kx, ky in ((720, 420), (1500, 780), (420, 930)):
        for r, op in ((26, 0.18), (16, 0.2), (7, 0.3)):
            items.append(ellipse(kx, ky, r * 1.9, r * 0.7, fill='none', stroke='#a8763f', stroke_width=3, stroke_opacity=op))
    # warm light on the working area and a soft vignette
    items.append(ellipse(1040, 600, 800, 420, fill=d.rad([(0, '#ffffff', 0.28), (1, '#ffffff', 0)], 1040, 600, 800, user=True),
                         transform='translate(1040 600) scale(1 0.55) translate(-1040 -600)'))
    items.append(rect(0, 0, W, H, fill=d.rad([(0, '#5a3418', 0), (0.62, '#5a3418', 0), (1, '#5a3418', 0.22)], 960, 560, 1150,
                                               user=True)))
    # crafty bits resting on the corners of the table
    items.append(button_piece(1820, 990, 26, '#ff9fb8'))
    items.append(button_piece(1760, 1040, 18, '#a9c8ff'))
    items.append(button_piece(1870, 1050, 15, '#ffd27f'))
    items.append(button_piece(1850, 330, 20, '#9fe3c9'))
    thread = 'M1640 1080 C1660 1040 1720 1050 1700 1010 C1680 970 1760 960 1790 990'
    items.append(path(thread, fill='none', stroke='#ff8fab', stroke_width=4, stroke_linecap='round', stroke_opacity=0.8))
    save(d, items, 'background.svg')


if __name__ == '__main__':
    build()
