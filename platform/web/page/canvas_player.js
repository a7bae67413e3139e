// The game's frames on the page's canvas. The module hands over each frame as
// one buffer of words (platform/web/frame_encoding.h says their order) and this
// player draws it, bottom first, as the desktop's SDL player would: pictures
// over their quads, tinted, faded, clipped and scratched off, paint layers,
// texts in the game's typeface, particles and plain fills.
//
// It draws with Canvas 2D, not WebGL: a frame is a few dozen to a few hundred
// items, the browser rasterises our SVG art into 2D canvases in any case, tints
// and scratch masks are a few compositing steps made once and kept, text is
// the 2D context's own, and Canvas 2D works alike on every browser, also where
// there is no GPU. A frame is drawn again only where it differs from the one on
// the canvas (its damage, as the desktop's compositor counts it), and a frame
// like the last is not drawn at all. timing() gives a run's figures, and the
// page's address ending in "#canvas-timing" logs them every 120 frames.
"use strict";

const AtelierCanvas = (() => {
  const Op = { name: 1, screen: 2, picture: 3, paint_layer: 4, text_run: 5, particles: 6, fill: 7 };
  const Source = { none: 0, art: 1, pixels: 2 };
  const Scratch = { none: 0, no_mask: 1, mask: 2 };
  const Clip = { none: 0, horizontal: 1, vertical: 2, radial: 3 };
  const Align = { left: 0, center: 1, right: 2 };
  const kFamily = "DejaVu Sans";
  const kFonts = [
    { path: "/content/fonts/DejaVuSans.ttf", weight: "normal" },
    { path: "/content/fonts/DejaVuSans-Bold.ttf", weight: "bold" },
  ];
  // DejaVu Sans in font units: its em, ascender and height (ascender to descender), as SDL_ttf lays its lines.
  const kUnitsPerEm = 2048, kAscender = 1901, kLineHeight = 2384;
  const kOutlineShare = 1 / 14;  // an outline is this share of the font's size, at least one pixel
  const kMinFontPixels = 4, kMaxFontPixels = 512;
  const kMinBucket = 8, kMaxBucket = 4096;
  const kDotSize = 32;
  const kKeepFrames = 300;       // pictures, tints and texts not drawn for this many frames are let go
  const kTimingFrames = 120;     // drawn frames a timing line sums up

  let canvas = null, context = null, module = null;
  let heap = null;               // the module's memory, as the last play gave it
  let last = null;               // the last frame's words, kept to replay it when art arrives
  let replay_asked = false;
  let fonts_ready = false;
  let frame_number = 0;
  const names = new Map();       // number → string
  const art = new Map();         // asset → { state, image, vector, width, height, rasters }
  const buffers = new Map();     // pixel buffer number → { revision, canvas, used }
  const masked = new Map();      // element key → { key, canvas, used }
  const tinted_dots = new Map();
  const layouts = new Map();
  let dot = null;
  let placeholder = null;
  const timing_log = { plays: 0, drawn: 0, total_ms: 0, worst_ms: 0, window_ms: 0, window_frames: 0 };

  // ---- art ------------------------------------------------------------------

  // Quarter-octave steps, as the desktop's art library rounds its rasters: 8, 10, 12, 14, 16, 20, ...
  const kBuckets = [];
  for (let k = 0; !(kBuckets.at(-1) >= kMaxBucket); ++k) kBuckets.push(Math.ceil(kMinBucket * Math.pow(2, k / 4)));

  function size_bucket(pixels) {
    const bucket = kBuckets.find((size) => size >= pixels) ?? kMaxBucket;
    return Math.min(bucket, kMaxBucket);
  }

  function new_canvas(width, height) {
    const c = document.createElement("canvas");
    c.width = Math.max(1, width);
    c.height = Math.max(1, height);
    return c;
  }

  function context_of(c) { return c.getContext("2d", { willReadFrequently: true }); }

  function art_entry(asset) {
    let entry = art.get(asset);
    if (entry) return entry;
    entry = { state: "loading", image: null, vector: asset.endsWith(".svg"), width: 0, height: 0, rasters: new Map() };
    art.set(asset, entry);
    let bytes = null;
    try {
      bytes = module.FS.readFile("/content/art/" + asset);
    } catch (e) {
      broken(entry, asset, "no such file");
      return entry;
    }
    const url = URL.createObjectURL(new Blob([bytes], { type: entry.vector ? "image/svg+xml" : "image/png" }));
    const image = new Image();
    image.onload = () => {
      URL.revokeObjectURL(url);
      entry.image = image;
      entry.width = image.naturalWidth;
      entry.height = image.naturalHeight;
      entry.state = entry.width > 0 && entry.height > 0 ? "ready" : "broken";
      arrived();
    };
    image.onerror = () => {
      URL.revokeObjectURL(url);
      broken(entry, asset, "the browser cannot read it");
      arrived();
    };
    image.src = url;
    return entry;
  }

  function broken(entry, asset, why) {
    entry.state = "broken";
    console.error("atelier: Art '" + asset.slice(0, 200) + "' cannot be drawn (" + why + "); a placeholder is shown instead");
  }

  // The art's pixels for drawing it at about width x height: an SVG rasterised at
  // its size bucket, a PNG as it is; null while it loads.
  function raster(entry, width, height) {
    if (entry.state === "broken") return checker();
    if (entry.state !== "ready") return null;
    const bucket = entry.vector ? raster_width(entry, width, height) : 0;
    let kept = entry.rasters.get(bucket);
    if (!kept) {
      let pixels = entry.image;
      if (entry.vector) {
        pixels = new_canvas(bucket, Math.max(1, Math.round(bucket * entry.height / entry.width)));
        context_of(pixels).drawImage(entry.image, 0, 0, pixels.width, pixels.height);
      }
      kept = { pixels, tints: new Map(), used: 0 };
      entry.rasters.set(bucket, kept);
    }
    return use(kept);
  }

  function raster_width(entry, width, height) {
    // The raster keeps the file's proportions, wide enough for whichever of the drawn width and height needs more.
    const scale = Math.max(Math.abs(width) / entry.width, Math.abs(height) / entry.height);
    return size_bucket(Math.ceil(scale * entry.width));
  }

  // Missing art: a grey and magenta checker, hard-edged.
  function checker() {
    if (placeholder) return placeholder;
    const c = new_canvas(8, 8);
    const g = c.getContext("2d");
    for (let y = 0; y < 8; ++y)
      for (let x = 0; x < 8; ++x) {
        g.fillStyle = (x + y) % 2 ? "#808080" : "#ff00ff";
        g.fillRect(x, y, 1, 1);
      }
    placeholder = { pixels: c, tints: new Map(), used: 0, hard: true };
    return placeholder;
  }

  // A soft round speck, full in the middle and fading over its outer third, white.
  function soft_dot() {
    if (dot) return dot;
    const c = new_canvas(kDotSize, kDotSize);
    const g = c.getContext("2d");
    const image = g.createImageData(kDotSize, kDotSize);
    const centre = (kDotSize - 1) * 0.5;
    for (let y = 0; y < kDotSize; ++y)
      for (let x = 0; x < kDotSize; ++x) {
        const d = Math.hypot(x - centre, y - centre) / (kDotSize * 0.5);
        const at = (y * kDotSize + x) * 4;
        image.data.fill(255, at, at + 3);
        image.data[at + 3] = Math.floor(Math.min(1, Math.max(0, (1 - d) * 3)) * 255);
      }
    g.putImageData(image, 0, 0);
    dot = { pixels: c, tints: tinted_dots, used: 0 };
    return dot;
  }

  // The picture with the tint multiplied into its colours (its alpha kept), made once per tint.
  function tinted(kept, r, g, b) {
    if (r === 255 && g === 255 && b === 255) return kept.pixels;
    const key = (r << 16) | (g << 8) | b;
    let copy = kept.tints.get(key);
    if (!copy) {
      const source = kept.pixels;
      const c = new_canvas(source.width, source.height);
      const cx = context_of(c);
      cx.drawImage(source, 0, 0);
      const image = cx.getImageData(0, 0, c.width, c.height);
      const p = image.data;
      for (let i = 0; i < p.length; i += 4) {
        p[i] = (p[i] * r + 127) / 255;
        p[i + 1] = (p[i + 1] * g + 127) / 255;
        p[i + 2] = (p[i + 2] * b + 127) / 255;
      }
      cx.putImageData(image, 0, 0);
      copy = { canvas: c, used: 0 };
      kept.tints.set(key, copy);
    }
    return use(copy).canvas;
  }

  // ---- run-time pixels ------------------------------------------------------

  // The pixel buffer at words[at..at+6) as a canvas, uploaded again only when its
  // revision moves; null for none. A buffer taken again at the same size keeps its
  // canvas and notes the pixels that changed (`changed`, since `previous_revision`),
  // so that what is made from it is made again only there.
  function buffer_pixels(words, at) {
    const number = words[at];
    if (number === 0) return null;
    const address = words[at + 1], width = words[at + 2], height = words[at + 3];
    const revision = words[at + 4] + words[at + 5] * 4294967296;
    let kept = buffers.get(number);
    if (!kept || kept.revision !== revision || kept.pixels.width !== width || kept.pixels.height !== height) {
      // Pixels since let go: none to take.
      if (address + width * height * 4 > heap.length) return kept ? use(kept) : null;
      const bytes = new Uint8ClampedArray(new Uint8ClampedArray(heap.buffer, address, width * height * 4));
      const same_size = kept && kept.pixels.width === width && kept.pixels.height === height;
      const changed = same_size ? changed_area(kept.bytes, bytes, width, height)
                                : { x0: 0, y0: 0, x1: width, y1: height };
      if (!same_size) kept = { revision: 0, pixels: new_canvas(width, height), bytes: null, tints: new Map(), used: 0 };
      kept.bytes = bytes;
      if (changed) {
        context_of(kept.pixels).putImageData(new ImageData(kept.bytes, width, height), 0, 0, changed.x0, changed.y0,
                                              changed.x1 - changed.x0, changed.y1 - changed.y0);
        kept.tints = new Map();
      }
      kept.previous_revision = same_size ? kept.revision : undefined;
      kept.revision = revision;
      kept.changed = changed;
      buffers.set(number, kept);
    }
    return use(kept);
  }

  // The bounds (in pixels, ends excluded) of the pixels that differ between two
  // buffers of width x height; null when none does.
  function changed_area(before, after, width, height) {
    const a = new Uint32Array(before.buffer, 0, width * height), b = new Uint32Array(after.buffer, 0, width * height);
    let x0 = width, y0 = height, x1 = 0, y1 = 0;
    for (let y = 0, i = 0; y < height; ++y)
      for (let x = 0; x < width; ++x, ++i)
        if (a[i] !== b[i]) {
          if (x < x0) x0 = x;
          if (x >= x1) x1 = x + 1;
          if (y < y0) y0 = y;
          y1 = y + 1;
        }
    return x1 > x0 ? { x0, y0, x1, y1 } : null;
  }

  // ---- the frame's items ----------------------------------------------------

  function byte(value) { return Math.round(Math.min(1, Math.max(0, value)) * 255); }

  function css(r, g, b, a) { return "rgba(" + r + "," + g + "," + b + "," + a + ")"; }

  // The transform taking (0,0)..(width,height) onto the quad's corners (bottom
  // left, top left, top right, bottom right at f[at..at+8)), as [a, b, c, d, e, f].
  function quad_matrix(f, at, width, height) {
    const tlx = f[at + 2], tly = f[at + 3];
    return [(f[at + 4] - tlx) / width, (f[at + 5] - tly) / width, (f[at] - tlx) / height, (f[at + 1] - tly) / height,
            tlx, tly];
  }

  function onto_quad(f, at, width, height) { context.setTransform(...quad_matrix(f, at, width, height)); }

  // An upright quad is drawn on the whole pixels the desktop copies it onto.
  function upright(f, at) {
    const slack = 0.01;
    const blx = f[at], bly = f[at + 1], tlx = f[at + 2], tly = f[at + 3], trx = f[at + 4], try_ = f[at + 5];
    if (Math.abs(blx - tlx) >= slack || Math.abs(tly - try_) >= slack || !(trx > tlx) || !(bly > tly)) return null;
    return { x: Math.trunc(tlx), y: Math.trunc(tly), width: Math.trunc(trx - tlx), height: Math.trunc(bly - tly) };
  }

  function placement(f, at, width, height) {
    const area = upright(f, at);
    if (area && area.width > 0 && area.height > 0) return [area.width / width, 0, 0, area.height / height, area.x, area.y];
    return quad_matrix(f, at, width, height);
  }

  function place(f, at, width, height) { context.setTransform(...placement(f, at, width, height)); }

  function quad_width(f, at) { return Math.hypot(f[at + 4] - f[at + 2], f[at + 5] - f[at + 3]); }
  function quad_height(f, at) { return Math.hypot(f[at] - f[at + 2], f[at + 1] - f[at + 3]); }

  // Limits drawing to the shown share of a width x height picture: horizontal
  // from the left, vertical from the bottom, radial clockwise from the top.
  function clip_to(method, amount, width, height) {
    amount = Math.min(1, Math.max(0, amount));
    context.beginPath();
    if (method === Clip.horizontal) context.rect(0, 0, amount * width, height);
    else if (method === Clip.vertical) context.rect(0, (1 - amount) * height, width, amount * height);
    else {
      // The fan passes through each corner it reaches, so its edges run along the square's.
      const turn = 2 * Math.PI, end = amount * turn;
      const edge = (angle) => {
        const du = Math.sin(angle), dv = -Math.cos(angle);
        const t = 0.5 / Math.max(Math.abs(du), Math.abs(dv));
        return [(0.5 + du * t) * width, (0.5 + dv * t) * height];
      };
      context.moveTo(0.5 * width, 0.5 * height);
      context.lineTo(...edge(0));
      for (let k = 0; k < 4; ++k) {
        const corner = (k * 2 + 1) * turn / 8;
        if (corner < end) context.lineTo(...edge(corner));
      }
      context.lineTo(...edge(end));
      context.closePath();
    }
    context.clip();
  }

  // An item naming a string the module never sent is skipped, said once.
  let unnamed_said = false;
  function unnamed(next) {
    if (!unnamed_said) console.error("atelier: a frame names a picture it never sent; it is not drawn");
    unnamed_said = true;
    return next;
  }

  // A picture's fields, from words[at] on; `next` is where the next item begins.
  function read_picture(words, f, at) {
    const p = { kind: words[at++], source_at: 0, element: "", mask_at: -1, mask: null };
    if (p.kind === Source.art) p.source_at = at++;
    else if (p.kind === Source.pixels) { p.source_at = at; at += 6; }
    p.quad = at;
    at += 8;
    p.rgb = [byte(f[at]), byte(f[at + 1]), byte(f[at + 2])];
    p.alpha = Math.min(1, Math.max(0, f[at + 3])) * f[at + 4];
    at += 5;
    p.clip = words[at];
    p.amount = f[at + 1];
    at += 2;
    p.scratch = words[at++];
    if (p.scratch !== Scratch.none) { p.element = words[at] + ":" + words[at + 1]; at += 2; }
    if (p.scratch === Scratch.mask) { p.mask_at = at; at += 6; }
    p.next = at;
    return p;
  }

  // What the picture shows: art, run-time pixels, either through its mask, the
  // mask alone, or nothing (a plain patch); undefined while its art loads.
  function picture_source(words, f, p) {
    if (p.scratch === Scratch.no_mask) return null;
    if (p.scratch === Scratch.mask) p.mask = buffer_pixels(words, p.mask_at);
    if (p.scratch === Scratch.mask && p.kind === Source.none) return p.mask;
    let source = null;
    if (p.kind === Source.art) {
      source = raster(art_entry(names.get(words[p.source_at])), quad_width(f, p.quad), quad_height(f, p.quad));
      if (!source) return undefined;
    } else if (p.kind === Source.pixels) {
      source = buffer_pixels(words, p.source_at);
    }
    return source && p.mask ? scratched(p.element, source, p.mask) : source;
  }

  function picture(words, f, at) {
    const p = read_picture(words, f, at);
    if (p.kind === Source.art && !names.has(words[p.source_at])) return unnamed(p.next);
    const source = picture_source(words, f, p);
    if (source === undefined) { replay_asked = true; return p.next; }
    if (p.alpha <= 0 || (p.clip !== Clip.none && p.amount <= 0)) return p.next;
    context.save();
    context.globalAlpha = p.alpha;
    if (!source) {
      place(f, p.quad, 1, 1);
      if (p.clip !== Clip.none) clip_to(p.clip, p.amount, 1, 1);
      context.fillStyle = css(p.rgb[0], p.rgb[1], p.rgb[2], 1);
      context.fillRect(0, 0, 1, 1);
    } else {
      const pixels = tinted(source, p.rgb[0], p.rgb[1], p.rgb[2]);
      if (source.hard) context.imageSmoothingEnabled = false;
      place(f, p.quad, pixels.width, pixels.height);
      if (p.clip !== Clip.none) clip_to(p.clip, p.amount, pixels.width, pixels.height);
      context.drawImage(pixels, 0, 0);
    }
    context.restore();
    return p.next;
  }

  // The element's picture seen through its scratch-off mask: its alpha times the
  // mask's, the mask stretched smoothly over it. When only the mask moved on by
  // one revision, just the pixels its change reaches are composed again (a
  // stroke of the brush is a small share of the picture); `changed` keeps them
  // for the frame's damage.
  function scratched(element, source, mask) {
    let kept = masked.get(element);
    if (!kept || kept.source !== source || kept.mask !== mask) {
      kept = { source, mask, revision: undefined, pixels: new_canvas(source.pixels.width, source.pixels.height),
               changed: null, tints: new Map(), used: 0 };
      masked.set(element, kept);
    }
    if (kept.revision !== mask.revision) {
      const whole = { x0: 0, y0: 0, x1: kept.pixels.width, y1: kept.pixels.height };
      kept.changed = kept.revision !== undefined && kept.revision === mask.previous_revision
        ? reached_by(mask.changed, mask.pixels, kept.pixels) : whole;
      if (kept.changed) compose_through_mask(kept, kept.changed);
      kept.revision = mask.revision;
    }
    return use(kept);
  }

  // The pixels of `onto` that the changed mask pixels `area` reach, stretched
  // smoothly over it: each picture pixel blends the two mask pixels nearest it
  // across and down, so the area grows by one mask pixel and one picture pixel.
  function reached_by(area, mask, onto) {
    if (!area) return null;
    const sx = onto.width / mask.width, sy = onto.height / mask.height;
    const x0 = Math.max(0, Math.floor((area.x0 - 1) * sx) - 1), y0 = Math.max(0, Math.floor((area.y0 - 1) * sy) - 1);
    const x1 = Math.min(onto.width, Math.ceil((area.x1 + 1) * sx) + 1);
    const y1 = Math.min(onto.height, Math.ceil((area.y1 + 1) * sy) + 1);
    return x1 > x0 && y1 > y0 ? { x0, y0, x1, y1 } : null;
  }

  function compose_through_mask(kept, area) {
    const cx = context_of(kept.pixels), width = kept.pixels.width, height = kept.pixels.height;
    cx.save();
    cx.beginPath();
    cx.rect(area.x0, area.y0, area.x1 - area.x0, area.y1 - area.y0);
    cx.clip();
    cx.clearRect(0, 0, width, height);
    cx.drawImage(kept.source.pixels, 0, 0);
    cx.globalCompositeOperation = "destination-in";
    cx.imageSmoothingEnabled = true;
    cx.drawImage(kept.mask.pixels, 0, 0, width, height);
    cx.restore();
    kept.tints = new Map();
  }

  function paint_layer(words, f, at) {
    const layer = buffer_pixels(words, at);
    const quad = at + 6, strength = f[at + 14];
    if (layer && strength > 0) {
      context.save();
      context.globalAlpha = Math.min(1, strength);
      onto_quad(f, quad, layer.pixels.width, layer.pixels.height);
      context.drawImage(layer.pixels, 0, 0);
      context.restore();
    }
    return at + 15;
  }

  // The text's lines as SDL_ttf breaks them to fit `wrap` pixels (0: only at
  // line ends): at the last space that fits, or inside a word too long for a line.
  function lines_of(text, wrap) {
    const out = [];
    for (const paragraph of text.split("\n")) {
      let rest = paragraph;
      while (true) {
        if (wrap <= 0 || context.measureText(rest).width <= wrap) { out.push(rest); break; }
        let fit = 1;
        while (fit < rest.length && context.measureText(rest.slice(0, fit + 1)).width <= wrap) ++fit;
        const space = rest.lastIndexOf(" ", fit);
        const end = space > 0 ? space : fit;
        out.push(rest.slice(0, end));
        rest = rest.slice(space > 0 ? end + 1 : end);
        if (rest.length === 0) break;
      }
    }
    return out;
  }

  function font_of(pixels, bold) { return (bold ? "bold " : "") + pixels + "px \"" + kFamily + "\""; }

  // The text's lines, measured once in the game's typeface, with how far its ink
  // reaches past the lines' boxes (`ink`, from the block's top left corner).
  function layout(text, pixels, bold, wrap) {
    const key = pixels + (bold ? "b" : "r") + wrap + "|" + text;
    let kept = layouts.get(key);
    if (!kept) {
      context.save();
      context.font = font_of(pixels, bold);
      const lines = lines_of(text, wrap).map((line) => ({ text: line, metrics: context.measureText(line) }));
      context.restore();
      lines.forEach((line) => { line.width = Math.ceil(line.metrics.width); });
      const widest = Math.max(...lines.map((line) => line.width));
      const line_height = Math.ceil(pixels * kLineHeight / kUnitsPerEm);
      const ascent = Math.ceil(pixels * kAscender / kUnitsPerEm);
      const width = wrap > 0 && lines.length > 1 ? wrap : widest, height = lines.length * line_height;
      // A line wider than a wrapped block starts left of it when centred or set right.
      const start = Math.min(0, width - widest);
      const ink = { x0: start, y0: 0, x1: Math.max(width, widest), y1: height };
      lines.forEach(({ metrics: m, width: advance }, i) => {
        ink.x0 = Math.min(ink.x0, start - m.actualBoundingBoxLeft);
        ink.x1 = Math.max(ink.x1, width + m.actualBoundingBoxRight - advance);
        ink.y0 = Math.min(ink.y0, i * line_height + ascent - m.actualBoundingBoxAscent);
        ink.y1 = Math.max(ink.y1, i * line_height + ascent + m.actualBoundingBoxDescent);
      });
      kept = { lines: lines.map(({ text, width }) => ({ text, width })), line_height, ascent, width, height, ink, used: 0 };
      layouts.set(key, kept);
    }
    return use(kept);
  }

  // Where a text run's lines go: their layout, the block's corner and the
  // transform it is drawn with; null for no text.
  function text_setting(words, f, at) {
    const text = names.get(words[at]) || "";
    const pixels = Math.round(f[at + 1]);
    if (!text || pixels <= 0) return null;
    const bold = words[at + 2] === 1, align = words[at + 3], box = at + 13;
    const box_width = f[at + 21], box_height = f[at + 22], screen_aligned = words[at + 23] === 1;
    const size = Math.min(kMaxFontPixels, Math.max(kMinFontPixels, pixels));
    const set = layout(text, size, bold, Math.trunc(box_width));
    let x = 0;
    if (align === Align.center) x = (box_width - set.width) / 2;
    if (align === Align.right) x = box_width - set.width;
    let y = (box_height - set.height) / 2;
    let matrix = [1, 0, 0, 1, 0, 0];
    if (screen_aligned) {
      // Copied as the desktop copies its rendered text: onto whole pixels.
      x = Math.trunc(f[box + 2] + x);
      y = Math.trunc(f[box + 3] + y);
    } else {
      matrix = quad_matrix(f, box, box_width, box_height);
    }
    return { set, x, y, matrix, size, bold, align, around: Math.max(1, Math.round(size * kOutlineShare)) };
  }

  function text_run(words, f, at) {
    const colour = at + 4, outline = at + 8, strength = f[at + 12];
    const next = at + 24;
    if (!fonts_ready) { replay_asked = true; return next; }
    const setting = text_setting(words, f, at);
    if (!setting) return next;
    const { set, x, y, size, align, around } = setting;
    context.save();
    context.font = font_of(size, setting.bold);
    context.setTransform(...setting.matrix);
    context.textBaseline = "alphabetic";
    context.textAlign = "left";
    const each_line = (draw) => set.lines.forEach((line, i) => {
      // Lines sit on whole pixels of the text's block, as SDL_ttf sets them.
      let left = x;
      if (align === Align.center) left += Math.trunc((set.width - line.width) / 2);
      if (align === Align.right) left += set.width - line.width;
      draw(line.text, left, y + i * set.line_height + set.ascent);
    });
    if (f[outline + 3] > 0) {
      context.strokeStyle = css(byte(f[outline]), byte(f[outline + 1]), byte(f[outline + 2]), 1);
      context.globalAlpha = Math.min(1, f[outline + 3]) * strength;
      context.lineWidth = 2 * around;
      context.lineJoin = "round";
      each_line((line, left, baseline) => context.strokeText(line, left, baseline));
    }
    context.fillStyle = css(byte(f[colour]), byte(f[colour + 1]), byte(f[colour + 2]), 1);
    context.globalAlpha = Math.min(1, Math.max(0, f[colour + 3])) * strength;
    each_line((line, left, baseline) => context.fillText(line, left, baseline));
    context.restore();
    return next;
  }

  function particles(words, f, at) {
    const sprite = words[at], sprite_pixels = f[at + 1], strength = f[at + 2], count = words[at + 3];
    at += 4;
    const next = at + count * 12;
    if (sprite !== 0 && !names.has(sprite)) return unnamed(next);
    const source = sprite === 0 ? soft_dot() : raster(art_entry(names.get(sprite)), sprite_pixels, sprite_pixels);
    if (!source) { replay_asked = true; return next; }
    context.save();
    for (let i = 0; i < count; ++i, at += 12) {
      const alpha = Math.min(1, Math.max(0, f[at + 11])) * strength;
      if (alpha <= 0) continue;
      // Specks fade through many colours: near ones share a tinted copy.
      const tint = (v) => Math.round(byte(v) / 17) * 17;
      const pixels = tinted(source, tint(f[at + 8]), tint(f[at + 9]), tint(f[at + 10]));
      context.globalAlpha = alpha;
      onto_quad(f, at, pixels.width, pixels.height);
      context.drawImage(pixels, 0, 0);
    }
    context.restore();
    return next;
  }

  function fill(f, at) {
    const a = Math.min(1, Math.max(0, f[at + 7]));
    if (a > 0) {
      context.setTransform(1, 0, 0, 1, 0, 0);
      context.fillStyle = css(byte(f[at + 4]), byte(f[at + 5]), byte(f[at + 6]), byte(a) / 255);
      // On the whole pixels the desktop fills: its corner and size cut toward zero.
      context.fillRect(Math.trunc(f[at]), Math.trunc(f[at + 1]), Math.trunc(f[at + 2]), Math.trunc(f[at + 3]));
    }
    return at + 8;
  }

  function name(words, at) {
    const number = words[at], length = words[at + 1];
    const bytes = new Uint8Array(words.buffer, words.byteOffset + (at + 2) * 4, length);
    names.set(number, new TextDecoder().decode(bytes));
    return at + 2 + Math.ceil(length / 4);
  }

  // ---- what changed since the last frame ------------------------------------
  //
  // As the desktop's compositor does: each item is compared with the item in the
  // same place of the last frame's list; the old and new bounds of those that
  // changed, came or went are the damage, a few rectangles of whole pixels, and
  // only there is the canvas cleared and drawn again, with the items that touch
  // it. Within a rectangle the pixels come out as a whole redraw gives them.

  const kMostRects = 8;
  const kWholeShare = 0.5;  // damage past this share of the screen is drawn as one rectangle

  // The whole pixels x0 <= x < x1, y0 <= y < y1 that the points (x, y) may touch,
  // widened by a pixel for smooth edges.
  function pixel_bounds(xs, ys) {
    const x0 = Math.floor(Math.min(...xs)) - 1, y0 = Math.floor(Math.min(...ys)) - 1;
    const x1 = Math.ceil(Math.max(...xs)) + 1, y1 = Math.ceil(Math.max(...ys)) + 1;
    return Number.isFinite(x0 + y0 + x1 + y1) ? { x0, y0, x1, y1 } : null;
  }

  function quad_bounds(f, at) {
    return pixel_bounds([f[at], f[at + 2], f[at + 4], f[at + 6]], [f[at + 1], f[at + 3], f[at + 5], f[at + 7]]);
  }

  // The bounds of (x0, y0)..(x1, y1) under the transform m.
  function mapped_bounds(m, x0, y0, x1, y1) {
    const xs = [], ys = [];
    for (const [u, v] of [[x0, y0], [x1, y0], [x0, y1], [x1, y1]]) {
      xs.push(m[0] * u + m[2] * v + m[4]);
      ys.push(m[1] * u + m[3] * v + m[5]);
    }
    return pixel_bounds(xs, ys);
  }

  function joined(a, b) {
    return { x0: Math.min(a.x0, b.x0), y0: Math.min(a.y0, b.y0), x1: Math.max(a.x1, b.x1), y1: Math.max(a.y1, b.y1) };
  }
  function area(r) { return (r.x1 - r.x0) * (r.y1 - r.y0); }
  function touches(a, b) { return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1; }

  // Rectangles on a width x height screen: overlapping ones become their bounds;
  // past kMostRects a new one joins the one it grows least.
  function new_damage(width, height) {
    const screen_rect = { x0: 0, y0: 0, x1: width, y1: height };
    const rects = [];
    const join = (rect) => {
      for (let i = 0; i < rects.length;) {
        if (touches(rects[i], rect)) {
          rect = joined(rects[i], rect);
          rects.splice(i, 1);
          i = 0;
        } else {
          ++i;
        }
      }
      if (rects.length < kMostRects) return rects.push(rect);
      const growth = (r) => area(joined(r, rect)) - area(r);
      let least = 0;
      rects.forEach((r, i) => { if (growth(r) < growth(rects[least])) least = i; });
      join(joined(rects.splice(least, 1)[0], rect));
    };
    return {
      rects,
      add(box) {
        if (!box) return;
        const on_screen = { x0: Math.max(0, box.x0), y0: Math.max(0, box.y0),
                            x1: Math.min(width, box.x1), y1: Math.min(height, box.y1) };
        if (on_screen.x1 > on_screen.x0 && on_screen.y1 > on_screen.y0) join(on_screen);
      },
      add_all() { rects.splice(0, rects.length, screen_rect); },
      // Much damage is drawn at once: one pass costs less than many over the same items.
      settle() {
        if (rects.reduce((sum, r) => sum + area(r), 0) > kWholeShare * width * height) this.add_all();
      },
    };
  }

  // The item's length and bounds, and whether it waits for art or the typeface.
  function picture_extent(words, f, item) {
    const p = read_picture(words, f, item.at);
    item.next = p.next;
    item.bounds = quad_bounds(f, p.quad);
    if (p.scratch !== Scratch.none) item.element = p.element;
    if (p.scratch === Scratch.mask) item.mask_at = p.mask_at - item.at;
    if (p.kind === Source.art && names.has(words[p.source_at]))
      item.waits = art_entry(names.get(words[p.source_at])).state === "loading";
  }

  function text_extent(words, f, item) {
    const at = item.at;
    item.next = at + 24;
    item.bounds = quad_bounds(f, at + 13);
    if (!fonts_ready) { item.waits = true; return; }
    const setting = text_setting(words, f, at);
    if (!setting) { item.bounds = null; return; }
    const { set, x, y, matrix, around } = setting;
    const reach = around + 1;
    item.bounds = mapped_bounds(matrix, x + set.ink.x0 - reach, y + set.ink.y0 - reach,
                                x + set.ink.x1 + reach, y + set.ink.y1 + reach);
  }

  function particles_extent(words, f, item) {
    const sprite = words[item.at], count = words[item.at + 3];
    item.next = item.at + 4 + count * 12;
    const xs = [], ys = [];
    for (let i = 0, at = item.at + 4; i < count; ++i, at += 12)
      for (let k = 0; k < 8; k += 2) { xs.push(f[at + k]); ys.push(f[at + k + 1]); }
    item.bounds = count > 0 ? pixel_bounds(xs, ys) : null;
    if (sprite !== 0 && names.has(sprite)) item.waits = art_entry(names.get(sprite)).state === "loading";
  }

  function fill_extent(f, item) {
    const at = item.at;
    item.next = at + 8;
    const x = Math.trunc(f[at]), y = Math.trunc(f[at + 1]), w = Math.trunc(f[at + 2]), h = Math.trunc(f[at + 3]);
    item.bounds = w !== 0 && h !== 0 ? pixel_bounds([x, x + w], [y, y + h]) : null;
  }

  // The frame's screen and its drawn items in order; names are taken as they come.
  function frame_of(words, f) {
    const frame = { words, width: canvas.width, height: canvas.height, items: [] };
    let at = 0;
    while (at < words.length) {
      const op = words[at++];
      if (op === Op.name) { at = name(words, at); continue; }
      if (op === Op.screen) { frame.width = words[at]; frame.height = words[at + 1]; at += 2; continue; }
      const item = { op, at, next: at, bounds: null, waits: false, element: null, mask_at: -1, uses: null };
      switch (op) {
        case Op.picture: picture_extent(words, f, item); break;
        case Op.paint_layer: item.next = at + 15; item.bounds = quad_bounds(f, at + 6); break;
        case Op.text_run: text_extent(words, f, item); break;
        case Op.particles: particles_extent(words, f, item); break;
        case Op.fill: fill_extent(f, item); break;
        default:
          console.error("atelier: the frame's words hold an unknown record " + op + "; the rest is not drawn");
          return frame;
      }
      frame.items.push(item);
      at = item.next;
    }
    return frame;
  }

  const Same = { no: 0, yes: 1, but_the_mask: 2 };

  // Whether two items draw alike: the same words, and waiting alike. A picture
  // whose words differ only in its mask's address and revision is the same but for its mask.
  function sameness(before, a, now, b) {
    if (a.op !== b.op || a.next - a.at !== b.next - b.at || a.waits !== b.waits) return Same.no;
    let result = Same.yes;
    for (let i = 0; i < b.next - b.at; ++i) {
      if (before[a.at + i] === now[b.at + i]) continue;
      const in_mask = b.mask_at >= 0 && (i === b.mask_at + 1 || i === b.mask_at + 4 || i === b.mask_at + 5);
      if (!in_mask) return Same.no;
      result = Same.but_the_mask;
    }
    return result;
  }

  // The screen pixels a scratched picture changed where only its mask moved on;
  // null when the picture must be taken as changed all over.
  function scratch_change(words, f, item) {
    const p = read_picture(words, f, item.at);
    const source = picture_source(words, f, p);
    if (!source || !masked.has(p.element) || masked.get(p.element) !== source) return null;
    if (!source.changed) return { x0: 0, y0: 0, x1: 0, y1: 0 };
    const r = source.changed, m = placement(f, p.quad, source.pixels.width, source.pixels.height);
    return mapped_bounds(m, r.x0, r.y0, r.x1, r.y1);
  }

  function damage_between(before, now, f) {
    const damage = new_damage(now.width, now.height);
    if (!before || before.width !== now.width || before.height !== now.height ||
        canvas.width !== now.width || canvas.height !== now.height) {
      damage.add_all();
      return damage;
    }
    const count = Math.max(before.items.length, now.items.length);
    for (let i = 0; i < count; ++i) {
      const a = before.items[i], b = now.items[i];
      const same = a && b ? sameness(before.words, a, now.words, b) : Same.no;
      if (same !== Same.no) b.uses = a.uses;
      if (same === Same.yes) continue;
      const stroke = same === Same.but_the_mask ? scratch_change(now.words, f, b) : null;
      if (stroke) { damage.add(stroke); continue; }
      if (a) damage.add(a.bounds);
      if (b) damage.add(b.bounds);
    }
    damage.settle();
    return damage;
  }

  // What an item draws from is kept while the item stays on the canvas.
  let drawing_uses = null;
  function use(kept) {
    kept.used = frame_number;
    if (drawing_uses) drawing_uses.add(kept);
    return kept;
  }

  function draw_item(words, f, item) {
    drawing_uses = item.uses || (item.uses = new Set());
    switch (item.op) {
      case Op.picture: picture(words, f, item.at); break;
      case Op.paint_layer: paint_layer(words, f, item.at); break;
      case Op.text_run: text_run(words, f, item.at); break;
      case Op.particles: particles(words, f, item.at); break;
      case Op.fill: fill(f, item.at); break;
    }
    drawing_uses = null;
  }

  // The screen's ground, then the items touching the rectangle, clipped to it.
  function draw_within(frame, f, rect) {
    context.save();
    context.setTransform(1, 0, 0, 1, 0, 0);
    context.beginPath();
    context.rect(rect.x0, rect.y0, rect.x1 - rect.x0, rect.y1 - rect.y0);
    context.clip();
    context.fillStyle = "#000";
    context.fillRect(rect.x0, rect.y0, rect.x1 - rect.x0, rect.y1 - rect.y0);
    for (const item of frame.items) if (item.bounds && touches(item.bounds, rect)) draw_item(frame.words, f, item);
    context.restore();
  }

  let shown = null;  // the frame on the canvas
  let drawn_share = 0;

  function draw(words) {
    const f = new Float32Array(words.buffer, words.byteOffset, words.length);
    const frame = frame_of(words, f);
    const damage = damage_between(shown, frame, f);
    if (canvas.width !== frame.width) canvas.width = frame.width;
    if (canvas.height !== frame.height) canvas.height = frame.height;
    context.globalAlpha = 1;
    context.globalCompositeOperation = "source-over";
    context.imageSmoothingEnabled = true;
    context.imageSmoothingQuality = "low";
    replay_asked = frame.items.some((item) => item.waits);
    for (const rect of damage.rects) draw_within(frame, f, rect);
    shown = frame;
    drawn_share = damage.rects.reduce((sum, r) => sum + area(r), 0) / Math.max(1, frame.width * frame.height);
    // A scratched picture no longer in the frame is gone, as its element is.
    const elements = new Set(frame.items.map((item) => item.element));
    for (const element of masked.keys()) if (!elements.has(element)) masked.delete(element);
  }

  // ---- keeping and letting go -----------------------------------------------

  function let_go_of_undrawn() {
    // What the items on the canvas drew from is in use, though they were not drawn again.
    for (const item of shown ? shown.items : []) for (const kept of item.uses || []) kept.used = frame_number;
    const old = frame_number - kKeepFrames;
    const sweep = (map) => { for (const [key, kept] of map) if (kept.used < old) map.delete(key); };
    for (const entry of art.values()) {
      for (const kept of entry.rasters.values()) sweep(kept.tints);
      sweep(entry.rasters);
    }
    for (const kept of buffers.values()) sweep(kept.tints);
    sweep(buffers);
    sweep(tinted_dots);
    sweep(layouts);
  }

  // ---- the module's side ----------------------------------------------------

  function load_fonts() {
    if (typeof FontFace === "undefined" || !module.FS) return;
    const faces = kFonts.map((font) => {
      const face = new FontFace(kFamily, module.FS.readFile(font.path), { weight: font.weight, style: "normal" });
      return face.load().then((loaded) => document.fonts.add(loaded));
    });
    Promise.all(faces).then(() => { fonts_ready = true; arrived(); },
                            (e) => console.error("atelier: The game's typeface cannot be loaded (" + String(e).slice(0, 200) + "); texts are not drawn"));
  }

  // Something a frame waited for came: the last frame is drawn again once, at the next animation frame.
  let replay_planned = false;
  function arrived() {
    if (replay_planned || !last) return;
    replay_planned = true;
    requestAnimationFrame(() => {
      replay_planned = false;
      // The module's memory may have grown since the last play: its pixels are read from the memory as it is now.
      if (module && module.HEAPU8) heap = module.HEAPU8;
      if (last) draw_timed(last);
    });
  }

  function same_words(a, b) {
    if (!a || a.length !== b.length) return false;
    for (let i = 0; i < a.length; ++i) if (a[i] !== b[i]) return false;
    return true;
  }

  function draw_timed(words) {
    const start = performance.now();
    ++frame_number;
    draw(words);
    if (frame_number % 60 === 0) let_go_of_undrawn();
    const spent = performance.now() - start;
    timing_log.drawn += 1;
    timing_log.total_ms += spent;
    timing_log.worst_ms = Math.max(timing_log.worst_ms, spent);
    timing_log.window_ms += spent;
    if (++timing_log.window_frames === kTimingFrames) {
      if (window.location.hash === "#canvas-timing")
        console.log("canvas: " + kTimingFrames + " frames drawn, " + (timing_log.window_ms / kTimingFrames).toFixed(2) +
                    " ms a frame, worst so far " + timing_log.worst_ms.toFixed(2) + " ms");
      timing_log.window_ms = 0;
      timing_log.window_frames = 0;
    }
  }

  function attach(element, given_module) {
    canvas = element;
    context = canvas.getContext("2d");
    module = given_module;
    load_fonts();
  }

  // The module's call each frame: `count` words at byte address `address` of its memory `memory`.
  function play(memory, address, count) {
    if (!canvas) attach(document.getElementById("game") || window.Module.canvas, window.Module);
    heap = memory;
    ++timing_log.plays;
    const words = new Uint32Array(memory.buffer, address, count);
    // A frame like the last, when nothing it waited for has come since, is on the canvas already.
    if (same_words(last, words) && !replay_asked) return;
    last = words.slice();
    draw_timed(last);
  }

  // The run's figures; drawn_share is the share of the screen the last drawn frame drew again.
  function timing() {
    return { plays: timing_log.plays, drawn: timing_log.drawn, worst_ms: timing_log.worst_ms,
             mean_ms: timing_log.drawn ? timing_log.total_ms / timing_log.drawn : 0, drawn_share };
  }

  return { attach, play, timing };
})();
window.AtelierCanvas = AtelierCanvas;
