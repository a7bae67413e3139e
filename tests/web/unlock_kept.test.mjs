// A design unlocked with a rewarded ad stays unlocked: the browser's store keeps
// the unlock over a reload, so the second time the built-in player finds the
// design open, as the desktop game does with the same data folder.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { data_folder, first_difference, fixed_step, launch_browser, new_game, run_native }
    from "./page_harness.mjs";

const kLocked = { autoplay: "level1", design: "3", pouch: "0" };
const kLockedLine = /^autoplay: the design is locked/;

let browser;
before(async () => { browser = await launch_browser(); });
after(async () => { await browser?.close(); });

const command_line = (options) => Object.entries(options).flatMap(([name, value]) => [`--${name}`, value]);
const found_locked = (trace) => trace.some((line) => {
  const event = JSON.parse(line);
  return event.kind === "log" && kLockedLine.test(event.text);
});
const unlock_writes = (trace) => trace.filter((line) => {
  const event = JSON.parse(line);
  return event.kind === "pref" && event.key.startsWith("lock");
});

test("a design unlocked by a rewarded ad is still unlocked after a reload", { timeout: 400_000 }, async () => {
  const data = await data_folder();
  let desktop;
  try {
    const args = [...command_line(kLocked), "--fixed-dt", fixed_step, "--fast"];
    desktop = [await run_native(args, { data: data.path }), await run_native(args, { data: data.path })];
  } finally {
    await data.remove();
  }
  for (const run of desktop) assert.equal(run.code, 0, run.stderr);
  assert.ok(found_locked(desktop[0].trace) && !found_locked(desktop[1].trace));

  const game = await new_game(browser);
  const options = { ...kLocked, "fixed-dt": fixed_step, fast: true, trace: "console" };
  await game.open(options);
  assert.equal(await game.ended(240), 0);
  assert.ok(found_locked(game.trace), "the first run found the design locked");
  assert.deepEqual(unlock_writes(game.trace), unlock_writes(desktop[0].trace));

  await game.open(options);  // the same tab: a reload, with the same store
  assert.equal(await game.ended(240), 0);
  assert.ok(!found_locked(game.trace), "after the reload the design was locked again");
  const difference = first_difference(game.trace, desktop[1].trace);
  assert.equal(difference, null, difference);
  assert.deepEqual(game.errors, []);
});
