// The high scores in the page against what a hostile player or browser may give:
// stored tables of megabytes, names of a million characters, storage that fails and
// recovers, and failures in words of megabytes. None of it stops the game.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { openGame, startBrowser } from './harness.mjs';
import { answerPrompt, cleared, lockHolder, menu, stored, storing, tableAfter, tableShown, texts } from './high_score_page.mjs';

let env;
before(async () => { env = await startBrowser(); });
after(async () => { await env?.close(); });

const mebibyte = 1024 * 1024;
// The longest name the desktop's field takes, in UTF-16 units.
const nameLimit = 32767;
const clearedRows = ['Brunkel', '0', 'Brunkel', '0', 'Brunkel', '0', 'Brunkel', '0'];

test('only the first MiB of a stored table is read, as the desktop reads its file, however long the text', async () => {
  const cases = [
    ['eight lines and two MiB after them', `Ann\r\n5\r\nBob\r\n4\r\nCid\r\n3\r\nDee\r\n2\r\n${'x'.repeat(2 * mebibyte)}`,
      ['Ann', '5', 'Bob', '4', 'Cid', '3', 'Dee', '2']],
    ['a fourth name that runs two MiB past the limit, its score beyond it', `Ann\r\n5\r\nBob\r\n4\r\nCid\r\n3\r\n${'D'.repeat(2 * mebibyte)}\r\n2\r\n`,
      ['Ann', '5', 'Bob', '4', 'Cid', '3', 'Brunkel', '0']],
    ['a first name that fills the MiB but for its score', `${'N'.repeat(mebibyte - 64)}\r\n9\r\n`,
      ['N'.repeat(nameLimit), '9', ...clearedRows.slice(2)]],
    // 1.2 MB in UTF-8 in 600,000 UTF-16 units: past the limit in bytes, not in units.
    ['a first name of 600,000 two-byte letters, its score beyond the MiB', `${'é'.repeat(600000)}\r\n7\r\n`, clearedRows],
  ];
  for (const [what, table, shown] of cases) {
    const page = await openGame(env, { ...storing(table), ticksFaster: 1e-6 });
    await menu(page, 'hgh', 'shw');
    const opened = await page.waitForSelector('#Form3', { timeout: 5000 }).then(() => true, () => false);
    const note = await page.$eval('#storage-note', (n) => (n.hidden ? null : n.textContent));
    assert.deepEqual({ opened, errors: page.errors, note }, { opened: true, errors: [], note: null }, what);
    assert.deepEqual(await tableShown(page), shown, what);
    await page.close();
  }
});

test('a game that ends over a table of megabytes asks the name and writes back the eight lines', async () => {
  const start = [['Ann', 5], ['Bob', 4], ['Cid', 3], ['Dee', 0]];
  const page = await openGame(env, storing(`${tableAfter([], start)}${'x'.repeat(2 * mebibyte)}`));
  await answerPrompt(page, 'Eve');
  await page.waitForSelector('#Form3');
  const score = Number((await texts(page, ['Scr']))[0]);
  assert.deepEqual(await texts(page, ['viesti', 'viesti2']), ['GAME', 'OVER!']);
  assert.equal(await stored(page), tableAfter([['Eve', score]], start));
  assert.deepEqual(page.errors, []);
  await page.close();
});

// Closes the high-score window the end of a game opened, and starts the next game.
async function nextGame(page) {
  await page.click('#Form3 .close-box');
  await page.keyboard.press('F2');
  await page.waitForFunction(() => document.getElementById('viesti').textContent === '', { timeout: 5000 });
}

const storedNames = async (page) => (await stored(page)).split('\r\n').filter((line, i) => i % 2 === 0 && i < 8);

test('a name of over a million characters is kept to the field\'s limit, and every later game asks again', async () => {
  const page = await openGame(env, storing(null));
  const huge = 'a'.repeat(1200000);
  // Pasted: the field takes what it holds and no more.
  await page.waitForSelector('#prompt', { timeout: 60000 });
  await page.focus('#prompt-input');
  await page.keyboard.sendCharacter(huge);
  assert.equal(await page.$eval('#prompt-input', (input) => input.value.length), nameLimit);
  await page.keyboard.press('Enter');
  await page.waitForSelector('#Form3');
  assert.deepEqual(page.errors, []);
  assert.deepEqual(await texts(page, ['viesti', 'viesti2']), ['GAME', 'OVER!']);
  assert.equal((await storedNames(page))[0], 'a'.repeat(nameLimit));
  assert.equal((await tableShown(page))[0], 'a'.repeat(nameLimit));

  // Set by a script, past what the field would take, with a character of two units
  // across the limit: the name stops before it.
  await nextGame(page);
  await page.waitForSelector('#prompt', { timeout: 60000 });
  await page.$eval('#prompt-input', (input, text) => { input.value = text; }, `${'b'.repeat(nameLimit - 1)}\u{1F600}${'c'.repeat(1200000)}`);
  await page.keyboard.press('Enter');
  await page.waitForSelector('#Form3');
  assert.ok((await storedNames(page)).includes('b'.repeat(nameLimit - 1)));

  await nextGame(page);
  await answerPrompt(page, 'Cy');
  await page.waitForSelector('#Form3');
  assert.ok((await storedNames(page)).includes('Cy'));
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('the storage note tells each new failure, and goes once a table is written', async () => {
  const page = await openGame(env, storing(cleared, () => {
    const plain = Storage.prototype.setItem;
    window.storageFull = true;
    Storage.prototype.setItem = function (...args) {
      if (window.storageFull) throw new DOMException('full', 'QuotaExceededError');
      return plain.apply(this, args);
    };
  }));
  const note = () => page.$eval('#storage-note', (n) => (n.hidden ? null : n.textContent));
  await answerPrompt(page, 'Full');
  await page.waitForSelector('#Form3');
  assert.match(await note(), /could not be written: the browser's storage for this page is full/);

  // A failure of another kind while the note still shows the first.
  await nextGame(page);
  await page.waitForSelector('#prompt', { timeout: 60000 });
  const holder = await lockHolder(env);
  await page.type('#prompt-input', 'Locked');
  await page.keyboard.press('Enter');
  await page.waitForSelector('#Form3', { timeout: 15000 });
  assert.match(await note(), /could not be locked: another tab held it/);
  await holder.evaluate(() => window.letGo());
  await holder.close();

  // Space again: the save goes through and the note goes with it.
  await page.evaluate(() => { window.storageFull = false; });
  await nextGame(page);
  await answerPrompt(page, 'Saved');
  await page.waitForSelector('#Form3');
  assert.equal(await note(), null);
  assert.ok((await storedNames(page)).includes('Saved'));

  // Full once more: told afresh.
  await page.evaluate(() => { window.storageFull = true; });
  await nextGame(page);
  await answerPrompt(page, 'Full again');
  await page.waitForSelector('#Form3');
  assert.match(await note(), /storage for this page is full/);
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('a storage failure in words of megabytes is told in a line, and the game goes on', async () => {
  const page = await openGame(env, storing(null, () => {
    Storage.prototype.setItem = () => { throw new Error(`refused ${'!'.repeat(40 * 1024 * 1024)}`); };
  }));
  await answerPrompt(page, 'Wordy');
  await page.waitForSelector('#Form3');
  const note = await page.$eval('#storage-note', (n) => n.textContent);
  assert.match(note, /could not be written: refused !+$/);
  assert.ok(note.length < 400, `the note is ${note.length} characters long`);
  assert.deepEqual(await texts(page, ['viesti', 'viesti2']), ['GAME', 'OVER!']);
  assert.deepEqual(page.errors, []);
  await page.close();
});
