// The page plays like the desktop game: its layout, its tiles, its keys and menus,
// and the About window.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { assertLabels, clientFromMain, formOf, formsTable, labelRows, mainForm, openGame, rectInClient, screenPixels, sleep, startBrowser } from './harness.mjs';
import { cellsShown } from './tiles.mjs';

let env;
before(async () => { env = await startBrowser(); });
after(async () => { await env?.close(); });

// A clock that never ticks during a test, so only the keys move the piece.
const stillClock = { ticksFaster: 1e-6 };

async function playfield(page) {
  const box = await page.evaluate(() => {
    const r = document.getElementById('screen').getBoundingClientRect();
    return { x: r.left, y: r.top, width: r.width, height: r.height };
  });
  return screenPixels(page, box);
}

async function shown(page) {
  return cellsShown(await playfield(page));
}

// The cells (row, column from 1) that do not show the empty tile, with their tiles.
function blocks(grid) {
  const found = [];
  grid.forEach((cells, r) => cells.forEach((tile, c) => { if (tile !== 0) found.push([r + 1, c + 1, tile]); }));
  return found;
}

const text = (page, id) => page.$eval(`#${id}`, (element) => element.textContent);

test('the client area, the playfield and the labels lie and look as on the desktop', async () => {
  const page = await openGame(env, stillClock);
  const form1 = mainForm();
  assert.deepEqual(await rectInClient(page, '#Form1-client'), clientFromMain(form1));
  assert.deepEqual(await rectInClient(page, '#screen'), form1.screen);
  const menuBar = await rectInClient(page, '#Form1 .menubar');
  assert.ok(menuBar.top + menuBar.height <= 0, 'the menu bar stands over the client area');
  assert.equal(await text(page, 'Form1-title'), form1.title);
  // The score shows from the start.
  await assertLabels(page, '#Form1-client', labelRows(form1, { Scr: ' 0' }));
  // Where the player has not the table's face, the page's own substitute is the one drawn.
  assert.ok(await page.evaluate(async (substitute) => {
    await document.fonts.ready;
    return document.fonts.check(`21px "${substitute}"`) && [...document.fonts].some((f) => f.status === 'loaded');
  }, formsTable().typeface.substitute));
  await page.screenshot({ path: `${process.env.KEVORA_SHOTS ?? '/tmp'}/kevora-web-start.png` });
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('the first piece shows exact tiles, and the arrow keys move, step and rotate it', async () => {
  const page = await openGame(env, stillClock);
  const start = await playfield(page);
  // The surface's last column and row are never drawn.
  for (let y = 0; y < 353; ++y) assert.deepEqual(start.data.slice((y * 225 + 224) * 4, (y * 225 + 224) * 4 + 3), [0, 0, 0]);
  for (let x = 0; x < 225; ++x) assert.deepEqual(start.data.slice((352 * 225 + x) * 4, (352 * 225 + x) * 4 + 3), [0, 0, 0]);
  const first = blocks(cellsShown(start));
  assert.deepEqual(first.map(([r, c]) => [r, c]), [[1, 3], [1, 4], [1, 5]]);
  assert.ok(first.every(([, , tile]) => tile >= 1 && tile <= 3), 'every block is an exact tile');
  const [a, b, c] = first.map(([, , tile]) => tile);

  await page.keyboard.press('ArrowLeft');
  await page.keyboard.press('ArrowDown');
  assert.deepEqual(blocks(await shown(page)), [[2, 2, a], [2, 3, b], [2, 4, c]]);
  await page.keyboard.press('ArrowRight');
  await page.keyboard.press('ArrowRight');
  await page.keyboard.press('ArrowUp');
  await page.waitForFunction(() => !document.getElementById('Form1').dataset.busy);
  await sleep(300);
  assert.deepEqual(blocks(await shown(page)), [[2, 4, c], [2, 5, a], [2, 6, b]]);
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('P pauses and resumes; a paused piece does not move sideways', async () => {
  const page = await openGame(env, stillClock);
  await page.keyboard.press('p');
  assert.equal(await text(page, 'psLabel'), 'PAUSED');
  await page.keyboard.press('ArrowLeft');
  assert.deepEqual(blocks(await shown(page)).map(([r, c]) => [r, c]), [[1, 3], [1, 4], [1, 5]]);
  await page.keyboard.press('P');
  assert.equal(await text(page, 'psLabel'), '');
  await page.keyboard.press('ArrowLeft');
  assert.deepEqual(blocks(await shown(page)).map(([r, c]) => [r, c]), [[1, 2], [1, 3], [1, 4]]);
  await page.close();
});

test('F2 starts a new game, also while paused', async () => {
  const page = await openGame(env, stillClock);
  await page.keyboard.press('ArrowLeft');
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('p');
  await page.keyboard.press('F2');
  await page.waitForFunction(() => document.getElementById('psLabel').textContent === '');
  assert.deepEqual(blocks(await shown(page)).map(([r, c]) => [r, c]), [[1, 3], [1, 4], [1, 5]]);
  assert.equal(await text(page, 'Scr'), ' 0');
  await page.close();
});

test('the menus work by mouse and by Alt with the access keys', async () => {
  const page = await openGame(env, stillClock);
  const moved = async () => {
    await page.keyboard.press('ArrowLeft');
    assert.deepEqual(blocks(await shown(page)).map(([, c]) => c), [2, 3, 4]);
  };
  const atSpawn = async () => {
    await sleep(100);
    assert.deepEqual(blocks(await shown(page)).map(([, c]) => c), [3, 4, 5]);
  };

  await moved();
  await page.click('#gme .menu-title');
  assert.equal(await page.$eval('#gme .menu-items', (list) => list.hidden), false);
  await page.click('#new');
  assert.equal(await page.$eval('#gme .menu-items', (list) => list.hidden), true);
  await atSpawn();

  await moved();
  await page.keyboard.down('Alt');
  await page.keyboard.press('g');
  await page.keyboard.up('Alt');
  assert.equal(await page.$eval('#gme .menu-items', (list) => list.hidden), false);
  // With the menu open the arrow keys are the menu's, not the game's.
  await page.keyboard.press('ArrowRight');
  assert.equal(await page.$eval('#hgh .menu-items', (list) => list.hidden), false);
  await page.keyboard.press('ArrowLeft');
  await page.keyboard.press('n');
  assert.equal(await page.$eval('#gme .menu-items', (list) => list.hidden), true);
  await atSpawn();

  await page.keyboard.down('Alt');
  await page.keyboard.press('h');
  await page.keyboard.up('Alt');
  assert.equal(await page.$eval('#hgh .menu-items', (list) => list.hidden), false);
  await page.keyboard.press('Escape');
  assert.equal(await page.$eval('#hgh .menu-items', (list) => list.hidden), true);
  await moved();

  await page.keyboard.down('Alt');
  await page.keyboard.press('g');
  await page.keyboard.up('Alt');
  await page.keyboard.press('x');
  await page.waitForSelector('#Form1', { hidden: true });
  assert.equal(await page.$eval('#closed-note', (note) => note.hidden), false);
  assert.deepEqual(page.errors, []);
  await page.close();
});

// Each item reads as its words do: the underlined access letter sits against the
// letters beside it, and F2 stands apart at the right.
test('the menu items show their captions whole, with the access letter in its word', async () => {
  const page = await openGame(env, stillClock);
  for (const menu of ['#gme', '#hgh']) {
    await page.click(`${menu} .menu-title`);
    const items = await page.$$eval(`${menu} [role=menuitem]`, (buttons) => buttons.map((button) => {
      const letter = button.querySelector('u');
      const edge = (node, side) => { const range = document.createRange(); range.selectNodeContents(node); return range.getBoundingClientRect()[side]; };
      const before = letter.previousSibling && edge(letter.previousSibling, 'right');
      const after = letter.nextSibling && edge(letter.nextSibling, 'left');
      const box = letter.getBoundingClientRect();
      return { caption: button.textContent, gaps: [before === null ? 0 : box.left - before, after === null ? 0 : after - box.right] };
    }));
    for (const { caption, gaps } of items)
      for (const gap of gaps) assert.ok(Math.abs(gap) < 0.5, `"${caption}": ${gap.toFixed(1)} px between the access letter and its word`);
    if (menu === '#gme') {
      const captionRight = await page.$eval('#new .caption', (c) => c.getBoundingClientRect().right);
      const shortcutLeft = await page.$eval('#new .shortcut', (c) => c.getBoundingClientRect().left);
      assert.ok(shortcutLeft - captionRight >= 16, 'F2 stands apart from "New Game"');
    }
    await page.keyboard.press('Escape');
  }
  await page.close();
});

test('the main window\'s close box stops play as Exit does, and leaves About open', async () => {
  const page = await openGame(env, stillClock);
  await page.click('#gme .menu-title');
  await page.click('#about');
  await page.click('#Form1 > .titlebar .close-box');
  await page.waitForSelector('#Form1', { hidden: true });
  assert.ok(await page.$('#Form2'), 'About stays open');
  assert.equal(await page.$eval('#closed-note', (note) => note.hidden), false);
  await page.close();
});

test('About opens active with OK focused; Esc leaves it open and the game keys do nothing until OK closes it', async () => {
  const page = await openGame(env, stillClock);
  await page.click('#gme .menu-title');
  await page.click('#about');
  await page.waitForSelector('#Form2');
  const form2 = formOf('Form2');
  assert.deepEqual(await rectInClient(page, '#Form2-client'), clientFromMain(form2));
  assert.equal(await page.evaluate(() => document.activeElement.id), 'Command1');
  assert.equal(await page.$eval('#Form2', (w) => w.classList.contains('active')), true);
  assert.equal(await page.$eval('#Form2-title', (t) => t.textContent), form2.title);
  await assertLabels(page, '#Form2-client', labelRows(form2));
  assert.deepEqual(await rectInClient(page, '#Command1', '#Form2-client'), form2.button.rect);
  assert.equal(await text(page, 'Command1'), form2.button.text);

  await page.keyboard.press('Escape');
  await page.keyboard.press('ArrowLeft');
  await page.keyboard.press('F2');
  assert.ok(await page.$('#Form2'), 'Esc does not close About');

  // A second About brings the same window back to the front.
  await page.click('#Form1-client', { offset: { x: 300, y: 330 } });
  assert.equal(await page.evaluate(() => document.activeElement.id), 'screen');
  await page.keyboard.down('Alt');
  await page.keyboard.press('g');
  await page.keyboard.up('Alt');
  await page.keyboard.press('a');
  assert.equal(await page.$$eval('#Form2', (all) => all.length), 1);
  assert.equal(await page.evaluate(() => document.activeElement.id), 'Command1');
  await page.screenshot({ path: `${process.env.KEVORA_SHOTS ?? '/tmp'}/kevora-web-about.png` });

  await page.click('#Command1');
  assert.equal(await page.$('#Form2'), null);
  // The keys pressed while About was active moved nothing.
  assert.deepEqual(blocks(await shown(page)).map(([, c]) => c), [3, 4, 5]);
  await page.keyboard.press('ArrowLeft');
  assert.deepEqual(blocks(await shown(page)).map(([, c]) => c), [2, 3, 4]);
  await page.close();
});

test('the arrow keys never scroll the page', async () => {
  const page = await openGame(env, stillClock);
  await page.setViewport({ width: 200, height: 150 });
  for (const key of ['ArrowDown', 'ArrowDown', 'ArrowRight', 'ArrowDown']) await page.keyboard.press(key);
  await page.click('#gme .menu-title');
  await page.click('#about');
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('ArrowRight');
  assert.deepEqual(await page.evaluate(() => [window.scrollX, window.scrollY]), [0, 0]);
  await page.close();
});

test('a key the game does not bind reaches it as nothing and keeps its default', async () => {
  const page = await openGame(env, stillClock);
  const before = blocks(await shown(page));
  for (const key of ['q', 'Space', 'a', 'Enter', 'F1']) await page.keyboard.press(key);
  assert.deepEqual(blocks(await shown(page)), before);
  // Only the game's keys are kept from the browser: Space may still scroll the page.
  const kept = await page.evaluate(() => ['q', ' ', 'a', 'ArrowDown', 'p'].map((key) => {
    const event = new KeyboardEvent('keydown', { key, bubbles: true, cancelable: true });
    document.body.dispatchEvent(event);
    return event.defaultPrevented;
  }));
  assert.deepEqual(kept, [false, false, false, true, true]);
  await page.close();
});

test('kello ticks at the interval the rules set: the piece steps once a second', async () => {
  const page = await openGame(env, {
    before: () => {
      window.stepTimes = [];
      let empty = null;
      const plain = CanvasRenderingContext2D.prototype.drawImage;
      // The empty board's first cell shows the empty tile.
      CanvasRenderingContext2D.prototype.drawImage = function (image, x, y) {
        if (x === 0 && y === 0) empty ??= image;
        if (empty && image !== empty && x === 64) window.stepTimes.push([y, performance.now()]);
        return plain.apply(this, arguments);
      };
    },
  });
  await page.waitForFunction(() => window.stepTimes.some(([y]) => y === 96), { timeout: 6000 });
  const times = await page.evaluate(() => [32, 64, 96].map((row) => window.stepTimes.find(([y]) => y === row)[1]));
  for (const gap of [times[1] - times[0], times[2] - times[1]]) assert.ok(Math.abs(gap - 1000) < 60, `a step came ${gap} ms after the last`);
  await page.close();
});
