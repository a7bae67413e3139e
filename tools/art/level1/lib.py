import math, os, random

# The generated files live in content/art/level1.
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..', 'content', 'art', 'level1')


def n(x):
    s = '%.1f' % x
    if s.endswith('.0'):
        s = s[:-2]
    if s == '-0':
        s = '0'
    return s


def hexrgb(c):
    c = c.lstrip('#')
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def rgbhex(r, g, b):
    return '#%02x%02x%02x' % tuple(max(0, min(255, int(round(v)))) for v in (r, g, b))


def shade(c, k):
    r, g, b = hexrgb(c)
    return rgbhex(r * k, g * k, b * k)


def tint(c, k):
    r, g, b = hexrgb(c)
    return rgbhex(r + (255 - r) * k, g + (255 - g) * k, b + (255 - b) * k)


def mix(a, b, k):
    a, b = hexrgb(a), hexrgb(b)
    return rgbhex(*(a[i] + (b[i] - a[i]) * k for i in range(3)))


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip('_').replace('_', '-')
        if isinstance(v, float):
            v = n(v)
        out.append('%s="%s"' % (k, v))
    return ' '.join(out)


class Doc:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self.gid = 0

    def add(self, s):
        self.body.append(s)
        return self

    def _stops(self, stops):
        out = []
        for st in stops:
            off, col = st[0], st[1]
            op = st[2] if len(st) > 2 else 1
            extra = '' if op == 1 else ' stop-opacity="%s"' % n(op)
            out.append('<stop offset="%s" stop-color="%s"%s/>' % (n(off), col, extra))
        return ''.join(out)

    def lin(self, stops, x1=0, y1=0, x2=0, y2=1, user=False):
        self.gid += 1
        gid = 'g%d' % self.gid
        units = ' gradientUnits="userSpaceOnUse"' if user else ''
        c = (lambda v: n(v)) if user else (lambda v: n(v * 100) + '%')
        self.defs.append('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s"%s>%s</linearGradient>' % (
            gid, c(x1), c(y1), c(x2), c(y2), units, self._stops(stops)))
        return 'url(#%s)' % gid

    def rad(self, stops, cx=0.5, cy=0.5, r=0.5, user=False):
        self.gid += 1
        gid = 'g%d' % self.gid
        units = ' gradientUnits="userSpaceOnUse"' if user else ''
        c = (lambda v: n(v)) if user else (lambda v: n(v * 100) + '%')
        self.defs.append('<radialGradient id="%s" cx="%s" cy="%s" r="%s" fx="%s" fy="%s"%s>%s</radialGradient>' % (
            gid, c(cx), c(cy), c(r), c(cx), c(cy), units, self._stops(stops)))
        return 'url(#%s)' % gid

    def text(self):
        d = '<defs>%s</defs>\n' % '\n'.join(self.defs) if self.defs else ''
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n%s%s\n</svg>\n'
                % (self.w, self.h, self.w, self.h, d, '\n'.join(self.body)))

    def save(self, name):
        os.makedirs(OUT, exist_ok=True)
        with open(os.path.join(OUT, name), 'w') as fh:
            fh.write(self.text())


# ---- elements
def path(d, **kw):
    return '<path d="%s" %s/>' % (d, attrs(**kw))


def rect(x, y, w, h, rx=0, **kw):
    r = ' rx="%s" ry="%s"' % (n(rx), n(rx)) if rx else ''
    return '<rect x="%s" y="%s" width="%s" height="%s"%s %s/>' % (n(x), n(y), n(w), n(h), r, attrs(**kw))


def circle(cx, cy, r, **kw):
    return '<circle cx="%s" cy="%s" r="%s" %s/>' % (n(cx), n(cy), n(r), attrs(**kw))


def ellipse(cx, cy, rx, ry, **kw):
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" %s/>' % (n(cx), n(cy), n(rx), n(ry), attrs(**kw))


def polygon(pts, **kw):
    return '<polygon points="%s" %s/>' % (' '.join('%s,%s' % (n(x), n(y)) for x, y in pts), attrs(**kw))


def group(items, **kw):
    return '<g %s>%s</g>' % (attrs(**kw), ''.join(items))


def line(x1, y1, x2, y2, **kw):
    return path('M%s %sL%s %s' % (n(x1), n(y1), n(x2), n(y2)), **kw)


# ---- geometry
def poly_d(pts, closed=True):
    s = 'M' + ' L'.join('%s %s' % (n(x), n(y)) for x, y in pts)
    return s + ('Z' if closed else '')


def smooth_d(pts, closed=True, k=1.0):
    """Catmull-Rom through pts as cubic Beziers."""
    m = len(pts)
    if closed:
        P = lambda i: pts[i % m]
        segs = range(m)
    else:
        P = lambda i: pts[max(0, min(m - 1, i))]
        segs = range(m - 1)
    d = 'M%s %s' % (n(pts[0][0]), n(pts[0][1]))
    for i in segs:
        p0, p1, p2, p3 = P(i - 1), P(i), P(i + 1), P(i + 2)
        c1 = (p1[0] + (p2[0] - p0[0]) / 6 * k, p1[1] + (p2[1] - p0[1]) / 6 * k)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6 * k, p2[1] - (p3[1] - p1[1]) / 6 * k)
        d += ' C%s %s %s %s %s %s' % (n(c1[0]), n(c1[1]), n(c2[0]), n(c2[1]), n(p2[0]), n(p2[1]))
    return d + ('Z' if closed else '')


def rounded_poly(corners, r, segs=12):
    out = []
    m = len(corners)
    rs = r if isinstance(r, (list, tuple)) else [r] * m
    for i in range(m):
        p0, p1, p2 = corners[i - 1], corners[i], corners[(i + 1) % m]
        v1 = (p0[0] - p1[0], p0[1] - p1[1])
        v2 = (p2[0] - p1[0], p2[1] - p1[1])
        l1, l2 = math.hypot(*v1), math.hypot(*v2)
        u1 = (v1[0] / l1, v1[1] / l1)
        u2 = (v2[0] / l2, v2[1] / l2)
        ang = math.acos(max(-1, min(1, u1[0] * u2[0] + u1[1] * u2[1])))
        rr = rs[i]
        t = rr / math.tan(ang / 2)
        a = (p1[0] + u1[0] * t, p1[1] + u1[1] * t)
        b = (p1[0] + u2[0] * t, p1[1] + u2[1] * t)
        # quadratic-ish arc via bezier-like sampling with control p1 (good enough, smooth)
        for j in range(segs + 1):
            s = j / segs
            x = (1 - s) ** 2 * a[0] + 2 * (1 - s) * s * p1[0] + s * s * b[0]
            y = (1 - s) ** 2 * a[1] + 2 * (1 - s) * s * p1[1] + s * s * b[1]
            out.append((x, y))
    return out


def ellipse_poly(cx, cy, rx, ry, m=120, a0=0):
    return [(cx + rx * math.cos(a0 + 2 * math.pi * i / m), cy + ry * math.sin(a0 + 2 * math.pi * i / m)) for i in range(m)]


def heart_poly(cx, cy, s, m=240):
    pts = []
    for i in range(m):
        t = 2 * math.pi * i / m
        x = 16 * math.sin(t) ** 3
        y = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
        pts.append((cx + x * s, cy - y * s))
    return pts


def star_pts(cx, cy, R, r, k=5, rot=-90):
    pts = []
    for i in range(2 * k):
        a = math.radians(rot + 180 * i / k)
        rr = R if i % 2 == 0 else r
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return pts


def area(pts):
    a = 0
    for i in range(len(pts)):
        x1, y1 = pts[i - 1]
        x2, y2 = pts[i]
        a += x1 * y2 - x2 * y1
    return a / 2


def offset_poly(pts, d):
    """Move every vertex d units inward (d<0 outward); drops reversed bits."""
    sgn = 1 if area(pts) > 0 else -1
    m = len(pts)
    out = []
    for i in range(m):
        p0, p1, p2 = pts[i - 1], pts[i], pts[(i + 1) % m]
        tx, ty = p2[0] - p0[0], p2[1] - p0[1]
        l = math.hypot(tx, ty) or 1
        # inward normal (screen coords, y down): for positive area (clockwise on screen) inward is (-ty, tx)
        nx, ny = -ty / l * sgn, tx / l * sgn
        out.append((p1[0] + nx * d, p1[1] + ny * d))
    clean = [out[0]]
    for i in range(1, m):
        a, b = pts[i - 1], pts[i]
        c, e = clean[-1], out[i]
        if (b[0] - a[0]) * (e[0] - c[0]) + (b[1] - a[1]) * (e[1] - c[1]) > 0:
            clean.append(e)
    return unloop(clean)


def _cross(p1, p2, p3, p4):
    d = (p2[0] - p1[0]) * (p4[1] - p3[1]) - (p2[1] - p1[1]) * (p4[0] - p3[0])
    if abs(d) < 1e-9:
        return False
    t = ((p3[0] - p1[0]) * (p4[1] - p3[1]) - (p3[1] - p1[1]) * (p4[0] - p3[0])) / d
    u = ((p3[0] - p1[0]) * (p2[1] - p1[1]) - (p3[1] - p1[1]) * (p2[0] - p1[0])) / d
    return 0 < t < 1 and 0 < u < 1


def unloop(pts, window=60):
    """Cut out the small self-crossing loops an inward offset makes at sharp tips."""
    changed = True
    while changed:
        changed = False
        m = len(pts)
        for i in range(m):
            for k in range(2, min(window, m - 2)):
                j = (i + k) % m
                if _cross(pts[i], pts[(i + 1) % m], pts[j], pts[(j + 1) % m]):
                    if j > i:
                        pts = pts[:i + 1] + pts[j + 1:]
                    else:
                        pts = pts[j + 1:i + 1]
                    changed = True
                    break
            if changed:
                break
    return pts


def resample(pts, step, closed=True):
    """Points every `step` units along the polyline, with tangent angles."""
    seq = pts + [pts[0]] if closed else pts
    total = sum(math.hypot(seq[i + 1][0] - seq[i][0], seq[i + 1][1] - seq[i][1]) for i in range(len(seq) - 1))
    cnt = max(1, int(round(total / step)))
    step = total / cnt
    out = []
    target, acc, i = 0.0, 0.0, 0
    while len(out) < cnt and i < len(seq) - 1:
        a, b = seq[i], seq[i + 1]
        L = math.hypot(b[0] - a[0], b[1] - a[1])
        if L > 0 and acc + L >= target:
            s = (target - acc) / L
            out.append((a[0] + (b[0] - a[0]) * s, a[1] + (b[1] - a[1]) * s, math.atan2(b[1] - a[1], b[0] - a[0])))
            target += step
        else:
            acc += L
            i += 1
    return out


def dashes(pts, dash, gap, closed=True, **kw):
    items = []
    for x, y, a in resample(pts, dash + gap, closed):
        dx, dy = math.cos(a) * dash / 2, math.sin(a) * dash / 2
        items.append('M%s %sL%s %s' % (n(x - dx), n(y - dy), n(x + dx), n(y + dy)))
    kw.setdefault('stroke_linecap', 'round')
    kw.setdefault('fill', 'none')
    return path(''.join(items), **kw)


def inside(pts, x, y):
    c = False
    m = len(pts)
    for i in range(m):
        x1, y1 = pts[i - 1]
        x2, y2 = pts[i]
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            c = not c
    return c


def edge_dist(pts, x, y):
    best = 1e9
    m = len(pts)
    for i in range(m):
        x1, y1 = pts[i - 1]
        x2, y2 = pts[i]
        dx, dy = x2 - x1, y2 - y1
        L = dx * dx + dy * dy or 1
        t = max(0, min(1, ((x - x1) * dx + (y - y1) * dy) / L))
        best = min(best, math.hypot(x - x1 - t * dx, y - y1 - t * dy))
    return best


def blob_pts(cx, cy, r, rnd, m=8, jit=0.3, sx=1.0, sy=1.0):
    pts = []
    a0 = rnd.random() * 6.28
    for i in range(m):
        a = a0 + 2 * math.pi * i / m
        rr = r * (1 + rnd.uniform(-jit, jit))
        pts.append((cx + math.cos(a) * rr * sx, cy + math.sin(a) * rr * sy))
    return pts


def gloss(d, x, y, w, h, op=0.5, rx=None):
    """Soft white highlight ellipse."""
    g = d.lin([(0, '#ffffff', op), (1, '#ffffff', 0)], 0, 0, 0, 1)
    return ellipse(x, y, w, h, fill=g)


def shadow_ellipse(d, cx, cy, rx, ry, op=0.22):
    g = d.rad([(0, '#5a3d2b', op), (1, '#5a3d2b', 0)])
    return ellipse(cx, cy, rx, ry, fill=g)
