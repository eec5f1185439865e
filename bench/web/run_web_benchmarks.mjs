// node bench/web/run_web_benchmarks.mjs [--runs N] [--idle SECONDS] [--out FILE] [--no-targets]
// The browser game's figures: the site's weight without its font, the time from
// navigation to the first piece drawn against a page of ours that draws one canvas,
// and the CPU an idle game costs by Chromium's own count. Prints each figure beside
// its target; exits 1 when a target is missed (unless --no-targets).
import { cp, mkdtemp, readFile, readdir, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join, relative } from 'node:path';
import { fileURLToPath } from 'node:url';
import { parseArgs } from 'node:util';
import { gzipSync } from 'node:zlib';

import { siteDir, startBrowser } from '../../tests/web/harness.mjs';

// Debian 12's node (18) gives a module no folder of its own: found from its URL.
const here = fileURLToPath(new URL('.', import.meta.url));

const { values } = parseArgs({ options: {
  runs: { type: 'string', default: '10' }, idle: { type: 'string', default: '10' },
  out: { type: 'string', default: join(siteDir, '..', 'web-bench-results.json') }, 'no-targets': { type: 'boolean' },
} });
const runs = Number(values.runs);
const idleSeconds = Number(values.idle);

async function filesUnder(folder) {
  const entries = await readdir(folder, { withFileTypes: true, recursive: true });
  return entries.filter((e) => e.isFile()).map((e) => join(e.parentPath ?? e.path, e.name));
}

const median = (list) => [...list].sort((a, b) => a - b)[Math.floor(list.length / 2)];

async function pageWeight() {
  let total = 0;
  for (const file of await filesUnder(siteDir)) {
    if (relative(siteDir, file).startsWith('fonts')) continue;
    total += gzipSync(await readFile(file), { level: 9 }).length;
  }
  return total / 1024;
}

// Milliseconds from navigation to the first tile copy onto the canvas, in a fresh
// profile each time (no cache, no service worker), for each of `paths` in turn, so
// that a busy machine slows the page and its floor alike.
async function firstDraws(env, paths) {
  const times = paths.map(() => []);
  // Each context is closed once its page has gone, after the game's service worker
  // is installed: closing one while the worker starts loses the browser's session in
  // this version of puppeteer, and so does a ninth context opened beside eight kept.
  for (let i = 0; i < runs; ++i) {
    for (const [which, path] of paths.entries()) {
      const context = await env.browser.createBrowserContext();
      const page = await context.newPage();
      await page.evaluateOnNewDocument(() => {
        const plain = CanvasRenderingContext2D.prototype.drawImage;
        CanvasRenderingContext2D.prototype.drawImage = function (...args) {
          window.firstDrawAt ??= performance.now();
          return plain.apply(this, args);
        };
      });
      await page.goto(env.url + path);
      await page.waitForFunction(() => window.firstDrawAt !== undefined);
      times[which].push(await page.evaluate(() => window.firstDrawAt));
      // The game installs its service worker once it plays: a context closed while
      // that is under way loses puppeteer the browser's session.
      await page.evaluate(async () => {
        if (!document.querySelector('script[src="page.js"]')) return;
        while (!(await navigator.serviceWorker.getRegistration())?.active) await new Promise((resolve) => setTimeout(resolve, 20));
      });
      await page.close();
      await context.close();
    }
  }
  return times;
}

// Chromium's own count of the main thread's busy time while the game plays itself
// with no input, and the animation frames asked for meanwhile.
async function idleCpu(env, path) {
  const page = await env.browser.newPage();
  await page.evaluateOnNewDocument(() => {
    window.framesAsked = 0;
    const plain = window.requestAnimationFrame;
    window.requestAnimationFrame = (run) => { window.framesAsked += 1; return plain(run); };
  });
  await page.goto(env.url + path);
  await new Promise((resolve) => setTimeout(resolve, 2500));
  const session = await page.createCDPSession();
  await session.send('Performance.enable');
  const sample = async () => Object.fromEntries((await session.send('Performance.getMetrics')).metrics.map((m) => [m.name, m.value]));
  const before = await sample();
  const framesBefore = await page.evaluate(() => window.framesAsked);
  await new Promise((resolve) => setTimeout(resolve, idleSeconds * 1000));
  const after = await sample();
  const frames = (await page.evaluate(() => window.framesAsked)) - framesBefore;
  const seconds = after.Timestamp - before.Timestamp;
  await page.close();
  const perSecond = (name) => ((after[name] - before[name]) * 1000) / seconds;
  return { cpu: perSecond('TaskDuration'), script: perSecond('ScriptDuration'), frames };
}

const work = await mkdtemp(join(tmpdir(), 'kevora-web-bench-'));
try {
  // The floor page is served beside the site, from a copy, so the site stays as built.
  const served = join(work, 'site');
  await cp(siteDir, served, { recursive: true });
  await cp(join(here, 'floor'), join(served, 'floor'), { recursive: true });
  process.env.KEVORA_SITE = served;
  const weight = await pageWeight();
  const env = await startBrowser({ root: served, wholeBrowser: true });
  let figures;
  try {
    const [floors, games] = await firstDraws(env, ['floor/', '']);
    const floor = median(floors);
    // The page's own cost over the floor, run by run.
    const over = median(games.map((time, i) => time - floors[i]));
    if (process.env.KEVORA_BENCH_VERBOSE) console.log(JSON.stringify({ floors, games }));
    const idle = await idleCpu(env, '');
    // What a page that has drawn its canvas and does nothing more costs meanwhile,
    // and one that moves a tile a cell a second as the game's clock does.
    const idleFloor = await idleCpu(env, 'floor/');
    const tickingFloor = await idleCpu(env, 'floor/ticking/');
    // ... and one that also shows a score two points higher each time the tile lands,
    // which is all the game itself shows change while it plays with no input.
    const scoringFloor = await idleCpu(env, 'floor/scoring/');
    figures = [
      { figure: 'page weight without the font, gzipped', unit: 'KB', value: weight, target: 100 },
      { figure: 'navigation to the first piece drawn', unit: 'ms', value: floor + over, floor, target: floor + 100 },
      { figure: 'CPU while playing with no input', unit: 'ms/s', value: idle.cpu, floor: idleFloor.cpu, target: 1 },
      { figure: 'of which script (the page and the game)', unit: 'ms/s', value: idle.script, target: null },
      { figure: 'CPU of a page moving one tile a second', unit: 'ms/s', value: tickingFloor.cpu, target: null },
      { figure: 'CPU of that page showing a score as well', unit: 'ms/s', value: scoringFloor.cpu, target: null },
      { figure: 'animation frames asked for while idle', unit: 'frames', value: idle.frames, target: 0 },
    ];
  } finally {
    await env.close();
  }
  let missed = false;
  for (const f of figures) {
    const floorText = f.floor === undefined ? '' : `  (floor ${f.floor.toFixed(2)})`;
    const ok = f.target === null || f.value <= f.target;
    missed ||= !ok;
    const targetText = f.target === null ? 'for information' : `target <= ${f.target.toFixed(1)}`;
    console.log(`${f.figure.padEnd(42)} ${f.value.toFixed(2).padStart(8)} ${f.unit.padEnd(6)} ${targetText}${floorText}${ok ? '' : '  MISSED'}`);
  }
  await writeFile(values.out, JSON.stringify({ runs, idleSeconds, figures }, null, 2) + '\n');
  if (missed && !values['no-targets']) process.exitCode = 1;
} finally {
  await rm(work, { recursive: true, force: true });
}
