// The page starts the game as the desktop does: the splash, its loading bar and
// the main menu come at the same game times (with the fixed step), so the
// browser's own loading does not eat into the splash's timings. The ad networks
// fill nothing (ads=offline): in a page, as in a desktop window, the app-open ad
// that the splash shows waits for a person to close it, where a headless run
// closes it by itself.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { fixed_step, launch_browser, new_game, run_native } from "./page_harness.mjs";

const kUntilMenu = 12;  // game seconds: the main menu has come by then
const kAds = "offline";
let browser;

before(async () => { browser = await launch_browser(); });
after(async () => { await browser?.close(); });

const scene_lines = (trace) => trace.filter((line) => JSON.parse(line).kind === "scene");

test("the splash, its bar and the main menu come at the desktop's game times", { timeout: 120_000 }, async () => {
  const desktop = await run_native(["--fixed-dt", fixed_step, "--fast", "--ads", kAds, "--quit-after", String(kUntilMenu)]);
  assert.equal(desktop.code, 0, desktop.stderr);
  const expected = scene_lines(desktop.trace);
  assert.deepEqual(expected.map((line) => JSON.parse(line).name), ["Splash", "SplashBar", "MainMenu"]);

  const game = await new_game(browser);
  await game.open({ "fixed-dt": fixed_step, fast: true, ads: kAds, trace: "console", "quit-after": kUntilMenu });
  assert.equal(await game.ended(90), 0);
  assert.deepEqual(scene_lines(game.trace), expected);
  assert.deepEqual(game.errors, []);
});
