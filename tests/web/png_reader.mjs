// A small PNG reader for the tests' pictures: 8 bits a channel, grey, grey with
// alpha, RGB or RGBA, not interlaced (what the desktop's screenshots and the
// browser's canvas write). It gives RGBA pixels, 4 bytes each, rows top down.
import { inflateSync } from "node:zlib";

const kSignature = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
const kChannels = { 0: 1, 2: 3, 4: 2, 6: 4 };

function paeth(a, b, c) {
  const p = a + b - c;
  const pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
  if (pa <= pb && pa <= pc) return a;
  return pb <= pc ? b : c;
}

// Undoes each row's filter in place; `bpp` bytes a pixel, `stride` a row.
function unfilter(raw, height, stride, bpp) {
  const out = Buffer.alloc(height * stride);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const row = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    const at = y * stride;
    for (let x = 0; x < stride; ++x) {
      const left = x >= bpp ? out[at + x - bpp] : 0;
      const up = y > 0 ? out[at - stride + x] : 0;
      const up_left = y > 0 && x >= bpp ? out[at - stride + x - bpp] : 0;
      let value;
      switch (filter) {
        case 0: value = row[x]; break;
        case 1: value = row[x] + left; break;
        case 2: value = row[x] + up; break;
        case 3: value = row[x] + ((left + up) >> 1); break;
        case 4: value = row[x] + paeth(left, up, up_left); break;
        default: throw new Error(`PNG row ${y} has an unknown filter ${filter}`);
      }
      out[at + x] = value & 0xff;
    }
  }
  return out;
}

export function read_png(bytes) {
  if (bytes.length < 8 || !bytes.subarray(0, 8).equals(kSignature)) throw new Error("not a PNG");
  let at = 8, header = null;
  const data = [];
  while (at + 8 <= bytes.length) {
    const length = bytes.readUInt32BE(at);
    const type = bytes.toString("latin1", at + 4, at + 8);
    const body = bytes.subarray(at + 8, at + 8 + length);
    if (body.length !== length) throw new Error(`the PNG's ${type} chunk is cut short`);
    if (type === "IHDR") {
      header = { width: body.readUInt32BE(0), height: body.readUInt32BE(4), depth: body[8], colour: body[9],
                 interlace: body[12] };
    } else if (type === "IDAT") {
      data.push(body);
    } else if (type === "IEND") {
      break;
    }
    at += 12 + length;
  }
  if (!header) throw new Error("the PNG has no header");
  const channels = kChannels[header.colour];
  if (header.depth !== 8 || !channels || header.interlace !== 0)
    throw new Error(`PNG of depth ${header.depth}, colour type ${header.colour}, interlace ${header.interlace}: not read here`);
  const stride = header.width * channels;
  const raw = inflateSync(Buffer.concat(data));
  if (raw.length < header.height * (stride + 1)) throw new Error("the PNG's pixels are cut short");
  const pixels = unfilter(raw, header.height, stride, channels);
  const rgba = Buffer.alloc(header.width * header.height * 4);
  for (let i = 0, j = 0; i < rgba.length; i += 4, j += channels) {
    const grey = channels <= 2;
    rgba[i] = pixels[j];
    rgba[i + 1] = grey ? pixels[j] : pixels[j + 1];
    rgba[i + 2] = grey ? pixels[j] : pixels[j + 2];
    rgba[i + 3] = channels === 4 ? pixels[j + 3] : channels === 2 ? pixels[j + 1] : 255;
  }
  return { width: header.width, height: header.height, rgba };
}
