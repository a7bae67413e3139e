// The browser's own mouse plays the game: a click where the desktop game draws
// Play, then one on the first pouch, open the pouches and then the designs, on
// a screen of density 2 where each page pixel holds two of the game's. The ad
// networks fill nothing (ads=offline), so no app-open ad stands in the way.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { readFile, writeFile } from "node:fs/promises";
import { join } from "node:path";
import { data_folder, fixed_step, launch_browser, new_game, run_native } from "./page_harness.mjs";

const kScreen = { width: 1280, height: 720 };
const kAds = "offline";
const kPlay = "Canvas/StartPanel/Play";
const kPouch = "Canvas/PouchPanel/Pouch0";
const kSettle = 1;  // game seconds on a panel before it is looked at: it has come in

let browser;
before(async () => { browser = await launch_browser(); });
after(async () => { await browser?.close(); });

// Where the desktop game has Play and the first pouch, in the game's pixels
// (top left origin), each taken once its panel has settled.
async function desktop_rects() {
  const scratch = await data_folder();
  try {
    const dumps = [join(scratch.path, "menu.json"), join(scratch.path, "pouches.json")];
    const script = [{ wait_for: kPlay }, { wait: kSettle }, { dump: dumps[0] }, { tap: kPlay },
                    { wait_for: kPouch }, { wait: kSettle }, { dump: dumps[1] }, { quit: true }];
    const script_file = join(scratch.path, "script.jsonl");
    await writeFile(script_file, script.map((line) => JSON.stringify(line)).join("\n") + "\n");
    const run = await run_native(["--fixed-dt", fixed_step, "--fast", "--ads", kAds, "--size", `${kScreen.width}x${kScreen.height}`,
                                  "--script", script_file]);
    assert.equal(run.code, 0, run.stderr);
    const rect_of = async (file, path) => {
      const objects = JSON.parse(await readFile(file, "utf8"));
      const object = objects.find((o) => o.path === path && o.active);
      assert.ok(object?.rect, `the desktop's dump has no active ${path}`);
      return object.rect;
    };
    return { play: await rect_of(dumps[0], kPlay), pouch: await rect_of(dumps[1], kPouch) };
  } finally {
    await scratch.remove();
  }
}

// The centre of a rectangle of the game's pixels, in the page's CSS pixels.
async function page_point(tab, rect) {
  const box = await tab.evaluate(() => {
    const r = document.getElementById("game").getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height };
  });
  const scale = box.width / kScreen.width;
  assert.ok(Math.abs(box.height / kScreen.height - scale) < 1e-3, `the canvas is ${box.width}x${box.height} CSS pixels`);
  return { x: box.left + (rect.x + rect.width / 2) * scale, y: box.top + (rect.y + rect.height / 2) * scale };
}

// With --fast a second of the page's time is more than one of the game's.
const settle = () => new Promise((resolve) => setTimeout(resolve, 1000 * kSettle));

async function click(game, rect) {
  const point = await page_point(game.tab, rect);
  await game.tab.mouse.click(point.x, point.y);
}

test("clicks on Play and a pouch open the designs", { timeout: 150_000 }, async () => {
  const rects = await desktop_rects();
  const game = await new_game(browser, { width: 900, height: 600, deviceScaleFactor: 2 });
  await game.open({ size: `${kScreen.width}x${kScreen.height}`, "fixed-dt": fixed_step, fast: true, ads: kAds,
                   trace: "console" });

  await game.trace_line((e) => e.kind === "scene" && e.name === "MainMenu", "the main menu", 90);
  await settle();
  await click(game, rects.play);
  await game.trace_line((e) => e.kind === "click" && e.object === kPlay && e.action === "show pouches",
                                        "Play's click", 20);
  await settle();
  await click(game, rects.pouch);
  await game.trace_line((e) => e.kind === "click" && e.object === kPouch && e.action === "show designs",
                        "the pouch's click that shows the designs", 20);
  assert.deepEqual(game.errors, []);
});
