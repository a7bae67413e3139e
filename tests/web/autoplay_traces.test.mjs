// The built-in players finish their levels in the page as on the desktop, and
// with the fixed step the page's trace is the desktop's headless trace, line for
// line and kind for kind: neither front end writes lines of its own into it (no
// window or sound device lines), so every line is compared, the log's too.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { first_difference, fixed_step, launch_browser, new_game, run_native } from "./page_harness.mjs";

const kCases = [
  { name: "level 1, pouch 0, design 0", options: { autoplay: "level1", design: "0", pouch: "0" } },
  { name: "level 1, pouch 0, design 5", options: { autoplay: "level1", design: "5", pouch: "0" } },
  { name: "level 1, a locked design unlocked by a rewarded ad", options: { autoplay: "level1", design: "3", pouch: "0" } },
  { name: "level 2, pouch 2", options: { autoplay: "level2", pouch: "2" } },
];

let browser;
before(async () => { browser = await launch_browser(); });
after(async () => { await browser?.close(); });

const command_line = (options) => Object.entries(options).flatMap(([name, value]) => [`--${name}`, value]);

for (const { name, options } of kCases) {
  test(`${name}: finishes with the desktop's trace`, { timeout: 300_000 }, async () => {
    const desktop = await run_native([...command_line(options), "--fixed-dt", fixed_step, "--fast"]);
    assert.equal(desktop.code, 0, desktop.stderr);

    const game = await new_game(browser);
    await game.open({ ...options, "fixed-dt": fixed_step, fast: true, trace: "console" });
    assert.equal(await game.ended(240), 0);
    const difference = first_difference(game.trace, desktop.trace);
    assert.equal(difference, null, difference);
    assert.deepEqual(game.errors, []);
  });
}
