// node bench/web/key_to_pixels.mjs [--presses N] [--gap MS] [--out FILE] [--no-targets]
// The time from a key to the first frame that shows its change on the playfield
// canvas, in headless Chromium, for the game's page and for a floor page of ours that
// copies one tile on the same key (bench/web/floor/keys/). Each press is a real key
// event (puppeteer, CDP's Input.dispatchKeyEvent), Left and Right in turn, N of them
// (200 unless told) at least MS apart (200 unless told), game and floor taking turns
// in rounds of 50. Prints the medians and spreads beside the target (the floor's
// median + 1 ms); exits 1 when it is missed (unless --no-targets).
//
// A press is timed in the page, on the page's own clock: from the key event's
// timeStamp (when the browser took the key) to the start of the first animation
// frame in which the canvas reads back changed. The frame is where Chromium takes
// the canvas to the screen, and a readback in it says whether the change is in that
// frame or must wait for a later one; a trace of frames would tell the same at the
// cost of tracing, which is more than the work measured here. Headless, Chromium
// begins a frame soon after one is asked for rather than at a display's refresh
// (starting it with --disable-frame-rate-limit changed neither page's figures), so
// the figure is the page's own time and Chromium's, not a wait for the display. The
// game's sound is turned off first (Game, Toggle sound). A press near one of the
// game's clock ticks is left out, and one that changes nothing within 30 frames (the
// piece has come to rest) is not counted, and F2 starts a new game.
import { cp, mkdtemp, rm, writeFile } from 'node:fs/promises';
import { tmpdir, loadavg } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { parseArgs } from 'node:util';

import { openGame, siteDir, sleep, startBrowser } from '../../tests/web/harness.mjs';

// Debian 12's node (18) gives a module no folder of its own: found from its URL.
const here = fileURLToPath(new URL('.', import.meta.url));

const { values } = parseArgs({ options: {
  presses: { type: 'string', default: '200' }, gap: { type: 'string', default: '200' },
  out: { type: 'string', default: join(siteDir, '..', 'key-to-pixels-browser.json') }, 'no-targets': { type: 'boolean' },
} });
const presses = Number(values.presses);
const gap = Number(values.gap);
const roundSize = 50;
// A press this near a tick of the game's clock, before its key or up to its frame,
// may have waited for the tick.
const tickMargin = 50;

// Runs in the page before its own scripts: notes every clock tick, and times an
// armed key to the first frame whose canvas differs from the canvas at arming.
function keyTimer() {
  const ticks = [];
  const plain = window.setInterval;
  window.setInterval = (run, milliseconds, ...rest) =>
    plain((...args) => { ticks.push(performance.now()); return run(...args); }, milliseconds, ...rest);
  let armed = null;
  const pixels = () => {
    const canvas = document.getElementById('screen');
    return new Uint32Array(canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data.buffer);
  };
  const differs = (a, b) => a.length !== b.length || a.some((value, i) => value !== b[i]);
  const check = () => {
    const frameAt = performance.now();
    if (differs(pixels(), armed.before)) {
      armed.finish({ keyAt: armed.keyAt, frameAt });
    } else if (++armed.frames < 30) {
      requestAnimationFrame(check);
    } else {
      armed.finish(null);
    }
  };
  window.addEventListener('keydown', (event) => {
    if (!armed || armed.keyAt !== undefined) return;
    armed.keyAt = event.timeStamp;
    requestAnimationFrame(check);
  }, true);
  window.kevoraKeyTimer = {
    arm() {
      armed = { before: pixels(), frames: 0 };
      armed.done = new Promise((resolve) => { armed.finish = resolve; });
    },
    async result() {
      const answer = await armed.done;
      armed = null;
      return answer && { ...answer, ticks: ticks.filter((t) => t > answer.keyAt - 50 && t < answer.frameAt + 50) };
    },
  };
}

async function openPage(env, which) {
  if (which === 'game') {
    const page = await openGame(env, { before: keyTimer });
    // Sound off, by the menu, as a player turns it off.
    await page.keyboard.down('Alt');
    await page.keyboard.press('KeyG');
    await page.keyboard.up('Alt');
    await page.keyboard.press('KeyT');
    return page;
  }
  const page = await env.browser.newPage();
  await page.evaluateOnNewDocument(keyTimer);
  await page.goto(`${env.url}floor/keys/`);
  await page.waitForSelector('html[data-ready]');
  return page;
}

// One round of presses on a fresh page; the latencies of those answered.
async function round(env, which, count, tally) {
  const page = await openPage(env, which);
  // Past the first paints and the first tick.
  await sleep(1500);
  const keys = ['ArrowLeft', 'ArrowRight'];
  let next = 0;
  const latencies = [];
  for (let press = 0; press < count; ++press) {
    await page.evaluate(() => window.kevoraKeyTimer.arm());
    await page.keyboard.down(keys[next]);
    const answer = await page.evaluate(() => window.kevoraKeyTimer.result());
    await page.keyboard.up(keys[next]);
    if (answer === null) {
      tally.unanswered += 1;
      await page.keyboard.press('F2');
      await sleep(400);
    } else if (answer.ticks.length > 0) {
      tally.nearTick += 1;
      next = 1 - next;
    } else {
      latencies.push(answer.frameAt - answer.keyAt);
      next = 1 - next;
    }
    await sleep(gap);
  }
  await page.close();
  return latencies;
}

function spread(list) {
  const sorted = [...list].sort((a, b) => a - b);
  const at = (share) => {
    if (sorted.length === 0) return null;
    const place = share * (sorted.length - 1);
    const below = Math.floor(place);
    const above = Math.min(below + 1, sorted.length - 1);
    return sorted[below] + (sorted[above] - sorted[below]) * (place - below);
  };
  return { answered: sorted.length, min: at(0), p10: at(0.1), median: at(0.5), p90: at(0.9), max: at(1) };
}

const work = await mkdtemp(join(tmpdir(), 'kevora-key-bench-'));
let result;
try {
  // The floor page is served beside the site, from a copy, so the site stays as built.
  const served = join(work, 'site');
  await cp(siteDir, served, { recursive: true });
  await cp(join(here, 'floor'), join(served, 'floor'), { recursive: true });
  process.env.KEVORA_SITE = served;
  const env = await startBrowser({ root: served, wholeBrowser: true });
  const measured = { game: [], floor: [] };
  const tallies = { game: { unanswered: 0, nearTick: 0 }, floor: { unanswered: 0, nearTick: 0 } };
  try {
    for (let left = presses; left > 0; left -= roundSize) {
      for (const which of ['floor', 'game']) {
        measured[which].push(...await round(env, which, Math.min(left, roundSize), tallies[which]));
      }
    }
  } finally {
    await env.close();
  }
  const figure = (which) => ({ ...spread(measured[which]), ...tallies[which],
    latencies: measured[which].map((ms) => Math.round(ms * 1000) / 1000) });
  const game = figure('game');
  const floor = figure('floor');
  const target = floor.median === null ? null : floor.median + 1;
  result = {
    machine: { loadAtEnd: loadavg().map((l) => l.toFixed(2)).join(' ') },
    platform: 'browser', presses, gapMs: gap, figure: 'key to pixels, the page in headless Chromium', unit: 'ms',
    game, floor, target, pass: game.median !== null && target !== null && game.median <= target,
    benchmarks: [['kevora::keyToPixelsPage', game], ['kevora::keyToPixelsPageFloor', floor]].map(([name, f]) => ({
      name: `${name}_median`, run_name: name, aggregate_name: 'median', real_time: f.median, time_unit: 'ms',
      repetitions: f.answered })).filter((b) => b.real_time !== null),
  };
} finally {
  await rm(work, { recursive: true, force: true });
}
await writeFile(values.out, JSON.stringify(result, null, 2) + '\n');
const shown = (value) => (value === null ? 'none' : value.toFixed(3));
console.log(`${result.figure}, ${presses} presses each, ${gap} ms apart (load ${result.machine.loadAtEnd} at the end):`);
for (const which of ['game', 'floor']) {
  const f = result[which];
  console.log(`  ${which}: median ${shown(f.median)} ms, p10 ${shown(f.p10)}, p90 ${shown(f.p90)}, min ${shown(f.min)}, `
    + `max ${shown(f.max)} (${f.answered} answered, ${f.unanswered} changed nothing, ${f.nearTick} left out near a tick)`);
}
console.log(`  target: game median <= ${shown(result.target)} ms (the floor + 1 ms): ${result.pass ? 'pass' : 'MISSED'}`);
console.log(`figures: ${values.out}`);
if (result.game.median > 0 && result.floor.median > 0 && result.game.median < 250) console.log('all figures measured');
if (!result.pass && !values['no-targets']) process.exitCode = 1;
