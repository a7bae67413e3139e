// The tests' PNG reader against pictures it did not make: ones Chromium's
// encoder writes from a canvas whose pixels are known, and rows written by hand
// with each of PNG's five filters.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { deflateSync } from "node:zlib";
import { launch_browser } from "./page_harness.mjs";
import { read_png } from "./png_reader.mjs";

let browser;
before(async () => { browser = await launch_browser(); });
after(async () => { await browser?.close(); });

test("reads what Chromium writes, pixel for pixel", { timeout: 60_000 }, async () => {
  const tab = await browser.newPage();
  const { png, pixels } = await tab.evaluate(() => {
    const canvas = document.createElement("canvas");
    canvas.width = 97;
    canvas.height = 41;
    const context = canvas.getContext("2d");
    const image = context.createImageData(canvas.width, canvas.height);
    for (let i = 0; i < image.data.length; i += 4) {
      image.data[i] = (i * 7) & 255;
      image.data[i + 1] = (i * 13 + 91) & 255;
      image.data[i + 2] = ((i >> 5) * 29) & 255;
      image.data[i + 3] = 255;
    }
    context.putImageData(image, 0, 0);
    return { png: canvas.toDataURL("image/png").split(",")[1],
             pixels: Array.from(context.getImageData(0, 0, canvas.width, canvas.height).data) };
  });
  const picture = read_png(Buffer.from(png, "base64"));
  assert.equal(picture.width, 97);
  assert.equal(picture.height, 41);
  assert.deepEqual(Array.from(picture.rgba), pixels);
  await tab.close();
});

// A PNG chunk (its CRC is not checked by the reader, so zero serves).
function chunk(type, body) {
  const head = Buffer.alloc(8);
  head.writeUInt32BE(body.length, 0);
  head.write(type, 4, "latin1");
  return Buffer.concat([head, body, Buffer.alloc(4)]);
}

test("undoes each of the five row filters", () => {
  const width = 24, height = 15, bpp = 3;
  // Bright and busy on the left; on the right a few close values, where Paeth's ties are decided.
  const pixel = (x, y, c) => (x < 12 ? x * 53 + y * 31 + c * 97 + x * y * 11 : ((x * 7 + y * 13 + c * 5) * 2654435761 >>> 28) & 7) & 255;
  const at = (x, y, c) => (x < 0 || y < 0 ? 0 : pixel(x, y, c));
  const paeth = (a, b, c) => {
    const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
  };
  const predictors = [() => 0, (l) => l, (l, u) => u, (l, u) => (l + u) >> 1, (l, u, ul) => paeth(l, u, ul)];
  const rows = [];
  for (let y = 0; y < height; ++y) {
    const filter = y % 5;  // each filter on three rows
    rows.push(filter);
    for (let x = 0; x < width; ++x)
      for (let c = 0; c < bpp; ++c)
        rows.push((pixel(x, y, c) - predictors[filter](at(x - 1, y, c), at(x, y - 1, c), at(x - 1, y - 1, c))) & 255);
  }
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header[8] = 8;  // bits a channel
  header[9] = 2;  // RGB
  const file = Buffer.concat([Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]), chunk("IHDR", header),
                              chunk("IDAT", deflateSync(Buffer.from(rows))), chunk("IEND", Buffer.alloc(0))]);
  const picture = read_png(file);
  for (let y = 0; y < height; ++y)
    for (let x = 0; x < width; ++x)
      assert.deepEqual(Array.from(picture.rgba.subarray((y * width + x) * 4, (y * width + x) * 4 + 4)),
                       [pixel(x, y, 0), pixel(x, y, 1), pixel(x, y, 2), 255], `pixel ${x},${y}`);
});
