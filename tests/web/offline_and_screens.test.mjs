// The page installs and plays offline, asks nothing of any other origin, and draws
// exact tiles on a screen of two device pixels per CSS pixel.
import assert from 'node:assert/strict';
import { cp, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import { openGame, screenPixels, siteDir, startBrowser } from './harness.mjs';
import { cellsShown } from './tiles.mjs';

let env;
before(async () => { env = await startBrowser(); });
after(async () => { await env?.close(); });

const stillClock = 1e-6;

async function playfieldCells(page, scale) {
  const box = await page.evaluate(() => {
    const r = document.getElementById('screen').getBoundingClientRect();
    return { x: r.left, y: r.top, width: r.width, height: r.height };
  });
  return cellsShown(await screenPixels(page, box), scale);
}
const pieceColumns = (grid) => grid.flatMap((cells) => cells.map((tile, c) => (tile > 0 ? c + 1 : 0)).filter(Boolean));

test('at a device scale factor of 2 the canvas has twice the pixels and every tile pixel is an exact 2 x 2 block', async () => {
  const page = await openGame(env, { ticksFaster: stillClock, viewport: { width: 800, height: 600, deviceScaleFactor: 2 } });
  assert.deepEqual(await page.$eval('#screen', (c) => [c.width, c.height, c.clientWidth, c.clientHeight]), [450, 706, 225, 353]);
  await page.keyboard.press('ArrowRight');
  const grid = await playfieldCells(page, 2);
  assert.ok(grid.flat().every((tile) => tile >= 0), 'every cell is an exact tile at twice the size');
  assert.deepEqual(pieceColumns(grid), [4, 5, 6]);
  await page.close();
});

test('nothing is asked of another origin, and the page allows only its own', async () => {
  const context = await env.browser.createBrowserContext();
  const page = await context.newPage();
  const requests = [];
  page.on('request', (request) => requests.push(request.url()));
  await page.goto(env.url);
  await page.waitForSelector('html[data-ready]');
  const policy = await page.$eval('meta[http-equiv="Content-Security-Policy"]', (meta) => meta.content);
  for (const directive of policy.split(';').map((d) => d.trim())) {
    const [name, ...sources] = directive.split(/\s+/);
    const allowed = name === 'script-src' ? ["'self'", "'wasm-unsafe-eval'"] : ["'self'"];
    assert.ok(sources.every((source) => allowed.includes(source) || source === "'none'"), directive);
  }
  const blocked = await page.evaluate(async () => {
    const violations = [];
    document.addEventListener('securitypolicyviolation', (event) => violations.push(event.violatedDirective));
    const script = document.createElement('script');
    script.textContent = 'window.inlineRan = true';
    document.body.append(script);
    const elsewhere = await fetch('http://localhost:9/').then(() => 'fetched', () => 'refused');
    await new Promise((resolve) => setTimeout(resolve, 100));
    return { inline: window.inlineRan === true, elsewhere, violations };
  });
  assert.deepEqual(blocked, { inline: false, elsewhere: 'refused', violations: ['script-src-elem', 'connect-src'] });
  assert.ok(requests.every((url) => url.startsWith(env.url)), requests.join('\n'));
  await context.close();
});

test('the compiled game and the tiles are asked for once each, by the page\'s own scripts', async () => {
  // A preload that a script's fetch takes over can stall in Chromium, body and all,
  // and the game would then never start.
  const context = await env.browser.createBrowserContext();
  const page = await context.newPage();
  const asked = [];
  page.on('request', (request) => asked.push([new URL(request.url()).pathname, request.initiator()?.type]));
  await page.goto(env.url);
  await page.waitForSelector('html[data-ready]');
  const needed = ['/kevora.wasm', '/tyhja.png', '/b1.png', '/b2.png', '/b3.png'];
  assert.deepEqual(asked.filter(([path]) => needed.includes(path)).sort(), needed.map((path) => [path, 'script']).sort());
  await context.close();
});

test('with the network cut, a reload still loads and plays the game from the service worker', async () => {
  const own = await startBrowser();
  try {
    const page = await openGame(own, { ticksFaster: stillClock });
    const manifest = await page.evaluate(async () => (await fetch(document.querySelector('link[rel=manifest]').href)).json());
    assert.equal(manifest.name, 'Kevora');
    assert.ok(manifest.icons.some((icon) => icon.sizes === '256x256'));
    await page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      while (!navigator.serviceWorker.controller) await new Promise((resolve) => setTimeout(resolve, 50));
    });
    await new Promise((resolve) => own.site.server.close(resolve));
    own.site.server.closeAllConnections();
    await page.setOfflineMode(true);
    await page.reload();
    await page.waitForSelector('html[data-ready]');
    await page.waitForFunction(() => document.getElementById('Scr').textContent === ' 0');
    // Everything the page lists, icons and font included, came from the cache.
    const missing = await page.evaluate(async () => {
      const names = await caches.keys();
      const cache = await caches.open(names[0]);
      const files = ['./', './kevora.wasm', './kevora.js', './sound_files.js', './fonts/ComicNeue-Regular.otf',
        './icons/kevora_256.png', './snd2.wav', './manifest.webmanifest'];
      const found = await Promise.all(files.map((file) => cache.match(file)));
      return files.filter((file, i) => !found[i]);
    });
    assert.deepEqual(missing, []);
    await page.keyboard.press('ArrowLeft');
    assert.deepEqual(pieceColumns(await playfieldCells(page, 1)), [2, 3, 4]);
    assert.deepEqual(page.errors, []);
    await page.close();
  } finally {
    await own.close();
  }
});

test('a tile request the network drops is asked for again, and the game shows', async () => {
  // A browser of its own: once a page has played, its service worker answers the
  // tiles from its cache and no request reaches the network.
  const own = await startBrowser();
  try {
    const dropped = new Set();
    const page = await openGame(own, {
      ticksFaster: stillClock,
      prepare: async (page) => {
        await page.setRequestInterception(true);
        page.on('request', (request) => {
          const name = new URL(request.url()).pathname;
          if (['/tyhja.png', '/b2.png'].includes(name) && !dropped.has(name)) {
            dropped.add(name);
            request.abort('connectionreset');
          } else {
            request.continue();
          }
        });
      },
    });
    assert.deepEqual([...dropped].sort(), ['/b2.png', '/tyhja.png']);
    const grid = await playfieldCells(page, 1);
    assert.ok(grid.flat().every((tile) => tile >= 0), 'every cell shows an exact tile');
    assert.equal(pieceColumns(grid).length, 3);
    assert.deepEqual(page.errors, []);
  } finally {
    await own.close();
  }
});

// How a host may let the browser keep the site's files, by path.
const hostCaching = [
  ['an old Last-Modified and no Cache-Control', () => ({ 'Last-Modified': new Date(Date.now() - 365 * 86400e3).toUTCString() })],
  ['max-age=600 on every file', () => ({ 'Cache-Control': 'max-age=600' })],
  ['no-cache on the page, a year on the rest', (path) => ({
    'Cache-Control': path === '/' || path.endsWith('.html') ? 'no-cache' : 'max-age=31536000' })],
];

// A new build of the site in `folder`: its page, its style sheet and so its service
// worker's cache name are new.
async function deployNewBuild(folder) {
  const edit = async (name, change) => writeFile(join(folder, name), change(await readFile(join(folder, name), 'utf8')));
  await edit('index.html', (text) => text.replace('<html lang="en">', '<html lang="en" data-build="2">'));
  await edit('kevora.css', (text) => `${text}\n:root { --build: 2; }\n`);
  await edit('service_worker.js', (text) => text.replace(/const cacheName = 'kevora-([0-9a-f]+)'/, "const cacheName = 'kevora-$1-2'"));
}

// Once a service worker controls the page and its cache, whose name matches the
// pattern `cacheName`, is the only one.
async function workerOf(page, cacheName) {
  await page.waitForFunction(async (wanted) => {
    const names = await caches.keys();
    return navigator.serviceWorker.controller?.state === 'activated' && names.length === 1 && new RegExp(wanted).test(names[0]);
  }, { timeout: 20000 }, cacheName);
}

test('after a new build is put on the host, the next visit plays it whole, however the host lets the browser cache', async () => {
  const found = {};
  const wanted = {};
  for (const [caching, headers] of hostCaching) {
    const folder = await mkdtemp(join(tmpdir(), 'kevora-site-'));
    await cp(siteDir, folder, { recursive: true });
    const own = await startBrowser({ root: folder, headers });
    try {
      const page = await openGame(own, { ticksFaster: stillClock });
      await workerOf(page, '^kevora-[0-9a-f]+$');
      await deployNewBuild(folder);
      // The visit after the deployment finds the new service worker, which fills its
      // cache and takes over; the one after that is the new build's.
      await page.reload();
      await workerOf(page, '-2$');
      await page.reload();
      await page.waitForSelector('html[data-ready]');
      const build = await page.evaluate(async () => {
        const cache = await caches.open((await caches.keys())[0]);
        const text = async (file) => (await (await cache.match(file)).text());
        return {
          page: document.documentElement.dataset.build ?? 'old',
          style: getComputedStyle(document.documentElement).getPropertyValue('--build').trim() || 'old',
          cachedPage: (await text('./')).includes('data-build="2"') ? '2' : 'old',
          cachedStyle: (await text('./kevora.css')).includes('--build: 2') ? '2' : 'old',
        };
      });
      found[caching] = { ...build, errors: page.errors };
      wanted[caching] = { page: '2', style: '2', cachedPage: '2', cachedStyle: '2', errors: [] };
    } finally {
      await own.close();
      await rm(folder, { recursive: true, force: true });
    }
  }
  assert.deepEqual(found, wanted);
});
