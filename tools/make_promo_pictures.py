#!/usr/bin/env python3
"""Draws the pictures of the sample promotion folder (content/promo): one tile
picture for each of the studio's other craft games, 480x320 PNG with rounded
corners. Python's standard library only: shapes are drawn from their distance
to the pixel, which gives smooth edges without supersampling.

Run from the repository root: python3 tools/make_promo_pictures.py
"""
import math
import os
import struct
import zlib

WIDTH, HEIGHT = 480, 320
CORNER = 45  # the tile frame's corner, at this size
OUT = os.path.join(os.path.dirname(__file__), "..", "content", "promo", "cp")


def rgb(hex_colour):
    return tuple(int(hex_colour[i:i + 2], 16) / 255 for i in (1, 3, 5))


class Canvas:
    def __init__(self, top, bottom):
        top, bottom = rgb(top), rgb(bottom)
        self.px = []
        for y in range(HEIGHT):
            t = y / (HEIGHT - 1)
            row = tuple(a + (b - a) * t for a, b in zip(top, bottom))
            self.px.extend([list(row) for _ in range(WIDTH)])

    def shape(self, distance, box, colour, alpha=1.0):
        """Paints where distance(x, y) < 0; box = (x0, y0, x1, y1) bounds the shape."""
        colour = rgb(colour)
        x0, y0, x1, y1 = (max(0, int(box[0]) - 2), max(0, int(box[1]) - 2),
                          min(WIDTH, int(box[2]) + 3), min(HEIGHT, int(box[3]) + 3))
        for y in range(y0, y1):
            for x in range(x0, x1):
                cover = min(1.0, max(0.0, 0.5 - distance(x + 0.5, y + 0.5))) * alpha
                if cover > 0:
                    p = self.px[y * WIDTH + x]
                    for i in range(3):
                        p[i] += (colour[i] - p[i]) * cover

    def circle(self, cx, cy, r, colour, alpha=1.0):
        self.shape(lambda x, y: math.hypot(x - cx, y - cy) - r, (cx - r, cy - r, cx + r, cy + r), colour, alpha)

    def ring(self, cx, cy, r, width, colour, alpha=1.0):
        self.shape(lambda x, y: abs(math.hypot(x - cx, y - cy) - r) - width / 2,
                   (cx - r - width, cy - r - width, cx + r + width, cy + r + width), colour, alpha)

    def arc_in(self, cx, cy, r, width, clip_x, clip_y, clip_r, colour):
        """A stroke of the circle (cx, cy, r) kept inside the circle (clip_x, clip_y, clip_r)."""
        def distance(x, y):
            stroke = abs(math.hypot(x - cx, y - cy) - r) - width / 2
            return max(stroke, math.hypot(x - clip_x, y - clip_y) - clip_r)
        self.shape(distance, (clip_x - clip_r, clip_y - clip_r, clip_x + clip_r, clip_y + clip_r), colour)

    def capsule(self, ax, ay, bx, by, r, colour):
        dx, dy = bx - ax, by - ay
        length2 = dx * dx + dy * dy

        def distance(x, y):
            t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / length2))
            return math.hypot(x - ax - t * dx, y - ay - t * dy) - r
        self.shape(distance, (min(ax, bx) - r, min(ay, by) - r, max(ax, bx) + r, max(ay, by) + r), colour)

    def ellipse(self, cx, cy, rx, ry, degrees, colour, alpha=1.0):
        c, s = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))

        def distance(x, y):
            u = (x - cx) * c + (y - cy) * s
            v = -(x - cx) * s + (y - cy) * c
            return (math.hypot(u / rx, v / ry) - 1) * min(rx, ry)
        r = max(rx, ry)
        self.shape(distance, (cx - r, cy - r, cx + r, cy + r), colour, alpha)

    def heart(self, cx, cy, size, colour):
        self.circle(cx - size * 0.5, cy, size * 0.55, colour)
        self.circle(cx + size * 0.5, cy, size * 0.55, colour)
        top, left, right, tip = cy + size * 0.2, cx - size * 1.02, cx + size * 1.02, cy + size * 1.25

        def distance(x, y):
            # the lower point: inside both slanted edges and below the circles' middle
            edge_l = ((x - left) * (tip - top) - (y - top) * (cx - left)) / math.hypot(tip - top, cx - left)
            edge_r = ((right - x) * (tip - top) - (y - top) * (right - cx)) / math.hypot(tip - top, right - cx)
            return max(-edge_l, -edge_r, cy - y)
        self.shape(distance, (left, cy, right, tip), colour)

    def sparkle(self, cx, cy, r, colour):
        self.ellipse(cx, cy, r, r * 0.22, 0, colour)
        self.ellipse(cx, cy, r, r * 0.22, 90, colour)

    def png(self, path):
        raw = bytearray()
        for y in range(HEIGHT):
            raw.append(0)
            for x in range(WIDTH):
                r, g, b = (round(max(0.0, min(1.0, v)) * 255) for v in self.px[y * WIDTH + x])
                raw.extend((r, g, b, corner_alpha(x, y)))

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
        header = struct.pack(">IIBBBBB", WIDTH, HEIGHT, 8, 6, 0, 0, 0)
        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
                    + chunk(b"IEND", b""))


def corner_alpha(x, y):
    """The rounded corners of the tile are see-through."""
    qx = max(abs(x + 0.5 - WIDTH / 2) - (WIDTH / 2 - CORNER), 0)
    qy = max(abs(y + 0.5 - HEIGHT / 2) - (HEIGHT / 2 - CORNER), 0)
    return round(min(1.0, max(0.0, 0.5 - (math.hypot(qx, qy) - CORNER))) * 255)


def knit_nook():
    """A yarn ball with its needles and a loose thread."""
    c = Canvas("#7fd6c8", "#e9f7ef")
    for i in range(7):
        c.circle(40 + i * 70, 300, 26, "#ffffff", 0.35)
    c.capsule(130, 70, 330, 270, 7, "#b9825a")
    c.capsule(350, 60, 150, 280, 7, "#c9946a")
    c.circle(128, 68, 13, "#e8588c")
    c.circle(352, 58, 13, "#f3a93c")
    c.capsule(300, 230, 420, 250, 4, "#ef6f9c")
    c.capsule(420, 250, 455, 215, 4, "#ef6f9c")
    c.circle(240, 170, 96, "#ef6f9c")
    for shift in (-60, -25, 10, 45):
        c.arc_in(240 + shift * 2.2, 40, 150, 7, 240, 170, 90, "#c94479")
    c.arc_in(90, 230, 120, 7, 240, 170, 90, "#f9a8c4")
    c.ellipse(205, 120, 26, 14, -30, "#ffffff", 0.45)
    c.heart(400, 92, 22, "#ffffff")
    c.sparkle(78, 120, 18, "#ffffff")
    return c


def bead_bazaar():
    """A bracelet of bright beads on its string."""
    c = Canvas("#8f6bd8", "#e7dcff")
    for i in range(9):
        c.circle(30 + i * 55, 26 + (i % 2) * 20, 5, "#ffffff", 0.5)
    c.ring(240, 165, 100, 4, "#f6e9ff")
    colours = ["#ff6f91", "#ffc75f", "#4fd1c5", "#845ec2", "#f9f871", "#ff9671", "#00c9a7"]
    for i in range(14):
        a = math.radians(i * 360 / 14 - 90)
        x, y = 240 + 100 * math.cos(a), 165 + 100 * math.sin(a)
        r = 24 if i % 2 == 0 else 17
        c.circle(x + 3, y + 4, r, "#4a2f86", 0.25)
        c.circle(x, y, r, colours[i % len(colours)])
        c.circle(x - r * 0.35, y - r * 0.35, r * 0.3, "#ffffff", 0.6)
    c.circle(240, 165, 30, "#ffd36e")
    c.ellipse(240, 165, 30, 12, 0, "#f3a93c")
    c.circle(232, 157, 8, "#ffffff", 0.7)
    c.sparkle(405, 70, 20, "#ffffff")
    c.sparkle(80, 250, 15, "#ffffff")
    return c


def paper_petals():
    """A folded paper flower with its leaves."""
    c = Canvas("#ffb88c", "#fff1c9")
    c.capsule(240, 180, 240, 330, 8, "#5fa35a")
    c.ellipse(195, 265, 40, 17, -30, "#7cc46f")
    c.ellipse(288, 245, 44, 18, 25, "#69b65e")
    petals = ["#ff7aa2", "#ff9ab8", "#ff7aa2", "#ff9ab8", "#ff7aa2", "#ff9ab8"]
    for i, colour in enumerate(petals):
        a = i * 60 + 15
        x = 240 + 58 * math.cos(math.radians(a))
        y = 140 + 58 * math.sin(math.radians(a))
        c.ellipse(x, y, 62, 34, a, colour)
        c.ellipse(x, y, 40, 5, a, "#ffffff", 0.35)
    c.circle(240, 140, 34, "#ffd36e")
    for i in range(8):
        a = math.radians(i * 45)
        c.circle(240 + 18 * math.cos(a), 140 + 18 * math.sin(a), 4, "#f39c3c")
    for x, y, r in ((70, 80, 16), (410, 90, 20), (400, 250, 13)):
        c.ellipse(x, y, r * 1.6, r * 0.8, 35, "#ffffff", 0.55)
    c.sparkle(100, 240, 16, "#ffffff")
    return c


def main():
    for index, draw in enumerate((knit_nook, bead_bazaar, paper_petals)):
        folder = os.path.join(OUT, str(index))
        os.makedirs(folder, exist_ok=True)
        draw().png(os.path.join(folder, "picture.png"))


if __name__ == "__main__":
    main()
