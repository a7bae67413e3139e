// The page draws the main menu as the desktop draws it: the canvas at the frame
// where a 1280x720 run stops is the desktop's screenshot of that frame, within
// what two rasterisers may differ by (edges, text). The ad networks fill nothing
// (ads=offline): in a page the splash's app-open ad waits for a person to close
// it, where a headless run closes it by itself.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import { join } from "node:path";
import { data_folder, fixed_step, launch_browser, new_game, run_native } from "./page_harness.mjs";
import { read_png } from "./png_reader.mjs";

const kSize = "1280x720";
const kAds = "offline";
const kAt = 14;                // game seconds: the menu has settled
const kMeanBound = 3;          // mean difference per channel, of 255
const kFarBound = 0.02;        // share of pixels a channel of which differs by more than kFar
const kFar = 48;

let browser;
before(async () => { browser = await launch_browser(); });
after(async () => { await browser?.close(); });

function compare(page, desktop) {
  assert.deepEqual([page.width, page.height], [desktop.width, desktop.height], "the pictures' sizes");
  let sum = 0, far = 0;
  for (let i = 0; i < page.rgba.length; i += 4) {
    let worst = 0;
    for (let c = 0; c < 3; ++c) {
      const d = Math.abs(page.rgba[i + c] - desktop.rgba[i + c]);
      sum += d;
      worst = Math.max(worst, d);
    }
    if (worst > kFar) ++far;
  }
  const pixels = page.width * page.height;
  return { mean: sum / (3 * pixels), far_share: far / pixels };
}

test("the main menu looks as on the desktop", { timeout: 150_000 }, async () => {
  const scratch = await data_folder();
  let desktop;
  try {
    const shot = join(scratch.path, "menu.png");
    const run = await run_native(["--fixed-dt", fixed_step, "--fast", "--ads", kAds, "--size", kSize, "--quit-after", String(kAt),
                                  "--screenshot-at", `${kAt}:${shot}`]);
    assert.equal(run.code, 0, run.stderr);
    desktop = read_png(await readFile(shot));
  } finally {
    await scratch.remove();
  }

  const game = await new_game(browser);
  await game.open({ size: kSize, "fixed-dt": fixed_step, fast: true, ads: kAds, "quit-after": kAt });
  assert.equal(await game.ended(90), 0);
  // The run's last frame stays on the canvas once the run has ended.
  const png = await game.tab.evaluate(() => document.getElementById("game").toDataURL("image/png").split(",")[1]);
  const page = read_png(Buffer.from(png, "base64"));
  const { mean, far_share } = compare(page, desktop);
  assert.ok(mean <= kMeanBound && far_share <= kFarBound,
            `the page's menu differs from the desktop's: mean ${mean.toFixed(2)} per channel (at most ${kMeanBound}), ` +
            `${(100 * far_share).toFixed(2)}% of pixels far off (at most ${100 * kFarBound}%)`);
  assert.deepEqual(game.errors, []);
});
