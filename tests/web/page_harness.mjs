// What the page's tests share: the served page, a headless Chromium, a game
// opened in a tab with its console read as the game's trace, and the desktop
// game run beside it for the same options.
//
// tools/test_web.sh serves the page and names it in ATELIER_PAGE_URL; without it
// the page in ATELIER_SITE_DIR (by default build-web/) is served here, so one file
// can be run on its own: node --test tests/web/start_up.test.mjs.
// ATELIER_NATIVE names the desktop game (by default build/app/atelier),
// CHROMIUM the browser (by default /usr/bin/chromium).
import { spawn } from "node:child_process";
import { mkdtemp, readFile, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import puppeteer from "puppeteer-core";

export const sources = join(dirname(fileURLToPath(import.meta.url)), "../..");
export const native_game = process.env.ATELIER_NATIVE || join(sources, "build/app/atelier");
export const fixed_step = "0.0166667";

const kBrowserArgs = ["--no-sandbox", "--headless=new", "--disable-gpu", "--autoplay-policy=no-user-gesture-required",
                      "--disable-background-timer-throttling", "--disable-renderer-backgrounding"];
const kTraceMark = "trace ";
const kEndPattern = /^atelier: the run ended with exit code (-?\d+)$/;

// --- The served page -------------------------------------------------------

let own_server = null;

function wait_for_port_file(file, server, seconds) {
  const until = Date.now() + seconds * 1000;
  return new Promise((resolve, reject) => {
    const look = async () => {
      if (server.exitCode !== null) return reject(new Error("web_server.py stopped: " + server.exitCode));
      const text = await readFile(file, "utf8").catch(() => "");
      if (/^\d+\n$/.test(text)) return resolve(Number(text));
      if (Date.now() > until) return reject(new Error("web_server.py did not say its port in time"));
      setTimeout(look, 50);
    };
    look();
  });
}

// The page's address, ending in a slash.
export async function page_url() {
  if (process.env.ATELIER_PAGE_URL) return process.env.ATELIER_PAGE_URL.replace(/\/?$/, "/");
  if (!own_server) {
    const folder = await mkdtemp(join(tmpdir(), "atelier-page-"));
    const port_file = join(folder, "port");
    const root = process.env.ATELIER_SITE_DIR || join(sources, "build-web");
    const server = spawn("python3", [join(sources, "tools/web_server.py"), "--root", root, "--port", "0",
                                     "--port-file", port_file], { stdio: ["ignore", "ignore", "inherit"] });
    process.on("exit", () => server.kill());
    const port = await wait_for_port_file(port_file, server, 20);
    server.unref();
    await rm(folder, { recursive: true, force: true });
    own_server = `http://127.0.0.1:${port}/`;
  }
  return own_server;
}

// --- The browser -----------------------------------------------------------

export function launch_browser() {
  return puppeteer.launch({
    executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
    headless: true,
    args: kBrowserArgs,
    protocolTimeout: 120_000,
  });
}

// A query string from {name: value}; true is a flag (an option without value).
export function query(options) {
  return Object.entries(options)
      .map(([name, value]) => (value === true ? name : `${name}=${encodeURIComponent(value)}`))
      .join("&");
}

// A game in a tab: its trace lines as the console gives them, its errors, its end.
export class PageGame {
  constructor(tab) {
    this.tab = tab;
    this.trace = [];      // the JSON text of each trace line, as the desktop writes it
    this.errors = [];     // console errors and uncaught exceptions
    this.exit_code = null;
    this.waiters = [];
    tab.on("console", (message) => {
      // A browser asks any site for its icon; the page has none, and needs none.
      if (!(message.location()?.url || "").endsWith("/favicon.ico")) this.heard(message.type(), message.text());
    });
    tab.on("pageerror", (error) => this.heard("error", "uncaught: " + String(error.message || error)));
  }

  heard(type, text) {
    if (type === "log" && text.startsWith(kTraceMark)) this.trace.push(text.slice(kTraceMark.length));
    const end = kEndPattern.exec(text);
    if (end) this.exit_code = Number(end[1]);
    if (type === "error") this.errors.push(text);
    for (const waiter of [...this.waiters]) waiter();
  }

  // Opens the page with these options (a fresh start of the game in this tab).
  async open(options) {
    this.trace = [];
    this.errors = [];
    this.exit_code = null;
    await this.tab.goto((await page_url()) + "index.html?" + query(options), { waitUntil: "load" });
  }

  // Waits until test() holds, checking it at every console line and now and then.
  until(test, what, seconds) {
    return new Promise((resolve, reject) => {
      const finish = (error, value) => {
        clearTimeout(timer);
        clearInterval(poll);
        this.waiters = this.waiters.filter((w) => w !== check);
        return error ? reject(error) : resolve(value);
      };
      const check = () => {
        let value;
        try { value = test(); } catch (error) { return finish(error); }
        if (value) finish(null, value);
        else if (this.errors.length) finish(new Error(`while waiting for ${what}, the page said: ${this.errors.join(" | ")}`));
      };
      const timer = setTimeout(() => finish(new Error(`no ${what} within ${seconds} s; the trace's last lines: ` +
                                                      this.trace.slice(-3).join(" "))), seconds * 1000);
      const poll = setInterval(check, 200);
      this.waiters.push(check);
      check();
    });
  }

  // The first trace line (parsed) that matches, once it has come.
  trace_line(matches, what, seconds = 60) {
    return this.until(() => this.trace.map((line) => JSON.parse(line)).find(matches), what, seconds);
  }

  // The run's exit code, as the page was told it and as the console said it.
  async ended(seconds) {
    await this.until(() => this.exit_code !== null, "end of the run", seconds);
    const told = await this.tab.evaluate(() => window.atelierExitCode);
    if (told !== this.exit_code)
      throw new Error(`the console said exit code ${this.exit_code} but the page holds ${told}`);
    return this.exit_code;
  }
}

// A tab of its own browser context (its own store), at this viewport.
export async function new_game(browser, viewport = { width: 1280, height: 720, deviceScaleFactor: 1 }) {
  const context = await browser.createBrowserContext();
  const tab = await context.newPage();
  await tab.setViewport(viewport);
  return new PageGame(tab);
}

// --- The desktop game ------------------------------------------------------

// Runs the desktop game headless with a data folder and a trace of its own;
// resolves to {code, trace (lines as written), stdout}. `data` keeps the data
// folder across runs.
export async function run_native(args, { data = null, seconds = 120 } = {}) {
  const folder = await mkdtemp(join(tmpdir(), "atelier-native-"));
  const data_dir = data || join(folder, "data");
  const trace_file = join(folder, "trace.jsonl");
  try {
    const child = spawn(native_game, ["--headless", ...args, "--trace", trace_file, "--data-dir", data_dir],
                        { stdio: ["ignore", "pipe", "pipe"] });
    let stdout = "", stderr = "";
    child.stdout.on("data", (chunk) => { stdout += chunk; });
    child.stderr.on("data", (chunk) => { stderr += chunk; });
    const timer = setTimeout(() => child.kill("SIGKILL"), seconds * 1000);
    const code = await new Promise((resolve, reject) => {
      child.on("error", reject);
      child.on("close", (status, signal) => resolve(signal ? `signal ${signal}` : status));
    });
    clearTimeout(timer);
    const trace = (await readFile(trace_file, "utf8").catch(() => "")).split("\n").filter((l) => l !== "");
    return { code, trace, stdout, stderr };
  } finally {
    await rm(folder, { recursive: true, force: true });
  }
}

// A data folder that outlives single runs; remove() when done.
export async function data_folder() {
  const path = await mkdtemp(join(tmpdir(), "atelier-data-"));
  return { path, remove: () => rm(path, { recursive: true, force: true }) };
}

// --- Comparing traces ------------------------------------------------------

// The first place two traces part, told in a few lines, or null when they agree.
export function first_difference(page, desktop) {
  const n = Math.max(page.length, desktop.length);
  for (let i = 0; i < n; ++i) {
    if (page[i] !== desktop[i])
      return `line ${i + 1} of ${page.length} (page) / ${desktop.length} (desktop):\n` +
             `  page:    ${page[i] ?? "(none)"}\n  desktop: ${desktop[i] ?? "(none)"}\n` +
             `  before:  ${page[i - 1] ?? "(start)"}`;
  }
  return null;
}
