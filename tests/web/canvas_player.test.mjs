// The page's canvas player (platform/web/page/canvas_player.js) on frames
// written by hand in the words the module sends (platform/web/frame_encoding.h):
// what each item shows, what is kept from frame to frame, when a frame is
// drawn again, and that a frame drawn only where it changed comes out as one
// drawn whole. It runs in a blank tab with a stand-in module: its memory, and a
// file system holding a few small pictures and the game's typeface.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import { join } from "node:path";
import { launch_browser, sources } from "./page_harness.mjs";

const kFonts = "/usr/share/fonts/truetype/dejavu";
// Pictures of 8 x 8: mid grey; red on the left half and blue on the right; white.
const kArt = {
  "grey.svg": `<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8" fill="#808080"/></svg>`,
  "halves.svg": `<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="4" height="8" fill="#ff0000"/>` +
                `<rect x="4" width="4" height="8" fill="#0000ff"/></svg>`,
  "white.svg": `<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8" fill="#ffffff"/></svg>`,
};
kArt["late.svg"] = kArt["white.svg"];  // asked for first in its own case

let browser, tab;

// Runs in the tab: the stand-in module and a writer of the frame's words.
function set_up_tab(art, fonts) {
  const files = new Map(Object.entries(art).map(([name, text]) => ["/content/art/" + name, new TextEncoder().encode(text)]));
  for (const [path, base64] of Object.entries(fonts))
    files.set(path, Uint8Array.from(atob(base64), (c) => c.charCodeAt(0)));
  const memory = new Uint8Array(1 << 20);
  const module = { FS: { readFile: (path) => { if (!files.has(path)) throw new Error("ENOENT"); return files.get(path); } } };
  const canvas = document.getElementById("game");
  AtelierCanvas.attach(canvas, module);
  const names = new Map();
  const kPixelsAt = 1 << 19;  // where pixel buffers lie in the memory

  // A frame of `items` on a width x height screen, written at the memory's start.
  window.frame_words = (width, height, items) => {
    const words = [];
    const float = (v) => { const f = new Float32Array([v]); words.push(new Uint32Array(f.buffer)[0]); };
    const name = (text) => {
      if (!text) return 0;
      if (names.has(text)) return names.get(text);
      const number = names.size + 1, bytes = new TextEncoder().encode(text);
      names.set(text, number);
      const packed = new Uint8Array(Math.ceil(bytes.length / 4) * 4);
      packed.set(bytes);
      words.unshift(1, number, bytes.length, ...new Uint32Array(packed.buffer));
      return number;
    };
    // Corners bottom left, top left, top right, bottom right of an upright x, y, w, h; `mirrored` swaps left and right.
    const quad = ([x, y, w, h], mirrored) => {
      const [l, r] = mirrored ? [x + w, x] : [x, x + w];
      for (const v of [l, y + h, l, y, r, y, r, y + h]) float(v);
    };
    const colour = (c) => c.forEach(float);
    const pixels = (p) => {
      if (!p) return words.push(0, 0, 0, 0, 0, 0);
      memory.set(p.rgba, kPixelsAt + p.at);
      words.push(p.number, kPixelsAt + p.at, p.width, p.height, p.revision, 0);
    };
    const body = () => {
      words.push(2, width, height);
      for (const it of items) {
        if (it.fill) { words.push(7); it.fill.forEach(float); colour(it.colour); }
        if (it.picture !== undefined) {
          words.push(3);
          if (it.pixels) { words.push(2); pixels(it.pixels); }
          else if (it.picture) words.push(1, name(it.picture));
          else words.push(0);
          // `corners` gives the quad's corners as they are: bottom left, top left, top right, bottom right.
          if (it.corners) it.corners.forEach(float);
          else quad(it.quad, it.mirrored);
          colour(it.tint || [1, 1, 1, 1]);
          float(it.strength ?? 1);
          words.push(it.clip ? it.clip.method : 0);
          float(it.clip ? it.clip.amount : 1);
          if (!it.mask) words.push(0);
          else { words.push(2, 7, 0); pixels(it.mask); }
        }
        if (it.layer) { words.push(4); pixels(it.layer); quad(it.quad); float(1); }
        if (it.specks) {
          words.push(6, name(it.sprite));
          float(it.sprite_pixels ?? 8);
          float(it.strength ?? 1);
          words.push(it.specks.length);
          for (const speck of it.specks) { quad(speck.quad); colour(speck.colour); }
        }
        if (it.text) {
          words.push(5, name(it.text));
          float(it.pixels_high);
          words.push(it.bold ? 1 : 0, 1);
          colour(it.colour);
          colour(it.outline || [0, 0, 0, 0]);
          float(1);
          quad(it.box);
          float(it.box[2]);
          float(it.box[3]);
          words.push(0);
        }
      }
    };
    body();
    const out = new Uint32Array(memory.buffer, 0, words.length);
    out.set(words);
    return words.length;
  };
  window.play = (width, height, items) => AtelierCanvas.play(memory, 0, frame_words(width, height, items));
  window.pixel = (x, y) => Array.from(canvas.getContext("2d").getImageData(x, y, 1, 1).data.slice(0, 3));
  window.next_frames = () => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));
}

// A tab with a player of its own, every picture but the late one asked for once and arrived.
async function open_player_tab() {
  const opened = await browser.newPage();
  await opened.setContent('<!doctype html><body style="margin:0"><canvas id="game" width="100" height="100"></canvas></body>');
  await opened.addScriptTag({ path: join(sources, "platform/web/page/canvas_player.js") });
  const fonts = {
    "/content/fonts/DejaVuSans.ttf": (await readFile(join(kFonts, "DejaVuSans.ttf"))).toString("base64"),
    "/content/fonts/DejaVuSans-Bold.ttf": (await readFile(join(kFonts, "DejaVuSans-Bold.ttf"))).toString("base64"),
  };
  await opened.evaluate(set_up_tab, kArt, fonts);
  await opened.evaluate(async (names) => {
    play(100, 100, names.map((picture) => ({ picture, quad: [0, 0, 8, 8] })));
    await document.fonts.ready;
    await new Promise((r) => setTimeout(r, 300));
  }, Object.keys(kArt).filter((name) => name !== "late.svg"));
  return opened;
}

before(async () => {
  browser = await launch_browser();
  tab = await open_player_tab();
});
after(async () => { await browser?.close(); });

const kRed = [255, 0, 0], kBlack = [0, 0, 0];
const near = (got, want, slack = 3) => got.every((v, i) => Math.abs(v - want[i]) <= slack);

const kClipCases = [
  { name: "horizontal from the left", method: 1, amount: 0.25, shown: [[10, 50]], hidden: [[40, 50], [90, 50]] },
  { name: "vertical from the bottom", method: 2, amount: 0.25, shown: [[50, 90]], hidden: [[50, 60], [50, 10]] },
  { name: "radial clockwise from the top", method: 3, amount: 0.25, shown: [[75, 25], [60, 5]],
    hidden: [[25, 25], [75, 75], [40, 5]] },
  { name: "radial past half way", method: 3, amount: 0.6, shown: [[75, 25], [75, 75], [40, 90]],
    hidden: [[25, 25], [25, 75]] },
];

for (const c of kClipCases) {
  test(`a clipped patch shows its share: ${c.name}`, async () => {
    const seen = await tab.evaluate((c) => {
      play(100, 100, [{ picture: "", quad: [0, 0, 100, 100], tint: [1, 0, 0, 1], clip: c }]);
      return { shown: c.shown.map(([x, y]) => pixel(x, y)), hidden: c.hidden.map(([x, y]) => pixel(x, y)) };
    }, c);
    seen.shown.forEach((p, i) => assert.ok(near(p, kRed), `shown at ${c.shown[i]}: ${p}`));
    seen.hidden.forEach((p, i) => assert.ok(near(p, kBlack), `hidden at ${c.hidden[i]}: ${p}`));
  });
}

test("a picture is drawn with its tint multiplied into it and faded by its strength", async () => {
  const [tinted, faded] = await tab.evaluate(() => {
    play(100, 100, [{ picture: "grey.svg", quad: [0, 0, 100, 100], tint: [0.5, 1, 0, 1] }]);
    const tinted = pixel(50, 50);
    play(100, 100, [{ picture: "white.svg", quad: [0, 0, 100, 100], tint: [1, 1, 1, 1], strength: 0.5 }]);
    return [tinted, pixel(50, 50)];
  });
  assert.ok(near(tinted, [64, 128, 0]), `grey tinted (0.5, 1, 0): ${tinted}`);
  assert.ok(near(faded, [128, 128, 128]), `white at half strength over black: ${faded}`);
});

test("a picture follows its quad's corners, mirrored ones too", async () => {
  const [upright, mirrored] = await tab.evaluate(() => {
    play(100, 100, [{ picture: "halves.svg", quad: [0, 0, 100, 100] }]);
    const upright = [pixel(20, 50), pixel(80, 50)];
    play(100, 100, [{ picture: "halves.svg", quad: [0, 0, 100, 100], mirrored: true }]);
    return [upright, [pixel(20, 50), pixel(80, 50)]];
  });
  assert.deepEqual(upright.map((p) => near(p, kRed)), [true, false], `upright: ${upright}`);
  assert.deepEqual(mirrored.map((p) => near(p, kRed)), [false, true], `mirrored: ${mirrored}`);
});

test("a scratched picture shows only where its mask is opaque", async () => {
  const seen = await tab.evaluate(() => {
    // A mask of 2 x 1: kept on the left, rubbed off on the right.
    const mask = { number: 1, at: 0, width: 2, height: 1, revision: 1, rgba: [0, 0, 0, 255, 0, 0, 0, 0] };
    play(100, 100, [{ picture: "white.svg", quad: [0, 0, 100, 100], mask }]);
    return [pixel(5, 50), pixel(95, 50)];
  });
  assert.ok(near(seen[0], [255, 255, 255]), `kept: ${seen[0]}`);
  assert.ok(near(seen[1], kBlack), `rubbed off: ${seen[1]}`);
});

test("a paint layer's pixels are taken again only when its revision moves", async () => {
  const seen = await tab.evaluate(() => {
    const layer = (revision, rgba) => ({ layer: { number: 2, at: 64, width: 1, height: 1, revision, rgba }, quad: [0, 0, 50, 50] });
    play(100, 100, [layer(1, [255, 0, 0, 255])]);
    const first = pixel(25, 25);
    // New pixels under the same revision, in a frame that differs elsewhere: the layer drawn is the one uploaded.
    play(100, 100, [layer(1, [0, 255, 0, 255]), { fill: [90, 90, 5, 5], colour: [1, 1, 1, 1] }]);
    const same_revision = pixel(25, 25);
    play(100, 100, [layer(2, [0, 255, 0, 255])]);
    return [first, same_revision, pixel(25, 25)];
  });
  assert.ok(near(seen[0], kRed), `first: ${seen[0]}`);
  assert.ok(near(seen[1], kRed), `same revision: ${seen[1]}`);
  assert.ok(near(seen[2], [0, 255, 0]), `next revision: ${seen[2]}`);
});

test("a fill covers the whole pixels its corner and size cut to", async () => {
  const row = await tab.evaluate(() => {
    play(100, 100, [{ fill: [10.7, 10.7, 5.9, 5.9], colour: [1, 0, 0, 1] }]);
    return [9, 10, 14, 15].map((x) => pixel(x, 12));
  });
  assert.deepEqual(row.map((p) => near(p, kRed, 0)), [false, true, true, false], `pixels 9, 10, 14, 15: ${row}`);
});

test("a frame like the last one is not drawn again; another one is", async () => {
  const seen = await tab.evaluate(() => {
    const items = [{ fill: [0, 0, 100, 100], colour: [0, 0, 1, 1] }];
    play(100, 100, items);
    const g = document.getElementById("game").getContext("2d");
    g.setTransform(1, 0, 0, 1, 0, 0);
    g.fillStyle = "#ff0000";
    g.fillRect(0, 0, 10, 10);  // a mark the player would paint over if it drew
    play(100, 100, items);
    const kept = pixel(5, 5);
    play(100, 100, [{ fill: [0, 0, 100, 100], colour: [0, 0, 0.5, 1] }]);
    return [kept, pixel(5, 5)];
  });
  assert.ok(near(seen[0], kRed), `the same frame again: ${seen[0]}`);
  assert.ok(near(seen[1], [0, 0, 128]), `another frame: ${seen[1]}`);
});

test("art that arrives after its frame is drawn without another frame", async () => {
  const [at_once, later] = await tab.evaluate(async () => {
    play(100, 100, [{ picture: "late.svg", quad: [0, 0, 100, 100] }]);
    const at_once = pixel(50, 50);
    await new Promise((r) => setTimeout(r, 300));
    await next_frames();
    return [at_once, pixel(50, 50)];
  });
  assert.ok(near(at_once, kBlack), `before the picture is decoded: ${at_once}`);
  assert.ok(near(later, [255, 255, 255]), `once it is: ${later}`);
});

test("a picture whose file is missing is drawn as a checker", async () => {
  const seen = await tab.evaluate(() => {
    play(100, 100, [{ picture: "no-such-picture.svg", quad: [0, 0, 80, 80] }]);
    return [pixel(5, 5), pixel(15, 5)];
  });
  assert.ok(near(seen[0], [255, 0, 255]) && near(seen[1], [128, 128, 128]), `the checker's first cells: ${seen}`);
});

test("a text run is set in the middle of its box, with its outline around it", async () => {
  const ink = await tab.evaluate(() => {
    play(100, 100, [{ text: "H", pixels_high: 40, bold: true, colour: [1, 1, 1, 1], outline: [1, 0, 0, 1], box: [10, 20, 80, 60] }]);
    // The white ink's bounds, and whether red lies just outside them.
    const data = document.getElementById("game").getContext("2d").getImageData(0, 0, 100, 100).data;
    let left = 100, right = -1, top = 100, bottom = -1;
    for (let y = 0; y < 100; ++y)
      for (let x = 0; x < 100; ++x) {
        const i = (y * 100 + x) * 4;
        if (data[i] > 200 && data[i + 1] > 200) {
          left = Math.min(left, x); right = Math.max(right, x); top = Math.min(top, y); bottom = Math.max(bottom, y);
        }
      }
    const outside = (x, y) => { const i = (y * 100 + x) * 4; return [data[i], data[i + 1], data[i + 2]]; };
    return { left, right, top, bottom, beside: outside(left - 2, Math.round((top + bottom) / 2)) };
  });
  const centre_x = (ink.left + ink.right) / 2, centre_y = (ink.top + ink.bottom) / 2;
  assert.ok(Math.abs(centre_x - 50) <= 2, `the ink's middle across: ${centre_x}`);
  // The line (ascent and descent) is centred in the box; DejaVu's capitals then sit on its middle.
  assert.ok(Math.abs(centre_y - 50) <= 2, `the ink's middle down: ${centre_y}`);
  assert.ok(ink.beside[0] > 150 && ink.beside[1] < 100, `the outline beside the ink: ${ink.beside}`);
});

// ---- drawing only what changed ------------------------------------------------

const kWide = 160, kHigh = 120;
const kBack = { picture: "halves.svg", quad: [0, 0, kWide, kHigh] };
// A 16 x 16 mask, opaque but for the square blocks [x, y, size] rubbed off.
const mask_of = (revision, blocks) => {
  const rgba = [];
  for (let y = 0; y < 16; ++y)
    for (let x = 0; x < 16; ++x) {
      const off = blocks.some(([bx, by, size]) => x >= bx && x < bx + size && y >= by && y < by + size);
      rgba.push(255, 255, 255, off ? 0 : 255);
    }
  return { number: 5, at: 256, width: 16, height: 16, revision, rgba };
};
const scratched = (revision, blocks) => ({ picture: "white.svg", quad: [20, 20, 100, 80], tint: [1, 0.8, 0.6, 1],
                                           mask: mask_of(revision, blocks) });
const layer = (revision, rgba) => ({ layer: { number: 9, at: 4096, width: 2, height: 1, revision, rgba }, quad: [80, 10, 40, 40] });
const speck = (x, y, colour) => ({ quad: [x, y, 8, 8], colour });
// A square of side 30 about (x, y), turned by a sixth of a right angle.
const turned = (x, y) => {
  const corner = (angle) => [x + 21.2 * Math.cos(angle), y + 21.2 * Math.sin(angle)];
  const turn = Math.PI / 12;
  return [...corner(turn + 0.75 * Math.PI), ...corner(turn + 1.25 * Math.PI), ...corner(turn + 1.75 * Math.PI),
          ...corner(turn + 0.25 * Math.PI)];
};
const kWords = { text: "Wg", pixels_high: 30, bold: true, colour: [1, 1, 0, 1], outline: [0, 0, 1, 1] };

const kDamageCases = [
  { name: "a picture moves", frames: [
    [kBack, { picture: "grey.svg", quad: [10, 10, 30, 20] }],
    [kBack, { picture: "grey.svg", quad: [60, 50, 30, 20] }]] },
  { name: "an item goes and those after it move up the list", frames: [
    [kBack, { fill: [5, 5, 20, 20], colour: [0, 1, 0, 1] }, { picture: "white.svg", quad: [100, 80, 20, 20], tint: [1, 0.5, 0.5, 1] }],
    [kBack, { picture: "white.svg", quad: [100, 80, 20, 20], tint: [1, 0.5, 0.5, 1] }]] },
  { name: "a text far larger than its box changes and moves", frames: [
    [kBack, { ...kWords, box: [20, 40, 10, 10] }],
    [kBack, { ...kWords, text: "Wj", box: [34, 46, 10, 10] }]] },
  { name: "a radial clip grows on a tinted patch", frames: [
    [kBack, { picture: "", quad: [40, 20, 60, 60], tint: [0, 1, 1, 1], clip: { method: 3, amount: 0.3 } }],
    [kBack, { picture: "", quad: [40, 20, 60, 60], tint: [0, 1, 1, 1], clip: { method: 3, amount: 0.55 } }]] },
  // A stroke draws again only the pixels of the picture its mask pixels reach.
  { name: "a scratched picture is rubbed further, stroke by stroke", largest_share: 0.1, frames: [
    [kBack, scratched(1, [])],
    [kBack, scratched(2, [[3, 3, 3]])],
    [kBack, scratched(3, [[3, 3, 3], [9, 10, 2]])]] },
  { name: "a fade over a corner of the screen deepens", frames: [
    [kBack, { fill: [0, 0, 70, 50], colour: [0, 0, 0, 0.3] }],
    [kBack, { fill: [0, 0, 70, 50], colour: [0, 0, 0, 0.6] }]] },
  { name: "specks drift and fade", frames: [
    [kBack, { specks: [speck(10, 10, [1, 0.5, 0, 1]), speck(30, 12, [1, 1, 1, 0.5])] }],
    [kBack, { specks: [speck(13, 12, [1, 0.4, 0, 0.8]), speck(33, 15, [1, 1, 1, 0.3])] }]] },
  { name: "a paint layer takes new pixels", frames: [
    [kBack, layer(1, [255, 0, 0, 255, 0, 255, 0, 128])],
    [kBack, layer(2, [0, 0, 255, 255, 0, 255, 0, 128])]] },
  { name: "a turned picture moves by a fraction of a pixel", frames: [
    [kBack, { picture: "grey.svg", corners: turned(60.3, 50.3) }],
    [kBack, { picture: "grey.svg", corners: turned(60.7, 50.6) }]] },
  { name: "a picture turns round", frames: [
    [kBack, { picture: "halves.svg", quad: [90, 60, 40, 30] }],
    [kBack, { picture: "halves.svg", quad: [90, 60, 40, 30], mirrored: true }]] },
];

// The largest difference of a channel between two canvases' RGBA bytes, and where.
function largest_difference(a, b) {
  let worst = { by: 0, at: null };
  for (let i = 0; i < a.length; ++i) {
    const by = Math.abs(a[i] - b[i]);
    if (by > worst.by) worst = { by, at: [(i >> 2) % kWide, Math.floor((i >> 2) / kWide)] };
  }
  return worst;
}

const canvas_bytes = () => Array.from(document.getElementById("game").getContext("2d").getImageData(0, 0, 160, 120).data);

for (const c of kDamageCases) {
  test(`drawn only where it changed, a frame comes out as drawn whole: ${c.name}`, async () => {
    const share = await tab.evaluate((frames, wide, high) => {
      for (const items of frames) play(wide, high, items);
      return AtelierCanvas.timing().drawn_share;
    }, c.frames, kWide, kHigh);
    const damaged = await tab.evaluate(canvas_bytes);
    // A fresh player draws the last frame whole.
    const fresh = await open_player_tab();
    await fresh.evaluate((items, wide, high) => play(wide, high, items), c.frames.at(-1), kWide, kHigh);
    const whole = await fresh.evaluate(canvas_bytes);
    await fresh.close();
    assert.ok(share < (c.largest_share ?? 0.5), `the last frame drew ${share} of the screen again`);
    const worst = largest_difference(damaged, whole);
    assert.equal(worst.by, 0, `a channel differs by ${worst.by} at ${worst.at}`);
  });
}

test("only the damage is drawn again: a mark elsewhere stays, one within it is painted over", async () => {
  const [far, near_it] = await tab.evaluate((back, wide, high) => {
    play(wide, high, [back, { picture: "grey.svg", quad: [10, 10, 20, 20] }]);
    const g = document.getElementById("game").getContext("2d");
    g.setTransform(1, 0, 0, 1, 0, 0);
    g.fillStyle = "#00ff00";
    g.fillRect(150, 110, 4, 4);
    g.fillRect(14, 14, 4, 4);
    play(wide, high, [back, { picture: "grey.svg", quad: [12, 10, 20, 20] }]);
    return [pixel(151, 111), pixel(15, 15)];
  }, kBack, kWide, kHigh);
  assert.ok(near(far, [0, 255, 0]), `the mark away from the change: ${far}`);
  assert.ok(near(near_it, [128, 128, 128]), `the mark under the moved picture: ${near_it}`);
});
