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
// there is no GPU. Measured in headless Chromium drawing in software at
// 1280x720, a play (the canvas rasterised, once the art is in) takes about
// 1.7 ms on the main menu and 2.6 to 3.6 ms on a step of Level 1 or 2; frames
// that did not change are not drawn at all. timing() gives a run's figures, and
// the page's address ending in "#canvas-timing" logs them every 120 frames.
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

  function size_bucket(pixels) {
    // Quarter-octave steps, as the desktop's art library rounds its rasters: 8, 10, 12, 14, 16, 20, ...
    let bucket = kMinBucket;
    for (let k = 0; bucket < pixels && bucket < kMaxBucket; ++k) bucket = Math.ceil(kMinBucket * Math.pow(2, k / 4));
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
    kept.used = frame_number;
    return kept;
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
    copy.used = frame_number;
    return copy.canvas;
  }

  // ---- run-time pixels ------------------------------------------------------

  // The pixel buffer at words[at..at+6) as a canvas, uploaded again only when its revision moves; null for none.
  function buffer_pixels(words, at) {
    const number = words[at];
    if (number === 0) return null;
    const address = words[at + 1], width = words[at + 2], height = words[at + 3];
    const revision = words[at + 4] + words[at + 5] * 4294967296;
    let kept = buffers.get(number);
    if (!kept || kept.revision !== revision || kept.pixels.width !== width || kept.pixels.height !== height) {
      if (address + width * height * 4 > heap.length) return kept || null;  // pixels since let go: none to take
      const c = kept && kept.pixels.width === width && kept.pixels.height === height ? kept.pixels : new_canvas(width, height);
      const bytes = new Uint8ClampedArray(heap.buffer, address, width * height * 4);
      context_of(c).putImageData(new ImageData(new Uint8ClampedArray(bytes), width, height), 0, 0);
      kept = { revision, pixels: c, tints: new Map(), used: 0 };
      buffers.set(number, kept);
    }
    kept.used = frame_number;
    return kept;
  }

  // ---- the frame's items ----------------------------------------------------

  function byte(value) { return Math.round(Math.min(1, Math.max(0, value)) * 255); }

  function css(r, g, b, a) { return "rgba(" + r + "," + g + "," + b + "," + a + ")"; }

  // The context's transform taking (0,0)..(width,height) onto the quad's corners
  // (bottom left, top left, top right, bottom right at f[at..at+8)).
  function onto_quad(f, at, width, height) {
    const tlx = f[at + 2], tly = f[at + 3];
    context.setTransform((f[at + 4] - tlx) / width, (f[at + 5] - tly) / width,
                         (f[at] - tlx) / height, (f[at + 1] - tly) / height, tlx, tly);
  }

  // An upright quad is drawn on the whole pixels the desktop copies it onto.
  function upright(f, at) {
    const slack = 0.01;
    const blx = f[at], bly = f[at + 1], tlx = f[at + 2], tly = f[at + 3], trx = f[at + 4], try_ = f[at + 5];
    if (Math.abs(blx - tlx) >= slack || Math.abs(tly - try_) >= slack || !(trx > tlx) || !(bly > tly)) return null;
    return { x: Math.trunc(tlx), y: Math.trunc(tly), width: Math.trunc(trx - tlx), height: Math.trunc(bly - tly) };
  }

  function place(f, at, width, height) {
    const area = upright(f, at);
    if (area && area.width > 0 && area.height > 0)
      context.setTransform(area.width / width, 0, 0, area.height / height, area.x, area.y);
    else onto_quad(f, at, width, height);
  }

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
    const p = { kind: words[at++], source_at: 0, element: "", mask: null };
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
    if (p.scratch === Scratch.mask) { p.mask = buffer_pixels(words, at); at += 6; }
    p.next = at;
    return p;
  }

  // What the picture shows: art, run-time pixels, either through its mask, the
  // mask alone, or nothing (a plain patch); undefined while its art loads.
  function picture_source(words, f, p) {
    if (p.scratch === Scratch.no_mask) return null;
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
  // mask's, the mask stretched smoothly over it; composed again only when the
  // picture or the mask changes.
  function scratched(element, source, mask) {
    let kept = masked.get(element);
    if (!kept || kept.source !== source || kept.mask !== mask) {
      const c = new_canvas(source.pixels.width, source.pixels.height);
      const cx = context_of(c);
      cx.drawImage(source.pixels, 0, 0);
      cx.globalCompositeOperation = "destination-in";
      cx.imageSmoothingEnabled = true;
      cx.drawImage(mask.pixels, 0, 0, c.width, c.height);
      kept = { source, mask, pixels: c, tints: new Map(), used: 0 };
      masked.set(element, kept);
    }
    kept.used = frame_number;
    return kept;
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

  function layout(text, pixels, bold, wrap) {
    const key = pixels + (bold ? "b" : "r") + wrap + "|" + text;
    let kept = layouts.get(key);
    if (!kept) {
      const lines = lines_of(text, wrap).map((line) => ({ text: line, width: Math.ceil(context.measureText(line).width) }));
      const widest = Math.max(...lines.map((line) => line.width));
      const line_height = Math.ceil(pixels * kLineHeight / kUnitsPerEm);
      kept = {
        lines, line_height, ascent: Math.ceil(pixels * kAscender / kUnitsPerEm),
        width: wrap > 0 && lines.length > 1 ? wrap : widest, height: lines.length * line_height, used: 0,
      };
      layouts.set(key, kept);
    }
    kept.used = frame_number;
    return kept;
  }

  function text_run(words, f, at) {
    const text = names.get(words[at]) || "";
    const pixels = Math.round(f[at + 1]);
    const bold = words[at + 2] === 1, align = words[at + 3];
    const colour = at + 4, outline = at + 8, strength = f[at + 12], box = at + 13;
    const box_width = f[at + 21], box_height = f[at + 22], screen_aligned = words[at + 23] === 1;
    const next = at + 24;
    if (!text || pixels <= 0) return next;
    if (!fonts_ready) { replay_asked = true; return next; }
    const size = Math.min(kMaxFontPixels, Math.max(kMinFontPixels, pixels));
    context.save();
    context.font = (bold ? "bold " : "") + size + "px \"" + kFamily + "\"";
    const set = layout(text, size, bold, Math.trunc(box_width));
    let x = 0;
    if (align === Align.center) x = (box_width - set.width) / 2;
    if (align === Align.right) x = box_width - set.width;
    let y = (box_height - set.height) / 2;
    if (screen_aligned) {
      // Copied as the desktop copies its rendered text: onto whole pixels.
      context.setTransform(1, 0, 0, 1, 0, 0);
      x = Math.trunc(f[box + 2] + x);
      y = Math.trunc(f[box + 3] + y);
    } else {
      onto_quad(f, box, box_width, box_height);
    }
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
      const around = Math.max(1, Math.round(size * kOutlineShare));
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

  function screen(words, at) {
    const width = words[at], height = words[at + 1];
    if (canvas.width !== width) canvas.width = width;
    if (canvas.height !== height) canvas.height = height;
    context.setTransform(1, 0, 0, 1, 0, 0);
    context.globalAlpha = 1;
    context.globalCompositeOperation = "source-over";
    context.fillStyle = "#000";
    context.fillRect(0, 0, width, height);
    context.imageSmoothingEnabled = true;
    context.imageSmoothingQuality = "low";
    return at + 2;
  }

  function draw(words) {
    const f = new Float32Array(words.buffer, words.byteOffset, words.length);
    replay_asked = false;
    let at = 0;
    while (at < words.length) {
      const op = words[at++];
      switch (op) {
        case Op.name: at = name(words, at); break;
        case Op.screen: at = screen(words, at); break;
        case Op.picture: at = picture(words, f, at); break;
        case Op.paint_layer: at = paint_layer(words, f, at); break;
        case Op.text_run: at = text_run(words, f, at); break;
        case Op.particles: at = particles(words, f, at); break;
        case Op.fill: at = fill(f, at); break;
        default:
          console.error("atelier: the frame's words hold an unknown record " + op + "; the rest is not drawn");
          return;
      }
    }
    // A scratched picture not drawn in this frame is gone, as its element is.
    for (const [element, kept] of masked) if (kept.used !== frame_number) masked.delete(element);
  }

  // ---- keeping and letting go -----------------------------------------------

  function let_go_of_undrawn() {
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

  function timing() {
    return { plays: timing_log.plays, drawn: timing_log.drawn, worst_ms: timing_log.worst_ms,
             mean_ms: timing_log.drawn ? timing_log.total_ms / timing_log.drawn : 0 };
  }

  return { attach, play, timing };
})();
window.AtelierCanvas = AtelierCanvas;
