// The page on a phone or a tablet: the on-screen buttons play the game by touch, a
// held button repeats, the window and the buttons fit the screen with the game at a
// whole number of device pixels per game pixel, the menus, the windows and the name
// prompt work by touch, and the browser can install the page. On a screen without
// touch none of it is there.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { openGame, screenPixels, sleep, startBrowser } from './harness.mjs';
import { cleared, stored, storing } from './high_score_page.mjs';
import { tileAt } from './tiles.mjs';

let env;
before(async () => { env = await startBrowser(); });
after(async () => { await env?.close(); });

const stillClock = 1e-6;
const phone = (width, height, deviceScaleFactor) => ({ width, height, deviceScaleFactor, isMobile: true, hasTouch: true });
const ratios = [2, 2.625, 3];
const screens = [[360, 640], [640, 360], [412, 915], [768, 1024]];

// The playfield as the canvas holds it: 11 rows of 7 tile codes (-1: no exact tile),
// each tile pixel a block of as many canvas pixels as the canvas is wider than 225.
async function canvasCells(page) {
  const { width, height, bytes } = await page.evaluate(() => {
    const canvas = document.getElementById('screen');
    const { data } = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
    let text = '';
    for (let i = 0; i < data.length; i += 0x8000) text += String.fromCharCode(...data.subarray(i, i + 0x8000));
    return { width: canvas.width, height: canvas.height, bytes: btoa(text) };
  });
  return cellsAt({ width, height, data: Buffer.from(bytes, 'base64') }, 0, 0, width / 225);
}

function cellsAt(pixels, left, top, scale) {
  return Array.from({ length: 11 }, (_, row) => Array.from({ length: 7 },
    (_, col) => tileAt(pixels, left + col * 32 * scale, top + row * 32 * scale, scale)));
}

// The piece's cells, [row, column] from 1.
const pieceCells = (grid) => grid.flatMap((cells, r) => cells.flatMap((tile, c) => (tile > 0 ? [[r + 1, c + 1]] : [])));

// Reads the canvas until `wanted` holds for its cells; fails with the last reading.
async function untilCells(page, wanted, what) {
  const deadline = Date.now() + 5000;
  for (;;) {
    const grid = await canvasCells(page);
    if (wanted(grid)) return grid;
    if (Date.now() > deadline) assert.fail(`${what}: the canvas shows ${JSON.stringify(grid)}`);
    await sleep(20);
  }
}

const tapButton = (page, name) => page.tap(`#touch-controls [aria-label="${name}"]`);

async function centreOf(page, selector) {
  return page.$eval(selector, (element) => {
    const box = element.getBoundingClientRect();
    return { x: box.left + box.width / 2, y: box.top + box.height / 2 };
  });
}

test('on a touch screen the five buttons are there with their names; on a desktop none is', async () => {
  const touch = await openGame(env, { ticksFaster: stillClock, viewport: phone(360, 640, 3) });
  assert.deepEqual(await touch.$$eval('#touch-controls button', (buttons) => buttons.map((b) => b.getAttribute('aria-label'))),
    ['Left', 'Right', 'Pause', 'Down', 'Rotate']);
  const snapshot = await touch.accessibility.snapshot({ interestingOnly: true });
  const names = [];
  const walk = (node) => { if (node.role === 'button') names.push(node.name); node.children?.forEach(walk); };
  walk(snapshot);
  for (const name of ['Left', 'Right', 'Rotate', 'Down', 'Pause']) assert.ok(names.includes(name), `a button named "${name}"`);
  // Touches on the game or the buttons neither scroll nor zoom nor select, and the
  // page leaves the player free to zoom it elsewhere.
  assert.deepEqual(await touch.evaluate(() => [document.body, document.getElementById('screen'), ...document.querySelectorAll('#touch-controls button')]
    .map((element) => { const style = getComputedStyle(element); return [style.touchAction, style.userSelect]; })),
  Array.from({ length: 7 }, () => ['none', 'none']));
  assert.doesNotMatch(await touch.$eval('meta[name=viewport]', (meta) => meta.content), /user-scalable|maximum-scale/);
  await touch.close();

  const desktop = await openGame(env, { ticksFaster: stillClock });
  assert.deepEqual(await desktop.evaluate(() => ({
    controls: document.getElementById('touch-controls'),
    touchClass: document.documentElement.classList.contains('touch'),
    touchSheet: [...document.styleSheets].some((sheet) => sheet.href?.endsWith('/touch.css')),
    transform: getComputedStyle(document.getElementById('desktop')).transform,
  })), { controls: null, touchClass: false, touchSheet: false, transform: 'none' });
  await desktop.close();
});

for (const ratio of ratios) {
  test(`at ${ratio} device pixels per CSS pixel, taps move, rotate, drop and pause the piece`, async () => {
    const page = await openGame(env, { ticksFaster: stillClock, viewport: phone(360, 640, ratio) });
    const start = await canvasCells(page);
    assert.deepEqual(pieceCells(start), [[1, 3], [1, 4], [1, 5]]);
    const [a, b, c] = start[0].slice(2, 5);

    await tapButton(page, 'Left');
    await tapButton(page, 'Down');
    await untilCells(page, (grid) => grid[1][1] === a && grid[1][2] === b && grid[1][3] === c && pieceCells(grid).length === 3,
      'Left and Down');
    await tapButton(page, 'Right');
    await tapButton(page, 'Rotate');
    await untilCells(page, (grid) => grid[1][2] === c && grid[1][3] === a && grid[1][4] === b && pieceCells(grid).length === 3,
      'Right and Rotate');

    await tapButton(page, 'Pause');
    await page.waitForFunction(() => document.getElementById('psLabel').textContent === 'PAUSED');
    await tapButton(page, 'Left');
    await sleep(100);
    assert.deepEqual(pieceCells(await canvasCells(page)), [[2, 3], [2, 4], [2, 5]], 'a paused piece does not move');
    await tapButton(page, 'Pause');
    await page.waitForFunction(() => document.getElementById('psLabel').textContent === '');
    await tapButton(page, 'Left');
    await untilCells(page, (grid) => JSON.stringify(pieceCells(grid)) === '[[2,2],[2,3],[2,4]]', 'Left after the pause');
    assert.deepEqual(page.errors, []);
    await page.close();
  });
}

test('the first tap is the player\'s first gesture: the rotation it makes is heard', async () => {
  const page = await openGame(env, {
    ticksFaster: stillClock,
    viewport: phone(360, 640, 2),
    before: () => {
      window.sounds = 0;
      const plainStart = AudioBufferSourceNode.prototype.start;
      AudioBufferSourceNode.prototype.start = function (...args) { window.sounds += 1; return plainStart.apply(this, args); };
    },
  });
  await tapButton(page, 'Rotate');
  await page.waitForFunction(() => window.sounds === 1, { timeout: 5000 });
  await page.close();
});

test('a held button presses once, then repeats after the keyboard\'s delay at its rate, flagged as repeats, until it lifts', async () => {
  const page = await env.browser.newPage();
  await page.setViewport(phone(360, 640, 2));
  await page.goto(`${env.url}fonts/ComicNeue-LICENSE.txt`);
  await page.evaluate(async () => {
    const { holdToRepeat } = await import('/touch_controls.js');
    const button = document.createElement('button');
    Object.assign(button.style, { position: 'fixed', left: '100px', top: '100px', width: '60px', height: '60px' });
    document.body.append(button);
    window.presses = [];
    holdToRepeat(button, (repeat) => window.presses.push({ repeat, at: performance.now() }));
  });
  const presses = () => page.evaluate(() => window.presses);

  await page.touchscreen.tap(130, 130);
  await sleep(700);
  assert.deepEqual((await presses()).map((p) => p.repeat), [false], 'a tap is one press, its click none more');
  // A screen reader or the keyboard clicks the button without a pointer.
  await page.evaluate(() => document.querySelector('button').click());
  assert.deepEqual((await presses()).map((p) => p.repeat), [false, false], 'a click of its own is one press');

  await page.evaluate(() => { window.presses = []; });
  await page.touchscreen.touchStart(130, 130);
  await page.waitForFunction(() => window.presses.length >= 10, { timeout: 5000 });
  await page.touchscreen.touchEnd();
  const held = await presses();
  await sleep(200);
  assert.equal((await presses()).length, held.length, 'no press after the finger lifts');
  assert.deepEqual(held.map((p) => p.repeat), [false, ...held.slice(1).map(() => true)]);
  const firstRepeat = held[1].at - held[0].at;
  assert.ok(firstRepeat >= 495 && firstRepeat < 700, `the first repeat came ${firstRepeat} ms after the press`);
  const rate = (held.at(-1).at - held[1].at) / (held.length - 2);
  assert.ok(rate >= 30 && rate < 60, `a repeat every ${rate} ms`);
  await page.close();
});

test('holding Left walks the piece to the wall through the game', async () => {
  const page = await openGame(env, { ticksFaster: stillClock, viewport: phone(412, 915, 2.625) });
  const left = await centreOf(page, '#touch-controls [aria-label="Left"]');
  await page.touchscreen.touchStart(left.x, left.y);
  await untilCells(page, (grid) => JSON.stringify(pieceCells(grid)) === '[[1,1],[1,2],[1,3]]', 'held Left');
  await page.touchscreen.touchEnd();
  assert.deepEqual(page.errors, []);
  await page.close();
});

// Whether two boxes share any area.
const overlap = (p, q) => p.left < q.right && q.left < p.right && p.top < q.bottom && q.top < p.bottom;

for (const ratio of ratios) {
  test(`at ${ratio} device pixels per CSS pixel, the window and the buttons fit each screen, the game at the most whole device pixels per game pixel`, async () => {
    const page = await openGame(env, { ticksFaster: stillClock, viewport: phone(...screens[0], ratio) });
    for (const [width, height] of screens) {
      // A turn or a new screen size fits the page again.
      await page.setViewport(phone(width, height, ratio));
      await page.waitForFunction((w, h) => document.documentElement.clientWidth === w && document.documentElement.clientHeight === h,
        {}, width, height);
      // The browser tells the page of its new size at its next frame.
      await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
      const where = `${width} x ${height} at ${ratio}`;
      const layout = await page.evaluate(() => {
        const box = (element) => { const r = element.getBoundingClientRect(); return { left: r.left, top: r.top, right: r.right, bottom: r.bottom }; };
        const canvas = document.getElementById('screen');
        return {
          backing: [canvas.width, canvas.height],
          canvas: box(canvas),
          window: box(document.getElementById('Form1')),
          parts: ['.titlebar', '.menubar', '.client'].map((part) => box(document.querySelector(`#Form1 ${part}`))),
          buttons: [...document.querySelectorAll('#touch-controls button')].map(box),
          scroll: [document.documentElement.scrollWidth, document.documentElement.scrollHeight, window.scrollX, window.scrollY],
        };
      });
      const factor = layout.backing[0] / 225;
      assert.ok(Number.isInteger(factor) && factor >= 1, `${where}: ${factor} canvas pixels per game pixel`);
      assert.deepEqual(layout.backing, [225 * factor, 353 * factor], where);
      // On screen the canvas is as many device pixels as it holds, and starts on one.
      const device = (css) => css * ratio;
      const near = (value, wanted) => Math.abs(value - wanted) < 0.01;
      const { canvas } = layout;
      assert.ok(near(device(canvas.right - canvas.left), 225 * factor) && near(device(canvas.bottom - canvas.top), 353 * factor),
        `${where}: the canvas is ${device(canvas.right - canvas.left)} x ${device(canvas.bottom - canvas.top)} device pixels`);
      assert.ok(near(device(canvas.left), Math.round(device(canvas.left))) && near(device(canvas.top), Math.round(device(canvas.top))),
        `${where}: the canvas starts at device pixel ${device(canvas.left)}, ${device(canvas.top)}`);
      // All of the window and every button on screen at once, none over the window,
      // and nothing to scroll.
      const inside = (box) => box.left >= 0 && box.top >= 0 && box.right <= width && box.bottom <= height;
      for (const box of [layout.window, ...layout.parts, ...layout.buttons]) assert.ok(inside(box), `${where}: ${JSON.stringify(box)} on screen`);
      for (const button of layout.buttons) assert.ok(!overlap(button, layout.window), `${where}: a button over the window`);
      assert.deepEqual(layout.scroll, [width, height, 0, 0], `${where}: nothing to scroll`);
      // One more device pixel per game pixel and the window would not fit in the room
      // the buttons leave, in either arrangement.
      const grown = { width: (371 * (factor + 1)) / ratio, height: (413 * (factor + 1)) / ratio };
      const buttonTop = Math.min(...layout.buttons.map((box) => box.top));
      const leftColumn = Math.max(...layout.buttons.filter((box) => box.right <= width / 2).map((box) => box.right), 0);
      const rightColumn = Math.min(...layout.buttons.filter((box) => box.left >= width / 2).map((box) => box.left), width);
      assert.ok(grown.width > width || grown.height > buttonTop, `${where}: ${factor + 1} would fit above the buttons`);
      assert.ok(grown.width > rightColumn - leftColumn || grown.height > height, `${where}: ${factor + 1} would fit between the buttons`);

      // The screen shows every tile pixel as an exact block of factor x factor device pixels.
      // The part of the screen read starts and ends on whole device pixels too (8 CSS
      // pixels are whole device pixels at each of the ratios).
      const [left, top] = [Math.floor(canvas.left / 8) * 8, Math.floor(canvas.top / 8) * 8];
      const shot = await screenPixels(page, { x: left, y: top,
        width: Math.ceil((canvas.right - left) / 8) * 8, height: Math.ceil((canvas.bottom - top) / 8) * 8 });
      const grid = cellsAt(shot, Math.round(device(canvas.left - left)), Math.round(device(canvas.top - top)), factor);
      assert.ok(grid.flat().every((tile) => tile >= 0), `${where}: every cell an exact tile on screen`);
      assert.equal(pieceCells(grid).length, 3, where);
      if (ratio === 3) await page.screenshot({ path: `${process.env.KEVORA_SHOTS ?? '/tmp'}/kevora-web-touch-${width}x${height}.png` });
    }
    assert.deepEqual(page.errors, []);
    await page.close();
  });
}

test('the menus, About and the high-score window work by touch', async () => {
  const page = await openGame(env, { ticksFaster: stillClock, viewport: phone(360, 640, 2.625) });
  await page.tap('#gme .menu-title');
  await page.tap('#about');
  await page.waitForSelector('#Form2');
  await page.tap('#Command1');
  await page.waitForSelector('#Form2', { hidden: true });
  await page.tap('#hgh .menu-title');
  await page.tap('#shw');
  await page.waitForSelector('#Form3');
  await page.tap('#Form3 .close-box');
  await page.waitForSelector('#Form3', { hidden: true });
  // With the high-score window active, a button makes the main window active again
  // and moves the piece, as a click on the window and then a key would.
  await page.tap('#hgh .menu-title');
  await page.tap('#shw');
  await page.waitForFunction(() => document.getElementById('Form3')?.classList.contains('active'));
  await tapButton(page, 'Left');
  await untilCells(page, (grid) => JSON.stringify(pieceCells(grid)) === '[[1,2],[1,3],[1,4]]', 'Left with the high-score window open');
  assert.equal(await page.evaluate(() => document.querySelector('.window.active')?.id), 'Form1');
  await page.tap('#gme .menu-title');
  await page.tap('#new');
  await untilCells(page, (grid) => JSON.stringify(pieceCells(grid)) === '[[1,3],[1,4],[1,5]]', 'New Game');
  assert.deepEqual(page.errors, []);
  await page.close();
});

// At 2.625 device pixels per CSS pixel the game is drawn at 2, so the windows are
// shown at 2 / 2.625 of their size.
test('a window dragged by its title bar follows the finger on the scaled page', async () => {
  const page = await openGame(env, { ticksFaster: stillClock, viewport: phone(360, 640, 2.625) });
  await page.tap('#gme .menu-title');
  await page.tap('#about');
  await page.waitForSelector('#Form2');
  const place = () => page.$eval('#Form2', (frame) => {
    const box = frame.getBoundingClientRect();
    return { x: box.left, y: box.top };
  });
  const before = await place();
  const bar = await centreOf(page, '#Form2 > .titlebar span');
  await page.touchscreen.touchStart(bar.x, bar.y);
  await page.touchscreen.touchMove(bar.x + 20, bar.y + 15);
  await page.touchscreen.touchMove(bar.x + 40, bar.y + 30);
  await page.touchscreen.touchEnd();
  const moved = await place();
  assert.ok(Math.abs(moved.x - before.x - 40) < 1 && Math.abs(moved.y - before.y - 30) < 1,
    `the window moved by ${moved.x - before.x}, ${moved.y - before.y} for a finger's 40, 30`);
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('a game played to its end by touch asks the name in sight, and keeps it', async () => {
  const page = await openGame(env, { ...storing(null), viewport: phone(360, 640, 3) });
  for (const name of ['Left', 'Rotate', 'Down', 'Right']) await tapButton(page, name);
  await page.waitForSelector('#prompt', { timeout: 60000 });
  const inSight = await page.evaluate(() => {
    const box = document.getElementById('prompt').getBoundingClientRect();
    const view = window.visualViewport;
    return box.left >= view.offsetLeft && box.top >= view.offsetTop
      && box.right <= view.offsetLeft + view.width && box.bottom <= view.offsetTop + view.height;
  });
  assert.ok(inSight, 'the prompt lies inside the visual viewport');
  const score = (await page.$eval('#Scr', (label) => label.textContent)).trim();
  await page.tap('#prompt-input');
  await page.keyboard.type('Thumb');
  await page.tap('#prompt-ok');
  await page.waitForSelector('#Form3');
  assert.equal(await stored(page), `Thumb\r\n${score}\r\n${cleared.slice('Brunkel\r\n0\r\n'.length)}`);
  assert.deepEqual(await page.$$eval(['#viesti', '#viesti2'].join(','), (labels) => labels.map((l) => l.textContent)), ['GAME', 'OVER!']);
  await page.tap('#Form3 .close-box');
  await page.waitForSelector('#Form3', { hidden: true });
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('once its service worker runs, the browser finds nothing that keeps the page from being installed', async () => {
  // Not in a context of its own: the browser installs nothing from such a one.
  const page = await openGame(env, { ticksFaster: stillClock, viewport: phone(412, 915, 2.625) });
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    while (!navigator.serviceWorker.controller) await new Promise((resolve) => setTimeout(resolve, 50));
  });
  const session = await page.createCDPSession();
  assert.deepEqual((await session.send('Page.getInstallabilityErrors')).installabilityErrors, []);
  const manifest = await page.evaluate(async () => {
    const found = await (await fetch(document.querySelector('link[rel=manifest]').href)).json();
    const sizes = await Promise.all(found.icons.filter((icon) => icon.type === 'image/png').map(async (icon) => {
      const picture = await createImageBitmap(await (await fetch(icon.src)).blob());
      return [icon.sizes, `${picture.width}x${picture.height}`];
    }));
    return { display: found.display, orientation: found.orientation, sizes };
  });
  assert.equal(manifest.display, 'standalone');
  assert.equal(manifest.orientation, 'any');
  for (const [declared, real] of manifest.sizes) assert.equal(real, declared, 'each icon is the size it says');
  for (const size of ['192x192', '512x512']) assert.ok(manifest.sizes.some(([declared]) => declared === size), size);
  // The buttons' own files are cached for play offline.
  const missing = await page.evaluate(async () => {
    const cache = await caches.open((await caches.keys())[0]);
    const files = ['./touch_controls.js', './screen_fit.js', './touch.css', './icons/kevora_512.png'];
    const found = await Promise.all(files.map((file) => cache.match(file)));
    return files.filter((file, i) => !found[i]);
  });
  assert.deepEqual(missing, []);
  await page.close();
});
