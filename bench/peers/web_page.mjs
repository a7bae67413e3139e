// What bench/peers/web_page measures, in one Chromium run:
//   transfer_bytes  the bytes the page's run took over the wire (gzip as served)
//   first_frame_ms  from navigation to the canvas player's first drawn frame
//   draw_median_us, draw_p99_us  the canvas player's time to draw a frame
//   canvas_copy_us  one copy of a full 1920x1080 canvas onto another, drawn through
// and, as the yardstick of first_frame_ms, the time an empty module of the same
// compiler takes to load and start in the same browser.
import { execFileSync, spawn } from "node:child_process";
import { createRequire } from "node:module";
import { mkdtemp, readFile, rm, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

const sources = join(dirname(fileURLToPath(import.meta.url)), "../..");
const require = createRequire(join(sources, "tests/web/package.json"));
const puppeteer = require("puppeteer-core");

const kWidth = 1920, kHeight = 1080;
const kTransferBound = 4_000_000;  // 4 MB
const kFirstFrameTimes = 3, kDrawTimes = 3;
const kLevelSeconds = 600;  // wall seconds the level may take at most
const kCopies = 40;

const site = process.argv[2];
const scratch = await mkdtemp(join(tmpdir(), "atelier-web-bench-"));
const servers = [];
process.on("exit", () => servers.forEach((s) => s.kill()));

// The yardstick: a module that does nothing, with a page that notes when it started.
async function build_empty_module() {
  const folder = join(scratch, "empty");
  execFileSync("mkdir", ["-p", folder]);
  await writeFile(join(folder, "empty.cpp"), "int main() { return 0; }\n");
  execFileSync("em++", ["-O3", "-sENVIRONMENT=web", join(folder, "empty.cpp"), "-o", join(folder, "empty.js")],
               { stdio: ["ignore", "ignore", "inherit"], env: { ...process.env, NODE_PATH: "/usr/share/nodejs" } });
  await writeFile(join(folder, "index.html"), `<!doctype html><html><head><meta charset="utf-8"></head><body>
<script>window.Module = { onRuntimeInitialized: () => { window.emptyStartedMs = performance.now(); } };</script>
<script src="empty.js"></script></body></html>\n`);
  return folder;
}

async function serve(root) {
  const port_file = join(scratch, `port-${servers.length}`);
  const server = spawn("python3", [join(sources, "tools/web_server.py"), "--root", root, "--port", "0",
                                   "--port-file", port_file], { stdio: ["ignore", "ignore", "inherit"] });
  servers.push(server);
  for (let i = 0; i < 400; ++i) {
    const text = await readFile(port_file, "utf8").catch(() => "");
    if (/^\d+\n$/.test(text)) return `http://127.0.0.1:${Number(text)}/`;
    if (server.exitCode !== null) break;
    await new Promise((resolve) => setTimeout(resolve, 25));
  }
  throw new Error(`web_server.py did not start for ${root}`);
}

// Wraps the canvas player's play as the page sets it up: the first drawn
// frame's time since navigation and each drawn frame's time.
function watch_canvas_player() {
  window.benchDrawMs = [];
  document.addEventListener("DOMContentLoaded", () => {
    const player = window.AtelierCanvas;
    const play = player.play;
    player.play = (...args) => {
      const drawn = player.timing().drawn;
      const start = performance.now();
      play(...args);
      const end = performance.now();
      if (player.timing().drawn === drawn) return;
      if (window.benchFirstFrameMs === undefined) window.benchFirstFrameMs = end;
      window.benchDrawMs.push(end - start);
    };
  });
}

// One full-canvas copy, drawn through (a pixel read makes the copy happen now).
function canvas_copy_ms(width, height, copies) {
  const make = () => Object.assign(document.createElement("canvas"), { width, height });
  const from = make(), to = make();
  const f = from.getContext("2d"), t = to.getContext("2d");
  const gradient = f.createLinearGradient(0, 0, width, height);
  gradient.addColorStop(0, "#c9b8ff");
  gradient.addColorStop(1, "#ffc0dc");
  f.fillStyle = gradient;
  f.fillRect(0, 0, width, height);
  t.getImageData(0, 0, 1, 1);
  const times = [];
  for (let i = 0; i < copies; ++i) {
    const start = performance.now();
    t.drawImage(from, i % 2, 0);
    t.getImageData(width - 1, height - 1, 1, 1);
    times.push(performance.now() - start);
  }
  times.sort((a, b) => a - b);
  return times[Math.floor(times.length / 2)];
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const percentile = (values, share) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.ceil(share * sorted.length) - 1)];
};

async function until(tab, test, seconds) {
  await tab.waitForFunction(test, { timeout: seconds * 1000, polling: 100 });
}

const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
  headless: true,
  args: ["--no-sandbox", "--headless=new", "--disable-gpu", `--window-size=${kWidth},${kHeight}`],
  protocolTimeout: 900_000,
});
try {
  const game_url = await serve(site);
  const empty_url = await serve(await build_empty_module());

  // Each load in a fresh context, so nothing comes from a cache.
  async function fresh_tab() {
    const context = await browser.createBrowserContext();
    const tab = await context.newPage();
    await tab.setViewport({ width: kWidth, height: kHeight, deviceScaleFactor: 1 });
    return tab;
  }

  const empty_ms = [];
  for (let i = 0; i < kFirstFrameTimes; ++i) {
    const tab = await fresh_tab();
    await tab.goto(empty_url + "index.html");
    await until(tab, () => window.emptyStartedMs !== undefined, 60);
    empty_ms.push(await tab.evaluate(() => window.emptyStartedMs));
    await tab.browserContext().close();
  }

  // The level, played through, with what it took over the wire.
  const tab = await fresh_tab();
  const cdp = await tab.createCDPSession();
  await cdp.send("Network.enable");
  await cdp.send("Network.setCacheDisabled", { cacheDisabled: true });
  let transfer_bytes = 0;
  cdp.on("Network.loadingFinished", (event) => { transfer_bytes += event.encodedDataLength; });
  await tab.evaluateOnNewDocument(watch_canvas_player);
  await tab.goto(game_url + `index.html?autoplay=level1&design=0&pouch=0&size=${kWidth}x${kHeight}`);
  await until(tab, () => window.atelierExitCode !== undefined, kLevelSeconds);
  const exit_code = await tab.evaluate(() => window.atelierExitCode);
  if (exit_code !== 0) throw new Error(`the level ended with exit code ${exit_code}`);
  const first_frames = [await tab.evaluate(() => window.benchFirstFrameMs)];
  const draw_ms = await tab.evaluate(() => window.benchDrawMs);
  const copy_ms = await tab.evaluate(canvas_copy_ms, kWidth, kHeight, kCopies);
  await tab.browserContext().close();

  // More first frames, each from a fresh load, for a steadier figure.
  for (let i = 1; i < kFirstFrameTimes; ++i) {
    const again = await fresh_tab();
    await again.evaluateOnNewDocument(watch_canvas_player);
    await again.goto(game_url + `index.html?size=${kWidth}x${kHeight}`);
    await until(again, () => window.benchFirstFrameMs !== undefined, 60);
    first_frames.push(await again.evaluate(() => window.benchFirstFrameMs));
    await again.browserContext().close();
  }
  if (draw_ms.length < kDrawTimes) throw new Error(`only ${draw_ms.length} frames were drawn`);

  const first_frame_ms = median(first_frames);
  const empty_module_ms = median(empty_ms);
  const draw_median_us = 1000 * median(draw_ms);
  const draw_p99_us = 1000 * percentile(draw_ms, 0.99);
  const canvas_copy_us = 1000 * copy_ms;
  console.log(`transfer_bytes ${transfer_bytes} first_frame_ms ${first_frame_ms.toFixed(1)} ` +
              `draw_median_us ${draw_median_us.toFixed(0)} draw_p99_us ${draw_p99_us.toFixed(0)} ` +
              `canvas_copy_us ${canvas_copy_us.toFixed(0)}`);
  console.log(`bounds transfer_bytes/4MB ${(transfer_bytes / kTransferBound).toFixed(3)} ` +
              `first_frame/(3*empty_module ${empty_module_ms.toFixed(1)} ms) ${(first_frame_ms / (3 * empty_module_ms)).toFixed(3)} ` +
              `draw_p99/(3*canvas_copy) ${(draw_p99_us / (3 * canvas_copy_us)).toFixed(3)} ` +
              `frames_drawn ${draw_ms.length}`);
} finally {
  await browser.close();
  servers.forEach((s) => s.kill());
  await rm(scratch, { recursive: true, force: true });
}
