// What the page leaves until after the game's first frame, and what it starts
// before the module has arrived: the sounds come in a second package once the
// first frame is drawn, a sound asked for meanwhile waits for them, and the
// data folder's database is opened while atelier.js is still on its way.
//
// node --test tests/web/later_content.test.mjs, with puppeteer-core installed
// and Chromium at /usr/bin/chromium (CHROMIUM to name another).
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import { createServer } from "node:http";
import { join } from "node:path";
import { launch_browser, new_game, sources } from "./page_harness.mjs";

const PLAYED = 0, CANNOT = 2;  // what audio.js answers to a play

let browser;
before(async () => { browser = await launch_browser(); });
after(async () => { await browser?.close(); });

// --- audio.js on a page of its own, its clips given by the test --------------

const audio_fixture = `<!doctype html><html lang="en"><head><meta charset="utf-8"></head><body>
<script src="audio.js"></script>
<script>
window.files = {};
window.clips_come = null;
AtelierAudio.open("/content/sounds", (path) => {
  if (!files[path]) throw new Error("no such file");
  return files[path];
});
AtelierAudio.wait_for_clips(new Promise((resolve) => { window.clips_come = resolve; }));
// The clips arrive: click.wav is among them, nothing else.
window.bring_clips = async () => {
  files["/content/sounds/click.wav"] = new Uint8Array(await (await fetch("click.wav")).arrayBuffer());
  clips_come();
};
</script></body></html>`;

function serve_audio_fixture(request, response) {
  const files = { "/audio.js": join(sources, "platform/web/page/audio.js"),
                  "/click.wav": join(sources, "content/sounds/click.wav") };
  const path = new URL(request.url, "http://localhost").pathname;
  if (path === "/") {
    response.writeHead(200, { "content-type": "text/html" });
    return response.end(audio_fixture);
  }
  if (!files[path]) {
    response.writeHead(404);
    return response.end();
  }
  readFile(files[path]).then((body) => {
    response.writeHead(200, { "content-type": path.endsWith(".js") ? "text/javascript" : "audio/wav" });
    response.end(body);
  });
}

test("a sound asked for before its clip has come plays once it comes; one that does not come cannot be played",
     async () => {
  const server = createServer(serve_audio_fixture);
  await new Promise((done) => server.listen(0, "127.0.0.1", done));
  const tab = await browser.newPage();
  try {
    await tab.goto(`http://127.0.0.1:${server.address().port}/`);
    await tab.mouse.click(10, 10);  // sound may start after the player's first touch
    await tab.waitForFunction(() => AtelierAudio.state().context === "running", { timeout: 15000 });

    assert.equal(await tab.evaluate(() => AtelierAudio.play_once(1, "click.wav", 1, false)), PLAYED);
    assert.equal(await tab.evaluate(() => AtelierAudio.play_once(2, "never.wav", 1, false)), PLAYED);
    assert.equal((await tab.evaluate(() => AtelierAudio.state())).started, 0);

    await tab.evaluate(() => bring_clips());
    await tab.waitForFunction(() => AtelierAudio.state().started === 1, { timeout: 15000 });
    assert.equal(await tab.evaluate(() => AtelierAudio.play_once(3, "never.wav", 1, false)), CANNOT);
    assert.equal(await tab.evaluate(() => AtelierAudio.play_once(4, "other.wav", 1, false)), CANNOT);
  } finally {
    await tab.close();
    server.close();
  }
});

// --- the whole page ----------------------------------------------------------

// Notes the time of the canvas player's first drawn frame, and for each
// opening of the data folder's database whether the module had run by then.
function watch_start_up() {
  window.startUp = { firstFrameMs: undefined, databaseOpenings: [] };
  const open = indexedDB.open.bind(indexedDB);
  indexedDB.open = (name, ...rest) => {
    window.startUp.databaseOpenings.push({ name, moduleRan: Boolean(window.Module && window.Module.FS) });
    return open(name, ...rest);
  };
  document.addEventListener("DOMContentLoaded", () => {
    const player = window.AtelierCanvas;
    const play = player.play;
    player.play = (...args) => {
      const drawn = player.timing().drawn;
      play(...args);
      if (player.timing().drawn !== drawn && window.startUp.firstFrameMs === undefined)
        window.startUp.firstFrameMs = performance.now();
    };
  });
}

async function opened_page() {
  const game = await new_game(browser);
  await game.tab.evaluateOnNewDocument(watch_start_up);
  await game.open({});
  await game.tab.waitForFunction(() => window.startUp.firstFrameMs !== undefined, { timeout: 60_000 });
  return game;
}

test("the sounds come in a package of their own, asked for after the first frame, into the module's files",
     async () => {
  const game = await opened_page();
  try {
    await game.tab.evaluate(() => AtelierPage.later_content);
    const look = await game.tab.evaluate(() => {
      const requested = (file) => performance.getEntriesByType("resource")
          .filter((entry) => entry.name.endsWith("/" + file)).map((entry) => entry.startTime);
      return {
        first_frame: window.startUp.firstFrameMs,
        later: requested("atelier-later.data"),
        click: Module.FS.readFile("/content/sounds/click.wav").length,
      };
    });
    assert.equal(look.later.length, 1);
    assert.ok(look.later[0] >= look.first_frame, `the later package was asked for at ${look.later[0]} ms, ` +
                                                 `before the first frame at ${look.first_frame} ms`);
    const on_disk = await readFile(join(sources, "content/sounds/click.wav"));
    assert.equal(look.click, on_disk.length);
    assert.deepEqual(game.errors, []);
  } finally {
    await game.tab.browserContext().close();
  }
});

test("the data folder's database is opened once, before the module has run", async () => {
  const game = await opened_page();
  try {
    const openings = await game.tab.evaluate(() => window.startUp.databaseOpenings);
    assert.deepEqual(openings, [{ name: "/data", moduleRan: false }]);
    assert.deepEqual(game.errors, []);
  } finally {
    await game.tab.browserContext().close();
  }
});
