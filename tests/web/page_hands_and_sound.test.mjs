// The page's fingers, keys, fullscreen and sound (platform/web/page/input.js
// and audio.js) in a real browser, on a small page of their own: a canvas of
// 640 x 360 page pixels holding 1280 x 720 pixels, as on a screen of density 2,
// so every point the game gets is twice the page's.
//
// node --test tests/web/page_hands_and_sound.test.mjs, with puppeteer-core
// installed and Chromium at /usr/bin/chromium (CHROMIUM to name another);
// ATELIER_SOURCE_DIR names the sources (by default the ones this file is in).
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import { createServer } from "node:http";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import puppeteer from "puppeteer-core";

const sources = process.env.ATELIER_SOURCE_DIR || join(dirname(fileURLToPath(import.meta.url)), "../..");
const page_dir = join(sources, "platform/web/page");
const sounds_dir = join(sources, "content/sounds");

// What input.js queues, three numbers an event.
const DOWN = 0, MOVE = 1, UP = 2, HOVER = 3, HOVER_GONE = 4, BACK = 5;
// What audio.js answers to a play.
const PLAYED = 0, NOT_YET = 1, CANNOT = 2;

const fixture = `<!doctype html>
<html lang="en"><head><meta charset="utf-8"><style>
html, body { margin: 0; height: 100%; overflow: hidden; }
#game-box { position: fixed; left: 40px; top: 30px; width: 640px; height: 360px; }
#game { display: block; width: 100%; height: 100%; touch-action: none; }
#fullscreen-button { position: absolute; top: 10px; right: 10px; width: 40px; height: 40px; }
</style></head><body>
<div id="game-box"><canvas id="game" width="1280" height="720"></canvas>
<button id="fullscreen-button" type="button">F</button></div>
<script src="input.js"></script><script src="audio.js"></script>
<script>
AtelierInput.attach(document.getElementById("game"));
window.files = {};
window.ready = Promise.all(["click.wav", "brush.wav"].map(async (name) => {
  files["/content/sounds/" + name] = new Uint8Array(await (await fetch("sounds/" + name)).arrayBuffer());
})).then(() => AtelierAudio.open("/content/sounds", (path) => {
  if (!files[path]) throw new Error("no such file");
  return files[path];
}));
// The queue as the module takes it: in batches, into a float array.
window.take_all = () => {
  const heap = new Float32Array(3 * 4);
  const out = [];
  let n;
  do {
    n = AtelierInput.take(heap, 0, 4);
    for (let i = 0; i < n; ++i) out.push([heap[3 * i], heap[3 * i + 1], heap[3 * i + 2]]);
  } while (n === 4);
  return out;
};
</script></body></html>`;

async function serve(request, response) {
  const path = new URL(request.url, "http://localhost").pathname;
  const types = { ".js": "text/javascript", ".wav": "audio/wav" };
  try {
    if (path === "/") {
      response.writeHead(200, { "content-type": "text/html" });
      return response.end(fixture);
    }
    const file = path.startsWith("/sounds/") ? join(sounds_dir, path.slice(8)) : join(page_dir, path.slice(1));
    const body = await readFile(file);
    response.writeHead(200, { "content-type": types[path.slice(path.lastIndexOf("."))] || "application/octet-stream" });
    response.end(body);
  } catch {
    response.writeHead(404);
    response.end();
  }
}

let server, browser, page, address;

before(async () => {
  server = createServer(serve);
  await new Promise((done) => server.listen(0, "127.0.0.1", done));
  address = `http://127.0.0.1:${server.address().port}/`;
  browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
    args: ["--no-sandbox", "--disable-gpu", "--autoplay-policy=user-gesture-required"],
    headless: true,
  });
  page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 720 });
  await page.goto(address);
  await page.evaluate(() => window.ready);
});

after(async () => {
  await browser?.close();
  server?.close();
});

const take_all = () => page.evaluate(() => take_all());
const fingers = (events) => events.filter((e) => e[0] <= UP);
const audio = () => page.evaluate(() => AtelierAudio.state());

// Runs first: nothing has touched the page yet.
test("before the first touch no sound is made, and none is an error", async () => {
  assert.equal(await page.evaluate(() => AtelierAudio.play(1, "click.wav", false, 1, false)), NOT_YET);
  assert.equal((await audio()).context, "none");
});

test("a mouse with no button down is a hover, in canvas pixels, gone when it leaves", async () => {
  await page.mouse.move(140, 80);
  await page.mouse.move(240, 130);
  await page.mouse.move(1000, 600);
  const events = await take_all();
  assert.deepEqual(events.slice(-2), [[HOVER, 400, 200], [HOVER_GONE, 0, 0]]);
});

test("a drag that slides off the canvas ends with the lift, where it lifted", async () => {
  await page.mouse.move(140, 80);
  await take_all();
  await page.mouse.down();
  await page.mouse.move(900, 600);
  await page.mouse.up();
  assert.deepEqual(fingers(await take_all()), [[DOWN, 200, 100], [MOVE, 1720, 1140], [UP, 1720, 1140]]);
});

test("the first touch is the finger; a second, or the mouse, is ignored, the second even after the first lifts", async () => {
  await take_all();
  const cdp = await page.createCDPSession();
  const touch = (type, touchPoints) => cdp.send("Input.dispatchTouchEvent", { type, touchPoints });
  await touch("touchStart", [{ x: 100, y: 100, id: 1 }]);
  await touch("touchStart", [{ x: 100, y: 100, id: 1 }, { x: 300, y: 200, id: 2 }]);
  await page.mouse.move(500, 300);
  await page.mouse.down();
  await page.mouse.up();
  await touch("touchMove", [{ x: 110, y: 100, id: 1 }, { x: 320, y: 220, id: 2 }]);
  await touch("touchEnd", [{ x: 320, y: 220, id: 2 }]);
  await touch("touchMove", [{ x: 330, y: 230, id: 2 }]);
  await touch("touchEnd", []);
  await touch("touchStart", [{ x: 200, y: 150, id: 3 }]);
  await touch("touchEnd", []);
  await cdp.detach();
  assert.deepEqual(fingers(await take_all()),
                   [[DOWN, 120, 140], [MOVE, 140, 140], [UP, 140, 140], [DOWN, 320, 240], [UP, 320, 240]]);
});

test("after the first touch, sounds play, replace, mix once over and stop", async () => {
  await page.waitForFunction(() => AtelierAudio.state().context === "running", { timeout: 15000 });
  assert.equal(await page.evaluate(() => AtelierAudio.play(7, "brush.wav", true, 0.5, false)), PLAYED);
  await page.waitForFunction(() => AtelierAudio.state().sounding === 1, { timeout: 15000 });
  await page.evaluate(() => AtelierAudio.play(7, "brush.wav", true, 0.5, true));
  await page.evaluate(() => AtelierAudio.play_once(7, "click.wav", 1, true));
  // The click may still be decoding on a busy machine: it sounds once it is ready.
  await page.waitForFunction(() => AtelierAudio.state().sounding === 2, { timeout: 15000 });
  await page.evaluate(() => AtelierAudio.stop(7));
  assert.equal((await audio()).sounding, 0);
  await page.evaluate(() => AtelierAudio.play_once(8, "click.wav", 1, false));
  await page.waitForFunction(() => AtelierAudio.state().sounding === 0, { timeout: 15000 });
});

test("a clip that cannot be read is answered as unplayable", async () => {
  assert.equal(await page.evaluate(() => AtelierAudio.play(9, "no-such-sound.wav", false, 1, false)), CANNOT);
});

test("Esc and the browser's back are the game's back, and back does not leave the page", async () => {
  await take_all();
  await page.keyboard.press("Escape");
  assert.deepEqual(await take_all(), [[BACK, 0, 0]]);
  await page.evaluate(() => history.back());
  await page.waitForFunction(() => true);
  await new Promise((done) => setTimeout(done, 300));
  assert.deepEqual(await take_all(), [[BACK, 0, 0]]);
  assert.equal(page.url(), address);
  assert.equal(await page.evaluate(() => typeof AtelierInput), "object");
});

const fullscreen_box = () => page.evaluate(() => document.fullscreenElement && document.fullscreenElement.id);

test("F, F11 and the button put the game box in and out of fullscreen", async () => {
  for (const [enter, leave] of [[() => page.keyboard.press("f"), () => page.keyboard.press("F11")],
                                [() => page.click("#fullscreen-button"), () => page.click("#fullscreen-button")]]) {
    await enter();
    await page.waitForFunction(() => document.getElementById("fullscreen-button").classList.contains("is-full"),
                               { timeout: 15000 });
    assert.equal(await fullscreen_box(), "game-box");
    await leave();
    await page.waitForFunction(() => !document.fullscreenElement, { timeout: 15000 });
  }
});

test("a hidden page stands its sound still, and a shown one goes on", async () => {
  const other = await browser.newPage();
  await other.bringToFront();
  await page.waitForFunction(() => document.hidden && AtelierAudio.state().context === "suspended", { timeout: 15000 });
  // Nothing piles up to burst out when the page shows again.
  assert.equal(await page.evaluate(() => AtelierAudio.play_once(10, "click.wav", 1, false)), NOT_YET);
  await page.bringToFront();
  await page.waitForFunction(() => !document.hidden && AtelierAudio.state().context === "running", { timeout: 15000 });
  assert.equal((await audio()).sounding, 0);
  await other.close();
});

test("a finger down when the page goes to the background lifts where it was", async () => {
  await take_all();
  const cdp = await page.createCDPSession();
  await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x: 100, y: 100, id: 5 }] });
  const other = await browser.newPage();
  await other.bringToFront();
  await page.waitForFunction(() => document.hidden, { timeout: 15000 });
  assert.deepEqual(fingers(await take_all()), [[DOWN, 120, 140], [UP, 120, 140]]);
  await page.bringToFront();
  await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  await cdp.detach();
  await other.close();
  assert.deepEqual(fingers(await take_all()), []);
});

// Runs last: the game ends.
test("once the game has ended, the browser's back is the browser's again", async () => {
  await page.mouse.click(140, 80);
  assert.equal(await page.evaluate(() => history.state && history.state.atelier), "atelier-game");
  await page.evaluate(() => AtelierInput.end());
  await page.waitForFunction(() => history.state === null, { timeout: 15000 });
  await page.mouse.click(140, 80);
  await page.keyboard.press("a");
  assert.equal(await page.evaluate(() => history.state), null);
});
