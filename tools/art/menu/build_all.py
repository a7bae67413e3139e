import math, os, random
# The generated files live under content/art.
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..', 'content', 'art')

def svg(w, h, body, defs=''):
    d = f'<defs>{defs}</defs>' if defs else ''
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">{d}\n{body}\n</svg>\n'

def write(path, text):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, 'w') as f:
        f.write(text)

def lin(id_, stops, x2=0, y2=1):
    # Percentages: the SVG rasteriser reads plain numbers as user units here.
    s = ''.join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
    return f'<linearGradient id="{id_}" x1="0%" y1="0%" x2="{x2 * 100}%" y2="{y2 * 100}%">{s}</linearGradient>'

def rad(id_, stops, cx=0.5, cy=0.5, r=0.5):
    s = ''.join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
    return f'<radialGradient id="{id_}" cx="{cx * 100}%" cy="{cy * 100}%" r="{r * 100}%">{s}</radialGradient>'

def rr(x, y, w, h, r):
    # A rounded rectangle as a path (so it can join even-odd cut-outs).
    return (f'M{x+r},{y} H{x+w-r} A{r},{r} 0 0 1 {x+w},{y+r} V{y+h-r} A{r},{r} 0 0 1 {x+w-r},{y+h} '
            f'H{x+r} A{r},{r} 0 0 1 {x},{y+h-r} V{y+r} A{r},{r} 0 0 1 {x+r},{y} Z')

INK = '#55336f'
CREAM = '#fff6e5'

# ---------------------------------------------------------------- buttons
BUTTONS = {
    'green': ('#8ff0b0', '#2fbf78', '#1f8f58'),
    'blue': ('#9fdcff', '#3d9be9', '#2a6fb0'),
    'pink': ('#ffb3cf', '#f2648f', '#c2406a'),
    'orange': ('#ffd59a', '#ff9a3c', '#d06d1c'),
}
for name, (top, bottom, edge) in BUTTONS.items():
    defs = lin('face', [(0, top), (1, bottom)])
    body = (f'<rect x="6" y="16" width="348" height="118" rx="56" fill="{edge}"/>'
            f'<rect x="6" y="6" width="348" height="118" rx="56" fill="url(#face)"/>'
            f'<rect x="20" y="18" width="320" height="94" rx="46" fill="none" stroke="#ffffff" stroke-opacity="0.55" stroke-width="4" stroke-dasharray="12 9"/>'
            f'<rect x="40" y="16" width="280" height="30" rx="15" fill="#ffffff" opacity="0.35"/>')
    write(f'menu/button_{name}.svg', svg(360, 140, body, defs))

# ---------------------------------------------------------------- backgrounds
def sewing_button(x, y, r, color, opacity):
    holes = ''.join(f'<circle cx="{x + dx * r * 0.28:.1f}" cy="{y + dy * r * 0.28:.1f}" r="{r * 0.12:.1f}" fill="#ffffff" opacity="0.7"/>'
                    for dx, dy in ((-1, -1), (1, -1), (-1, 1), (1, 1)))
    return (f'<g opacity="{opacity}"><circle cx="{x}" cy="{y}" r="{r}" fill="{color}"/>'
            f'<circle cx="{x}" cy="{y}" r="{r * 0.78:.1f}" fill="none" stroke="#ffffff" stroke-opacity="0.5" stroke-width="{max(2, r * 0.06):.1f}"/>{holes}</g>')

def stitched_border(x, y, w, h, r):
    # Separate stitches: long dashed outlines rasterise with stray lines here.
    out = []
    step = 44
    for k in range(int((w - 2 * r) // step)):
        sx = x + r + k * step
        out.append(f'<rect x="{sx}" y="{y - 3}" width="26" height="6" rx="3" fill="#ffffff" opacity="0.6"/>')
        out.append(f'<rect x="{sx}" y="{y + h - 3}" width="26" height="6" rx="3" fill="#ffffff" opacity="0.6"/>')
    for k in range(int((h - 2 * r) // step)):
        sy = y + r + k * step
        out.append(f'<rect x="{x - 3}" y="{sy}" width="6" height="26" rx="3" fill="#ffffff" opacity="0.6"/>')
        out.append(f'<rect x="{x + w - 3}" y="{sy}" width="6" height="26" rx="3" fill="#ffffff" opacity="0.6"/>')
    return ''.join(out)

def backdrop(path, top, bottom, dots, seed):
    rnd = random.Random(seed)
    defs = lin('sky', [(0, top), (1, bottom)])
    body = [f'<rect width="1920" height="1080" fill="url(#sky)"/>']
    for _ in range(26):
        x, y, r = rnd.randint(0, 1920), rnd.randint(0, 1080), rnd.randint(30, 140)
        body.append(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#ffffff" opacity="{rnd.uniform(0.05, 0.16):.2f}"/>')
    for _ in range(14):
        x, y, r = rnd.randint(60, 1860), rnd.randint(60, 1020), rnd.randint(22, 48)
        body.append(sewing_button(x, y, r, rnd.choice(dots), 0.55))
    body.append(stitched_border(26, 26, 1868, 1028, 60))
    write(path, svg(1920, 1080, '\n'.join(body), defs))

backdrop('menu/background.svg', '#c9b6ff', '#ffc2d9', ['#ff8fb1', '#ffc38b', '#7ee8a1', '#7cc8f8', '#fff0a0'], 3)
backdrop('splash/background.svg', '#ffd9b8', '#ff9fc0', ['#ffffff', '#ffe08a', '#b79cff'], 5)
backdrop('loading/background.svg', '#b8f0d8', '#a8d8ff', ['#ffffff', '#ff8fb1', '#ffc38b'], 7)

def wood_table(path, light, dark, accent_body):
    defs = lin('wood', [(0, light), (1, dark)])
    body = [f'<rect width="1920" height="1080" fill="url(#wood)"/>']
    for i in range(1, 9):
        y = i * 120
        body.append(f'<rect x="0" y="{y - 3}" width="1920" height="6" fill="#000000" opacity="0.12"/>')
    rnd = random.Random(len(path))
    for _ in range(40):
        x, y, w = rnd.randint(0, 1800), rnd.randint(10, 1070), rnd.randint(120, 420)
        body.append(f'<path d="M{x},{y} q{w / 2},{rnd.randint(-14, 14)} {w},0" fill="none" stroke="#6b3f1d" stroke-opacity="0.18" stroke-width="4"/>')
    body.append(accent_body)
    write(path, svg(1920, 1080, '\n'.join(body), defs))

mat = ['<rect x="360" y="150" width="1200" height="780" rx="40" fill="#3fae7c"/>']
for i in range(1, 15):
    mat.append(f'<rect x="{360 + i * 80}" y="170" width="2" height="740" fill="#ffffff" opacity="0.35"/>')
for i in range(1, 10):
    mat.append(f'<rect x="380" y="{150 + i * 78}" width="1160" height="2" fill="#ffffff" opacity="0.35"/>')
mat.append('<rect x="380" y="170" width="1160" height="740" rx="28" fill="none" stroke="#ffffff" stroke-opacity="0.6" stroke-width="5"/>')
wood_table('levels/workbench.svg', '#e8b884', '#b9804f', '\n'.join(mat))
splats = []
for x, y, r, c in ((420, 260, 90, '#ff8fb1'), (1500, 300, 110, '#7cc8f8'), (520, 820, 120, '#ffe08a'), (1420, 800, 95, '#7ee8a1'), (960, 540, 70, '#b79cff')):
    splats.append(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{c}" opacity="0.85"/>')
    for k in range(6):
        a = k * math.pi / 3 + 0.4
        splats.append(f'<circle cx="{x + math.cos(a) * r * 1.2:.0f}" cy="{y + math.sin(a) * r * 1.2:.0f}" r="{r * 0.22:.0f}" fill="{c}" opacity="0.8"/>')
wood_table('levels/decorating_table.svg', '#fbe3c8', '#e9c29c', '\n'.join(splats))

# ---------------------------------------------------------------- title, spinner, spool
defs = lin('ribbon', [(0, '#ff9ec4'), (1, '#e8588c')])
body = ('<path d="M20,70 L150,60 L150,200 L20,210 L70,140 Z" fill="#c2406a"/>'
        '<path d="M880,70 L750,60 L750,200 L880,210 L830,140 Z" fill="#c2406a"/>'
        '<path d="M110,30 Q450,0 790,30 L790,190 Q450,160 110,190 Z" fill="url(#ribbon)"/>'
        '<path d="M130,50 Q450,22 770,50" fill="none" stroke="#ffffff" stroke-opacity="0.7" stroke-width="5" stroke-dasharray="16 12"/>'
        '<path d="M130,172 Q450,144 770,172" fill="none" stroke="#ffffff" stroke-opacity="0.7" stroke-width="5" stroke-dasharray="16 12"/>')
write('menu/title.svg', svg(900, 240, body, defs))

def spool(size, thread_top, thread_bottom, wood='#e3a96b'):
    s = size / 180
    defs = lin('thread', [(0, thread_top), (1, thread_bottom)], x2=1, y2=0)
    lines = ''.join(f'<path d="M{46 * s:.1f},{(48 + i * 12) * s:.1f} L{134 * s:.1f},{(54 + i * 12) * s:.1f}" stroke="#ffffff" stroke-opacity="0.35" stroke-width="{3 * s:.1f}"/>' for i in range(7))
    body = (f'<rect x="{30 * s:.1f}" y="{18 * s:.1f}" width="{120 * s:.1f}" height="{26 * s:.1f}" rx="{12 * s:.1f}" fill="{wood}"/>'
            f'<rect x="{30 * s:.1f}" y="{136 * s:.1f}" width="{120 * s:.1f}" height="{26 * s:.1f}" rx="{12 * s:.1f}" fill="{wood}"/>'
            f'<rect x="{44 * s:.1f}" y="{40 * s:.1f}" width="{92 * s:.1f}" height="{100 * s:.1f}" rx="{10 * s:.1f}" fill="url(#thread)"/>{lines}'
            f'<path d="M{136 * s:.1f},{90 * s:.1f} q{30 * s:.1f},{10 * s:.1f} {20 * s:.1f},{50 * s:.1f}" fill="none" stroke="{thread_bottom}" stroke-width="{5 * s:.1f}"/>')
    return svg(size, size, body, defs)

write('menu/spinner.svg', spool(150, '#ff8fb1', '#e8588c'))
write('loading/spool.svg', spool(180, '#7cc8f8', '#3d7be9'))
defs = rad('glow', [(0, '#ffffff'), (1, '#ffd0e4')])
body = ('<circle cx="60" cy="60" r="54" fill="url(#glow)"/>'
        + ''.join(f'<circle cx="{60 + 36 * math.cos(k * math.pi / 4):.1f}" cy="{60 + 36 * math.sin(k * math.pi / 4):.1f}" r="{4 + k * 1.2:.1f}" fill="#e8588c" opacity="{0.3 + k * 0.09:.2f}"/>' for k in range(8)))
write('ads/spinner.svg', svg(120, 120, body, defs))

# ---------------------------------------------------------------- ads overlay
write('ads/shade.svg', svg(1920, 1080, '<rect width="1920" height="1080" fill="#2a1838" opacity="0.6"/>'))
defs = lin('card', [(0, '#ffffff'), (1, '#ffeef6')])
body = ('<rect x="10" y="22" width="740" height="390" rx="48" fill="#c2406a" opacity="0.45"/>'
        '<rect x="10" y="10" width="740" height="390" rx="48" fill="url(#card)"/>'
        '<rect x="32" y="32" width="696" height="346" rx="36" fill="none" stroke="#ff8fb1" stroke-width="5" stroke-opacity="0.7"/>')
write('ads/loading_card.svg', svg(760, 420, body, defs))

# ---------------------------------------------------------------- panel frame, tips
defs = lin('panel', [(0, '#fffaf0'), (1, '#ffe9d2')])
body = ('<rect x="14" y="30" width="1072" height="656" rx="70" fill="#b06a8f" opacity="0.35"/>'
        '<rect x="14" y="14" width="1072" height="656" rx="70" fill="url(#panel)"/>'
        '<rect x="44" y="44" width="1012" height="596" rx="50" fill="none" stroke="#e8588c" stroke-width="6" stroke-dasharray="22 14"/>')
write('menu/panel_frame.svg', svg(1100, 700, body, defs))

def tip_card(path, top, bottom, art):
    defs = lin('tip', [(0, top), (1, bottom)])
    body = ('<rect x="8" y="18" width="504" height="274" rx="40" fill="#000000" opacity="0.12"/>'
            '<rect x="8" y="8" width="504" height="274" rx="40" fill="url(#tip)"/>'
            '<rect x="26" y="26" width="468" height="238" rx="28" fill="none" stroke="#ffffff" stroke-width="4" stroke-dasharray="14 10"/>' + art)
    write(path, svg(520, 300, body, defs))

needle = ('<path d="M60,220 L170,90" stroke="#9aa4b8" stroke-width="10" stroke-linecap="round"/>'
          '<ellipse cx="165" cy="96" rx="6" ry="14" transform="rotate(40 165 96)" fill="#ffffff"/>'
          '<path d="M165,96 C215,50 240,150 200,190 S90,230 120,160" fill="none" stroke="#e8588c" stroke-width="6"/>')
tip_card('menu/tip_card_1.svg', '#fff3b0', '#ffd38a', needle)
brush = ('<rect x="70" y="60" width="26" height="120" rx="12" transform="rotate(-35 83 120)" fill="#b9804f"/>'
         '<path d="M120,170 q30,20 60,5 q-10,30 -60,25 z" fill="#7cc8f8"/>'
         '<circle cx="190" cy="90" r="22" fill="#ff8fb1"/><circle cx="215" cy="140" r="14" fill="#7ee8a1"/><circle cx="160" cy="70" r="10" fill="#b79cff"/>')
tip_card('menu/tip_card_2.svg', '#d6f5ff', '#a8d8ff', brush)

# ---------------------------------------------------------------- sound toggle, lock
def round_icon(path, top, bottom, glyph):
    defs = lin('round', [(0, top), (1, bottom)])
    body = ('<circle cx="65" cy="70" r="58" fill="#000000" opacity="0.15"/>'
            '<circle cx="65" cy="64" r="58" fill="url(#round)"/>'
            '<circle cx="65" cy="64" r="48" fill="none" stroke="#ffffff" stroke-opacity="0.6" stroke-width="4" stroke-dasharray="10 7"/>' + glyph)
    write(path, svg(130, 130, body, defs))

speaker = '<path d="M34,52 H48 L66,36 V92 L48,76 H34 Z" fill="#ffffff"/>'
round_icon('menu/sound_on.svg', '#9ff0c0', '#2fbf78', speaker +
           '<path d="M76,50 q12,14 0,28" fill="none" stroke="#ffffff" stroke-width="6" stroke-linecap="round"/>'
           '<path d="M86,40 q22,24 0,48" fill="none" stroke="#ffffff" stroke-width="6" stroke-linecap="round"/>')
round_icon('menu/sound_off.svg', '#ffb3c8', '#e8588c', speaker +
           '<path d="M78,50 L98,78 M98,50 L78,78" stroke="#ffffff" stroke-width="7" stroke-linecap="round"/>')
defs = lin('gold', [(0, '#fff2a8'), (1, '#f2a92c')])
body = ('<circle cx="45" cy="45" r="42" fill="#55336f" opacity="0.85"/>'
        '<path d="M30,42 V32 a15,15 0 0 1 30,0 V42" fill="none" stroke="url(#gold)" stroke-width="8"/>'
        '<rect x="22" y="40" width="46" height="34" rx="8" fill="url(#gold)"/>'
        '<circle cx="45" cy="54" r="5" fill="#8a5a12"/><rect x="43" y="56" width="4" height="10" rx="2" fill="#8a5a12"/>')
write('menu/lock_badge.svg', svg(90, 90, body, defs))

# ---------------------------------------------------------------- pouch and design tiles
# The menu shows the very pouches and fabrics of the workbench (content/art/level1)
# on these tiles, so what the player picks is what the level brings.
defs = lin('card', [(0, '#fffdf7'), (1, '#ffeedd')])
body = ('<rect x="10" y="22" width="340" height="350" rx="48" fill="#000000" opacity="0.12"/>'
        '<rect x="10" y="10" width="340" height="350" rx="48" fill="url(#card)"/>'
        '<rect x="28" y="28" width="304" height="314" rx="34" fill="none" stroke="#e8b4c8" stroke-width="4" stroke-dasharray="14 10"/>')
write('menu/pouch_tile.svg', svg(360, 380, body, defs))

body = ('<rect x="6" y="16" width="228" height="220" rx="40" fill="#000000" opacity="0.14"/>'
        '<rect x="6" y="6" width="228" height="228" rx="40" fill="#fffaf2"/>')
write('menu/design_tile.svg', svg(240, 240, body))
ring = f'<path d="{rr(6, 6, 228, 228, 40)} {rr(20, 20, 200, 200, 26)}" fill="#fffaf2" fill-rule="evenodd"/>'
body = (ring + '<rect x="28" y="28" width="184" height="184" rx="20" fill="none" stroke="#ffffff" '
        'stroke-opacity="0.85" stroke-width="4" stroke-dasharray="10 8"/>')
write('menu/design_frame.svg', svg(240, 240, body))

def heart(x, y, s, color):
    return (f'<path d="M{x},{y + s * 0.9} C{x - s * 1.2},{y} {x - s * 0.6},{y - s * 0.8} {x},{y - s * 0.25} '
            f'C{x + s * 0.6},{y - s * 0.8} {x + s * 1.2},{y} {x},{y + s * 0.9} Z" fill="{color}"/>')

def flower(x, y, s, petal, centre):
    out = ''.join(f'<circle cx="{x + s * math.cos(k * math.pi * 2 / 5):.1f}" cy="{y + s * math.sin(k * math.pi * 2 / 5):.1f}" r="{s * 0.75:.1f}" fill="{petal}"/>' for k in range(5))
    return out + f'<circle cx="{x}" cy="{y}" r="{s * 0.6:.1f}" fill="{centre}"/>'

# ---------------------------------------------------------------- splash logo, pouch, bar
defs = rad('badge', [(0, '#ffffff'), (1, '#ffd0e4')]) + lin('pouch', [(0, '#ffb3cf'), (1, '#f2648f')])
body = ('<circle cx="280" cy="290" r="250" fill="#c2406a" opacity="0.25"/>'
        '<circle cx="280" cy="280" r="250" fill="url(#badge)"/>'
        '<circle cx="280" cy="280" r="222" fill="none" stroke="#e8588c" stroke-width="8" stroke-dasharray="24 16"/>'
        '<path d="M150,250 Q150,180 280,180 Q410,180 410,250 L410,350 Q410,430 280,430 Q150,430 150,350 Z" fill="url(#pouch)" stroke="#ffffff" stroke-width="8"/>'
        '<path d="M165,240 Q280,205 395,240" fill="none" stroke="#ffffff" stroke-width="10" stroke-dasharray="8 8"/>'
        '<rect x="266" y="150" width="28" height="56" rx="12" fill="#c0c8d8" stroke="#ffffff" stroke-width="4"/>'
        '<path d="M330,120 L430,60" stroke="#9aa4b8" stroke-width="9" stroke-linecap="round"/>'
        '<path d="M430,60 C480,40 470,130 420,140 S330,170 360,230" fill="none" stroke="#7cc8f8" stroke-width="6"/>'
        + heart(280, 320, 40, '#ffffff'))
write('splash/logo.svg', svg(560, 560, body, defs))
defs = lin('pouch', [(0, '#c8f1ff'), (1, '#5fb7f0')])
body = ('<path d="M40,90 Q40,40 150,40 Q260,40 260,90 L260,180 Q260,240 150,240 Q40,240 40,180 Z" fill="url(#pouch)" stroke="#ffffff" stroke-width="6"/>'
        '<path d="M52,82 Q150,56 248,82" fill="none" stroke="#ffffff" stroke-width="8" stroke-dasharray="6 6"/>'
        '<rect x="138" y="12" width="24" height="46" rx="10" fill="#c0c8d8" stroke="#ffffff" stroke-width="3"/>'
        + flower(150, 160, 22, '#ff8fb1', '#ffe08a'))
write('splash/pouch.svg', svg(300, 260, body, defs))
body = ('<rect x="4" y="8" width="892" height="54" rx="27" fill="#000000" opacity="0.15"/>'
        '<rect x="4" y="4" width="892" height="54" rx="27" fill="#fff6e5"/>'
        '<rect x="14" y="12" width="872" height="38" rx="19" fill="none" stroke="#e8b4c8" stroke-width="3" stroke-dasharray="10 8"/>')
write('splash/bar_back.svg', svg(900, 64, body))
defs = lin('fill', [(0, '#ff7eb3'), (0.5, '#ffb86b'), (1, '#7ee8a1')], x2=1, y2=0)
body = ('<rect width="880" height="44" rx="22" fill="url(#fill)"/>'
        '<rect x="16" y="7" width="848" height="11" rx="5" fill="#ffffff" opacity="0.4"/>')
write('splash/bar_fill.svg', svg(880, 44, body, defs))
print('ok')
