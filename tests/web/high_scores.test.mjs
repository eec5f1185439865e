// The high scores in the page: the same eight lines as the desktop's file, kept in
// local storage under one key, through the same end of game, Clear and Show.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { assertLabels, clientFromMain, formOf, formsTable, labelRows, openGame, rectInClient, sleep, startBrowser } from './harness.mjs';
import { answerPrompt, cleared, key, lockHolder, menu, stored, storing, tableAfter, tableRecord, tableShown, texts } from './high_score_page.mjs';

let env;
before(async () => { env = await startBrowser(); });
after(async () => { await env?.close(); });

// Counts the tile copies onto the canvas in window.draws.
function countDraws() {
  window.draws = 0;
  const plain = CanvasRenderingContext2D.prototype.drawImage;
  CanvasRenderingContext2D.prototype.drawImage = function (...args) { window.draws += 1; return plain.apply(this, args); };
}

test('a game played to its end asks the name, stores the eight lines and shows the table', async () => {
  const page = await openGame(env, storing(null, countDraws));
  await page.waitForSelector('#prompt', { timeout: 60000 });
  assert.deepEqual(await texts(page, ['prompt-title', 'prompt-text']), ['Highscore', 'Give your name for the highscore:']);
  assert.equal(await page.$eval('#prompt-input', (input) => input.value), '');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'prompt-input');
  // While the prompt is open no tick, key or menu command reaches the game, and
  // "GAME" "OVER!" wait for the answer.
  const score = (await texts(page, ['Scr']))[0].trim();
  const drawsBefore = await page.evaluate(() => window.draws);
  await page.mouse.click(30, 30);
  await page.keyboard.press('F2');
  await sleep(300);
  assert.equal(await page.evaluate(() => window.draws), drawsBefore);
  assert.deepEqual(await texts(page, ['Scr', 'viesti', 'viesti2']), [` ${score}`, '', '']);
  assert.equal(await page.$eval('#gme .menu-items', (list) => list.hidden), true);

  await page.type('#prompt-input', 'Ada Lovelace');
  await page.keyboard.press('Enter');
  await page.waitForSelector('#Form3');
  assert.deepEqual(await texts(page, ['viesti', 'viesti2']), ['GAME', 'OVER!']);
  assert.equal(await stored(page), `Ada Lovelace\r\n${score}\r\n${cleared.slice('Brunkel\r\n0\r\n'.length)}`);
  assert.deepEqual(await tableShown(page), ['Ada Lovelace', score, 'Brunkel', '0', 'Brunkel', '0', 'Brunkel', '0']);
  // Opened where the desktop opens it, from the main window's client area.
  const form3 = formOf('Form3');
  assert.deepEqual(await rectInClient(page, '#Form3-client'), clientFromMain(form3));
  const shown = {};
  formsTable().highScoreRows.forEach((row, i) => {
    shown[row.name] = i === 0 ? 'Ada Lovelace' : 'Brunkel';
    shown[row.score] = i === 0 ? score : '0';
  });
  await assertLabels(page, '#Form3-client', labelRows(form3, shown));
  assert.equal(await page.$eval('#Form3', (w) => w.classList.contains('active')), true);
  await page.screenshot({ path: `${process.env.KEVORA_SHOTS ?? '/tmp'}/kevora-web-high-scores.png` });
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('Clear writes the cleared table; an open window keeps its table until it is opened again, and while active takes the game keys from the game', async () => {
  const table = 'Zed\r\n500\r\nAmy\r\n400\r\nBo\r\n300\r\nCy\r\n200\r\n';
  const page = await openGame(env, { ...storing(table, countDraws), ticksFaster: 1e-6 });
  await menu(page, 'hgh', 'shw');
  await page.waitForSelector('#Form3');
  assert.deepEqual(await tableShown(page), ['Zed', '500', 'Amy', '400', 'Bo', '300', 'Cy', '200']);
  // While the window is active the game keys do nothing; once the main window is
  // active again they steer.
  const drawn = await page.evaluate(() => window.draws);
  for (const key of ['ArrowLeft', 'ArrowDown', 'ArrowUp', 'p']) await page.keyboard.press(key);
  await sleep(200);
  assert.equal(await page.evaluate(() => window.draws), drawn);
  assert.deepEqual(await texts(page, ['psLabel']), ['']);
  await page.click('#Form1-client', { offset: { x: 300, y: 330 } });
  await page.keyboard.press('ArrowLeft');
  await page.waitForFunction((drawn) => window.draws > drawn, { timeout: 5000 }, drawn);
  await menu(page, 'hgh', 'clrhgh');
  // The write waits its turn for the tabs' lock.
  await page.waitForFunction((key, cleared) => localStorage.getItem(key) === cleared, { timeout: 5000 }, key, cleared);
  assert.deepEqual(await tableShown(page), ['Zed', '500', 'Amy', '400', 'Bo', '300', 'Cy', '200']);
  // Show with the window open only brings it to the front.
  await page.click('#Form1-client', { offset: { x: 300, y: 330 } });
  await menu(page, 'hgh', 'shw');
  assert.equal(await page.$$eval('#Form3', (all) => all.length), 1);
  assert.equal(await page.$eval('#Form3', (w) => w.classList.contains('active')), true);
  assert.deepEqual(await tableShown(page), ['Zed', '500', 'Amy', '400', 'Bo', '300', 'Cy', '200']);
  await page.click('#Form3 .close-box');
  await menu(page, 'hgh', 'shw');
  await page.waitForSelector('#Form3');
  assert.deepEqual(await tableShown(page), ['Brunkel', '0', 'Brunkel', '0', 'Brunkel', '0', 'Brunkel', '0']);
  await page.close();
});

test('the high-score window is sizable by its corner, and its labels keep their places', async () => {
  const page = await openGame(env, { ...storing(null), ticksFaster: 1e-6 });
  await menu(page, 'hgh', 'shw');
  await page.waitForSelector('#Form3');
  // The title, the first row's name and the last row's score.
  const rows = formsTable().highScoreRows;
  const ids = [formOf('Form3').labels[0].id, rows[0].name, rows.at(-1).score].map((id) => `#${id}`);
  const places = () => Promise.all(ids.map((id) => rectInClient(page, id, '#Form3-client')));
  const before = await places();
  const size = () => rectInClient(page, '#Form3-client', '#Form3-client');
  const drag = async (dx, dy) => {
    const { width, height } = await size();
    const origin = await page.$eval('#Form3-client', (c) => { const r = c.getBoundingClientRect(); return { x: r.left, y: r.top }; });
    await page.mouse.move(origin.x + width - 3, origin.y + height - 3);
    await page.mouse.down();
    await page.mouse.move(origin.x + width - 3 + dx, origin.y + height - 3 + dy, { steps: 5 });
    await page.mouse.up();
  };
  await drag(60, 40);
  assert.deepEqual(await size(), { left: 0, top: 0, width: 330, height: 226 });
  const titleBar = await page.$eval('#Form3 .titlebar', (t) => t.getBoundingClientRect().width);
  assert.ok(titleBar >= 330, 'the title bar spans the wider window');
  await drag(-150, -120);
  assert.deepEqual(await size(), { left: 0, top: 0, width: 180, height: 106 });
  assert.deepEqual(await places(), before);
  await page.close();
});

test('a malformed stored table is read as the desktop reads its file, and the next entry goes in by those rules', async () => {
  // LF endings, blanks around digits, a score that is no number, an empty name, two lines missing.
  const page = await openGame(env, storing('Zed\n 500 \nAmy\nlots\n\n 7\n'));
  await menu(page, 'hgh', 'shw');
  await page.waitForSelector('#Form3');
  assert.deepEqual(await tableShown(page), ['Zed', '500', 'Brunkel', '0', '', '7', 'Brunkel', '0']);
  await page.click('#Form3 .close-box');
  await answerPrompt(page, 'Eve');
  // The window opens once the table is written.
  await page.waitForSelector('#Form3');
  const score = Number((await texts(page, ['Scr']))[0]);
  assert.ok(score < 500, 'the game ends well below the stored leader');
  const rank2 = score > 7 ? `Eve\r\n${score}\r\nBrunkel\r\n0\r\n\r\n7\r\n` : `Brunkel\r\n0\r\n\r\n7\r\nEve\r\n${score}\r\n`;
  assert.equal(await stored(page), `Zed\r\n500\r\n${rank2}`);
  await page.close();
});

test('a name made of markup is shown as text and runs nothing', async () => {
  const name = '<img src=x onerror="window.pwned=1"><b>Bold</b>&amp;';
  const page = await openGame(env, storing(null));
  await answerPrompt(page, name);
  await page.waitForSelector('#Form3');
  assert.equal((await tableShown(page))[0], name);
  assert.equal(await page.$$eval('#Form3 img:not(.titlebar img), #Form3 b', (found) => found.length), 0);
  assert.equal(await page.evaluate(() => window.pwned), undefined);
  assert.ok((await stored(page)).startsWith(`${name}\r\n`));
  await page.close();
});

test('storage the browser refuses is told once, and the game goes on', async () => {
  const page = await openGame(env, { ticksFaster: 100, before: () => {
    Object.defineProperty(window, 'localStorage', { get() { throw new DOMException('no storage', 'SecurityError'); } });
  } });
  await page.waitForFunction(() => document.getElementById('viesti').textContent === 'GAME', { timeout: 60000 });
  assert.equal(await page.$('#prompt'), null, 'nothing is asked when the table cannot be read');
  const note = await page.$eval('#storage-note', (n) => (n.hidden ? null : n.textContent));
  assert.match(note, /could not be saved/);
  assert.match(note, /keeps no storage/);
  // The next game ends the same way, and the player is not told again.
  await page.evaluate(() => { document.getElementById('storage-note').textContent = 'seen'; });
  await page.keyboard.press('F2');
  await page.waitForFunction(() => document.getElementById('viesti').textContent === '', { timeout: 5000 });
  await page.waitForFunction(() => document.getElementById('viesti').textContent === 'GAME', { timeout: 60000 });
  assert.equal(await page.$eval('#storage-note', (n) => n.textContent), 'seen');
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('full storage is told once; the table shown is the one kept, and the game goes on', async () => {
  const page = await openGame(env, storing(null, () => {
    Storage.prototype.setItem = () => { throw new DOMException('full', 'QuotaExceededError'); };
  }));
  await answerPrompt(page, 'Lost');
  await page.waitForSelector('#Form3');
  assert.match(await page.$eval('#storage-note', (n) => n.textContent), /storage for this page is full/);
  assert.deepEqual(await texts(page, ['viesti', 'viesti2']), ['GAME', 'OVER!']);
  assert.deepEqual(await tableShown(page), ['Brunkel', '0', 'Brunkel', '0', 'Brunkel', '0', 'Brunkel', '0']);
  assert.equal(await stored(page), null);
  await page.close();
});

test('two tabs that end their games at once both keep their scores', async () => {
  const first = await openGame(env, storing(cleared));
  const second = await openGame(env, storing(cleared));
  await Promise.all([first, second].map((page) => page.waitForSelector('#prompt', { timeout: 60000 })));
  const scoreOf = async (page) => Number((await texts(page, ['Scr']))[0]);
  const scores = [await scoreOf(first), await scoreOf(second)];

  // Both answer while a third holds the lock: neither writes until it is let go.
  const holder = await lockHolder(env);
  for (const [page, name] of [[first, 'Ann'], [second, 'Ben']]) {
    await page.type('#prompt-input', name);
    await page.keyboard.press('Enter');
  }
  await sleep(300);
  assert.equal(await stored(first), cleared);
  await holder.evaluate(() => window.letGo());
  await Promise.all([first, second].map((page) => page.waitForSelector('#Form3')));
  assert.equal(await stored(second), tableAfter([['Ann', scores[0]], ['Ben', scores[1]]]));
  for (const page of [first, second, holder]) await page.close();
});

// A page of the site that is not the game, with the page's own lock and table:
// `window.underLock(name, change)` takes the lock as the game's end does, reads the
// text, writes change(text) unless change is missing, lets go, and resolves with the
// text read.
async function tableTab(env) {
  const tab = await env.browser.newPage();
  await tab.goto(`${env.url}fonts/ComicNeue-LICENSE.txt`);
  await tab.evaluate(async () => {
    const { TableLock } = await import('/table_lock.js');
    const { StoredTable } = await import('/stored_table.js');
    const lock = new TableLock();
    const table = new StoredTable();
    window.underLock = async (name, change) => {
      const refused = await lock.take(name, 5000);
      if (refused !== null) throw new Error(refused);
      await table.catchUp(name);
      const text = table.read(name);
      if (change) table.write(name, change(text));
      lock.letGo(table.settle());
      return text;
    };
  });
  return tab;
}

// Rewrites the text under `name` `rewrites` times, a line more each time.
const rewrite = (tab, name, tag, rewrites) => tab.evaluate(async (name, tag, rewrites) => {
  for (let round = 0; round < rewrites; ++round) await window.underLock(name, (text) => `${text ?? ''}${tag}${round}\n`);
}, name, tag, rewrites);

// Each tab is a page of its own, in a process of its own, and each asks for the lock
// again at once: every rewrite but the first is granted to a tab that was already
// waiting while the other wrote, the case where the other's write may not yet have
// reached this tab's copy of local storage.
test('tabs in two processes handing the lock to each other hundreds of times lose no rewrite', async () => {
  const name = 'kevora/hand-overs';
  const rewrites = 400;
  const tabs = await Promise.all([tableTab(env), tableTab(env)]);
  await Promise.all([rewrite(tabs[0], name, 'A', rewrites), rewrite(tabs[1], name, 'B', rewrites)]);
  const lines = (await tabs[0].evaluate((name) => window.underLock(name), name)).split('\n').filter(Boolean);
  const lost = ['A', 'B'].flatMap((tag) => Array.from({ length: rewrites }, (_, round) => `${tag}${round}`))
    .filter((line) => !lines.includes(line));
  assert.deepEqual(lost, [], `${lost.length} of ${2 * rewrites} rewrites lost`);
  const handOvers = lines.filter((line, at) => at > 0 && line[0] !== lines[at - 1][0]).length;
  assert.ok(handOvers >= rewrites, `the tabs took turns ${handOvers} times`);
  for (const tab of tabs) await tab.close();
});

// [what this tab's local storage has as the generation, the record of the last
// rewrite, which text is read], the text in local storage being 'here'.
const staleCases = [
  ['7', { generation: 8, text: 'newer' }, 'newer'],
  [null, { generation: 1, text: 'newer' }, 'newer'],
  ['not a number', { generation: 1, text: 'newer' }, 'newer'],
  // The same generation: a table put here by hand since is read, as before.
  ['8', { generation: 8, text: 'newer' }, 'here'],
  ['9', { generation: 8, text: 'older' }, 'here'],
  [null, null, 'here'],
  ['1', { generation: 'nine', text: 'newer' }, 'here'],
  ['1', { generation: 2.5, text: 'newer' }, 'here'],
  ['1', { generation: 2, text: 5 }, 'here'],
];

test('under the lock the table is the last rewrite where this tab has not yet seen it, else the text here', async () => {
  const tab = await tableTab(env);
  for (const [at, [generation, record, expected]] of staleCases.entries()) {
    const name = `kevora/case${at}`;
    if (record) await tableRecord(tab, record, name);
    const read = await tab.evaluate(async (name, generation) => {
      localStorage.setItem(name, 'here');
      if (generation !== null) localStorage.setItem(`${name}.generation`, generation);
      return window.underLock(name);
    }, name, generation);
    assert.equal(read, expected, JSON.stringify([generation, record]));
  }
  await tab.close();
});

test('a game ending in a tab whose local storage is behind the last rewrite enters the score into that rewrite', async () => {
  const page = await openGame(env, storing(cleared));
  await page.waitForSelector('#prompt', { timeout: 60000 });
  const score = Number((await texts(page, ['Scr']))[0]);
  const newer = tableAfter([['Ann', score + 100]]);
  await page.evaluate((key) => localStorage.setItem(`${key}.generation`, '7'), key);
  await tableRecord(page, { generation: 8, text: newer });
  await answerPrompt(page, 'Ben');
  await page.waitForSelector('#Form3');
  const written = tableAfter([['Ann', score + 100], ['Ben', score]]);
  assert.equal(await stored(page), written);
  assert.equal(await page.evaluate((key) => localStorage.getItem(`${key}.generation`), key), '9');
  // The lock goes only once the rewrite's record is in IndexedDB: the next tab to
  // hold it reads that record.
  const holder = await lockHolder(env);
  assert.deepEqual(await tableRecord(holder), { generation: 9, text: written });
  await holder.evaluate(() => window.letGo());
  for (const each of [page, holder]) await each.close();
});

test('without IndexedDB a game\'s end stores its score in local storage as before', async () => {
  const page = await openGame(env, storing(cleared, () => {
    Object.defineProperty(window, 'indexedDB', { value: undefined });
  }));
  await page.waitForSelector('#prompt', { timeout: 60000 });
  const score = Number((await texts(page, ['Scr']))[0]);
  await answerPrompt(page, 'Cy');
  await page.waitForSelector('#Form3');
  assert.equal(await stored(page), tableAfter([['Cy', score]]));
  assert.equal(await page.$eval('#storage-note', (n) => n.hidden), true);
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('a lock another tab keeps for seconds is told, and the table is left as it was', async () => {
  const holder = await lockHolder(env);
  const page = await openGame(env, storing(cleared));
  await answerPrompt(page, 'Kept out');
  await page.waitForFunction(() => !document.getElementById('storage-note').hidden, { timeout: 15000 });
  assert.match(await page.$eval('#storage-note', (n) => n.textContent), /could not be locked: another tab held it/);
  assert.equal(await stored(page), cleared);
  assert.deepEqual(await texts(page, ['viesti', 'viesti2']), ['GAME', 'OVER!']);
  await holder.evaluate(() => window.letGo());
  for (const each of [page, holder]) await each.close();
});
