// A hidden page is a paused game: while another tab is in front no game time
// passes (nothing the game does shows in its trace), and once the page is back
// the game goes on where it stood, so the splash still lasts its three seconds
// of the time the page was seen.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { launch_browser, new_game } from "./page_harness.mjs";

const kHiddenMs = 3000;
const kSplashSeconds = 3;
const kLatencyMs = 250;   // a frame under way, and its console lines, when the page is hidden
const kVisibleBound = 2.5;  // seconds the splash must have been seen (its three, less the first frame's own time)

let browser;
before(async () => { browser = await launch_browser(); });
after(async () => { await browser?.close(); });

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const now = () => performance.now();

test("no game time passes while the page is hidden", { timeout: 120_000 }, async () => {
  const game = await new_game(browser);
  await game.open({ trace: "console" });  // the real clock, as a player has it
  await game.trace_line((e) => e.kind === "scene" && e.name === "Splash", "the splash", 60);
  const splash_seen = now();

  const cover = await game.tab.browserContext().newPage();
  await cover.bringToFront();
  const hidden_from = now();
  assert.equal(await game.tab.evaluate(() => document.hidden), true, "the page is hidden behind the other tab");
  await sleep(kLatencyMs);
  const lines_when_hidden = game.trace.length;
  await sleep(kHiddenMs - kLatencyMs);
  const lines_before_shown = game.trace.length;
  await game.tab.bringToFront();
  const hidden_for = now() - hidden_from;
  assert.equal(lines_before_shown, lines_when_hidden, "the game went on while its page was hidden: " +
               game.trace.slice(lines_when_hidden, lines_when_hidden + 3).join(" "));

  const bar = await game.trace_line((e) => e.kind === "scene" && e.name === "SplashBar", "the splash's bar", 30);
  const seen_for = (now() - splash_seen - hidden_for) / 1000;
  assert.ok(seen_for >= kVisibleBound, `the splash was seen for ${seen_for.toFixed(2)} s only: hidden time counted`);
  assert.ok(Math.abs(bar.t - kSplashSeconds) < 0.1, `the bar came at game time ${bar.t}`);
  await cover.close();
  assert.deepEqual(game.errors, []);
});
