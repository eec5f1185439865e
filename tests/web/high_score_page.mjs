// What the high-score tests share: the stored table set before the page loads,
// readers of the table as stored and as shown, the prompt, and another tab's lock.
import { formsTable } from './harness.mjs';

export const key = 'kevora/hsco.dat';
// The high-score window's rows: one for each rank of the table.
const rows = formsTable().highScoreRows;
export const cleared = 'Brunkel\r\n0\r\n'.repeat(rows.length);

// The page with the stored table set to `stored` (null: none) before it loads, and
// a clock fast enough that a game ends by itself within a test.
export function storing(stored, more) {
  return {
    ticksFaster: 100,
    beforeArg: { key, stored, more: more?.toString() },
    before: ({ key, stored, more }) => {
      if (sessionStorage.getItem('kevora-test-loaded')) return;
      sessionStorage.setItem('kevora-test-loaded', '1');
      if (stored === null) localStorage.removeItem(key);
      else localStorage.setItem(key, stored);
      if (more) (0, eval)(`(${more})`)();
    },
  };
}

export const stored = (page) => page.evaluate((key) => localStorage.getItem(key), key);
export const texts = (page, ids) => page.evaluate((ids) => ids.map((id) => document.getElementById(id).textContent), ids);
export const tableShown = (page) => texts(page, rows.flatMap((row) => [row.name, row.score]));

export async function menu(page, title, item) {
  await page.click(`#${title} .menu-title`);
  await page.click(`#${item}`);
}

export async function answerPrompt(page, name) {
  await page.waitForSelector('#prompt', { timeout: 60000 });
  await page.type('#prompt-input', name);
  await page.keyboard.press('Enter');
  await page.waitForSelector('#prompt', { hidden: true });
}

// A page of the site's origin that is not the game, to hold the tabs' lock as
// another tab in the middle of its rewrite would.
export async function lockHolder(env) {
  const holder = await env.browser.newPage();
  await holder.goto(`${env.url}fonts/ComicNeue-LICENSE.txt`);
  await holder.evaluate((key) => new Promise((held) => {
    navigator.locks.request(key, () => { held(); return new Promise((letGo) => { window.letGo = letGo; }); });
  }), key);
  return holder;
}

// The table after entering `entries` ([name, score] in the order they were saved)
// into `start` (the cleared table unless told), by the desktop's rules.
export function tableAfter(entries, start = rows.map(() => ['Brunkel', 0])) {
  const table = start.map((entry) => [...entry]);
  for (const [name, score] of entries) {
    const rank = table.findIndex(([, stored]) => stored < score);
    if (rank < 0) continue;
    table.splice(rank, 0, [name, score]);
    table.length = rows.length;
  }
  return table.map(([name, score]) => `${name}\r\n${score}\r\n`).join('');
}

// The record of the last rewrite under the lock, as IndexedDB holds it for `name`
// (null: none); `record` given: first sets it there.
export function tableRecord(page, record, name = key) {
  return page.evaluate((name, record) => new Promise((resolve, reject) => {
    const opening = indexedDB.open('kevora', 1);
    opening.onupgradeneeded = () => opening.result.createObjectStore('tables');
    opening.onerror = () => reject(opening.error);
    opening.onsuccess = () => {
      const database = opening.result;
      const transaction = database.transaction('tables', 'readwrite');
      const tables = transaction.objectStore('tables');
      if (record !== undefined) tables.put(record, name);
      const request = tables.get(name);
      transaction.oncomplete = () => { database.close(); resolve(request.result ?? null); };
      transaction.onabort = () => { database.close(); reject(transaction.error); };
    };
  }), name, record);
}
