// The album in the page: a pouch the built-in player finishes is kept in the
// browser's stores, and after a reload "My pouches", opened with the mouse,
// shows that one pouch with its photo decoded by the browser (not the
// placeholder that stands in while the pixels are on their way). The places
// are the desktop game's, from its dump of the same screens with one pouch.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { readFile, readdir, writeFile } from "node:fs/promises";
import { join } from "node:path";
import { data_folder, fixed_step, launch_browser, new_game, run_native } from "./page_harness.mjs";
import { read_png } from "./png_reader.mjs";

const kScreen = { width: 1280, height: 720 };
const kAds = "offline";
const kOpen = "Canvas/StartPanel/MyPouches";
const kTile = "Canvas/AlbumPanel/Grid/Tiles/Tile0";
const kPhoto = kTile + "/Photo";
const kCardPhoto = "Canvas/AlbumPhoto/Card/Photo";
const kSave = "Canvas/AlbumPhoto/Card/SavePicture";
const kSettle = 1;  // game seconds on a panel before it is looked at: it has come in
const kAutoplay = { autoplay: "level1", design: 0, pouch: 0 };

let browser;
before(async () => { browser = await launch_browser(); });
after(async () => { await browser?.close(); });

// The desktop game with one finished pouch: where it has "My pouches" on the
// menu, the pouch's tile in the album and the pouch's card, in the game's
// pixels (top left origin), and a screenshot of the album.
async function desktop_album() {
  const scratch = await data_folder();
  try {
    const options = ["--fixed-dt", fixed_step, "--fast", "--ads", kAds, "--size", `${kScreen.width}x${kScreen.height}`];
    const played = await run_native([...options, "--autoplay", kAutoplay.autoplay, "--design", "0", "--pouch", "0"],
                                    { data: scratch.path });
    assert.equal(played.code, 0, played.stderr);
    const dumps = ["menu.json", "album.json", "card.json"].map((name) => join(scratch.path, name));
    const shot = join(scratch.path, "album.png");
    const script = [{ wait_for: kOpen }, { wait: kSettle }, { dump: dumps[0] }, { tap: kOpen },
                    { wait_for: kTile }, { wait: kSettle }, { dump: dumps[1] }, { screenshot: shot }, { tap: kTile },
                    { wait_for: kSave }, { wait: kSettle }, { dump: dumps[2] }, { quit: true }];
    const script_file = join(scratch.path, "script.jsonl");
    await writeFile(script_file, script.map((line) => JSON.stringify(line)).join("\n") + "\n");
    const run = await run_native([...options, "--script", script_file], { data: scratch.path });
    assert.equal(run.code, 0, run.stderr);
    const objects = async (file) => JSON.parse(await readFile(file, "utf8"));
    const rect_of = (list, path) => {
      const object = list.find((o) => o.path === path && o.active);
      assert.ok(object?.rect, `the desktop's dump has no active ${path}`);
      return object.rect;
    };
    const album = await objects(dumps[1]);
    const shown_tiles = album.filter((o) => /\/Tiles\/Tile\d+$/.test(o.path) && o.active);
    assert.equal(shown_tiles.length, 1, "the desktop's album shows one pouch");
    const card = await objects(dumps[2]);
    return { open: rect_of(await objects(dumps[0]), kOpen), tile: rect_of(album, kTile), photo: rect_of(album, kPhoto),
             card_photo: rect_of(card, kCardPhoto), save: rect_of(card, kSave),
             screenshot: read_png(await readFile(shot)) };
  } finally {
    await scratch.remove();
  }
}

// The page's canvas, in the page's pixels (1:1 with the game's here).
async function canvas_box(tab) {
  const box = await tab.evaluate(() => {
    const r = document.getElementById("game").getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height };
  });
  assert.ok(Math.abs(box.width - kScreen.width) < 1 && Math.abs(box.height - kScreen.height) < 1,
            `the canvas is ${box.width}x${box.height} CSS pixels`);
  return box;
}

async function click(tab, rect) {
  const box = await canvas_box(tab);
  await tab.mouse.click(box.left + rect.x + rect.width / 2, box.top + rect.y + rect.height / 2);
}

// The RGBA pixels of a rectangle of the game's pixels as the page shows them.
async function page_pixels(tab, rect) {
  const box = await canvas_box(tab);
  const clip = { x: box.left + rect.x, y: box.top + rect.y, width: rect.width, height: rect.height };
  return read_png(await tab.screenshot({ clip, type: "png" }));
}

// The share of the middle half of a picture that is far from the
// placeholder's cream card (white to #ffeedd): the pouch's colours.
function share_not_cream(picture) {
  let far = 0, all = 0;
  for (let y = Math.floor(picture.height / 4); y < Math.ceil(picture.height * 3 / 4); ++y) {
    for (let x = Math.floor(picture.width / 4); x < Math.ceil(picture.width * 3 / 4); ++x) {
      const at = (y * picture.width + x) * 4;
      const [r, g, b] = picture.rgba.slice(at, at + 3);
      if (r < 230 || g < 215 || b < 195) ++far;
      ++all;
    }
  }
  return far / all;
}

// How far the page's pixels lie from the desktop's screenshot at the same place, on average.
function mean_difference(page, desktop, rect) {
  let total = 0, count = 0;
  for (let y = 0; y < page.height; ++y) {
    for (let x = 0; x < page.width; ++x) {
      const p = (y * page.width + x) * 4;
      const d = ((Math.round(rect.y) + y) * desktop.width + Math.round(rect.x) + x) * 4;
      for (let c = 0; c < 3; ++c) total += Math.abs(page.rgba[p + c] - desktop.rgba[d + c]);
      count += 3;
    }
  }
  return total / count;
}

// Waits until the picture at `rect` is the pouch's photo, not the placeholder
// that stands in until the browser has decoded it.
async function photo_shown(tab, rect, what) {
  const until = Date.now() + 20_000;
  let share = 0;
  while ((share = share_not_cream(await page_pixels(tab, rect))) < 0.3 && Date.now() < until)
    await new Promise((resolve) => setTimeout(resolve, 250));
  assert.ok(share >= 0.3, `${what} shows the placeholder, not the pouch (${share} of it is not cream)`);
}

// The files the browser downloads for this tab go to `folder`.
async function download_to(browser, tab, folder) {
  const session = await browser.target().createCDPSession();
  await session.send("Browser.setDownloadBehavior",
                     { behavior: "allow", downloadPath: folder, browserContextId: tab.browserContext().id });
}

async function downloaded_file(folder) {
  const until = Date.now() + 20_000;
  for (;;) {
    const names = (await readdir(folder)).filter((name) => !name.endsWith(".crdownload"));
    if (names.length) return names;
    if (Date.now() > until) return [];
    await new Promise((resolve) => setTimeout(resolve, 200));
  }
}

test("a finished pouch is in My pouches after a reload, its photo drawn", { timeout: 240_000 }, async () => {
  const desktop = await desktop_album();
  const game = await new_game(browser, { ...kScreen, deviceScaleFactor: 1 });
  const size = `${kScreen.width}x${kScreen.height}`;
  await game.open({ ...kAutoplay, size, "fixed-dt": fixed_step, fast: true, ads: kAds, trace: "console" });
  assert.equal(await game.ended(150), 0);
  // The data folder goes out to the browser's database a moment after the photo is written.
  await new Promise((resolve) => setTimeout(resolve, 2000));

  await game.open({ size, "fixed-dt": fixed_step, fast: true, ads: kAds, trace: "console" });
  await game.trace_line((e) => e.kind === "scene" && e.name === "MainMenu", "the main menu", 90);
  await new Promise((resolve) => setTimeout(resolve, 1000 * kSettle));
  await click(game.tab, desktop.open);
  await game.trace_line((e) => e.kind === "click" && e.object === kOpen && e.action === "show album",
                        "the click on My pouches", 20);

  await photo_shown(game.tab, desktop.photo, "the tile");

  // Beside the one tile lies the album's empty card, as on the desktop: no second pouch.
  const beside = { ...desktop.photo, x: desktop.photo.x + desktop.photo.width * 2.5 };
  const difference = mean_difference(await page_pixels(game.tab, beside), desktop.screenshot, beside);
  assert.ok(difference < 12, `beside the pouch the page differs from the desktop by ${difference} a channel`);

  // The pouch large, and its picture saved to the player's downloads.
  await click(game.tab, desktop.tile);
  await game.trace_line((e) => e.kind === "click" && e.object === kTile && e.action === "AlbumGrid.Open",
                        "the click on the pouch", 20);
  await photo_shown(game.tab, desktop.card_photo, "the pouch's card");
  const downloads = await data_folder();
  try {
    await download_to(browser, game.tab, downloads.path);
    await click(game.tab, desktop.save);
    await game.trace_line((e) => e.kind === "click" && e.object === kSave && e.action === "AlbumCard.SavePicture",
                          "the click on Save picture", 20);
    const names = await downloaded_file(downloads.path);
    assert.equal(names.length, 1, `the downloads hold ${names.join(", ") || "nothing"}`);
    assert.match(names[0], /^pouch-\d+-1\.png$/);
    const saved = read_png(await readFile(join(downloads.path, names[0])));
    assert.deepEqual([saved.width, saved.height], [512, 512]);
  } finally {
    await downloads.remove();
  }
  const album_errors = game.trace.map((line) => JSON.parse(line))
      .filter((e) => e.kind === "log" && e.level === "error" && /album|picture|photo/i.test(e.text));
  assert.deepEqual(album_errors, []);
  assert.deepEqual(game.errors, []);
});
