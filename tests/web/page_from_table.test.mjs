// The page as the build writes it from the windows' table: every window with its
// title, icon, client area and labels and nothing besides, the menu bar as assistive
// technology reads it, the sound files, and the page writer's refusal of a broken
// hand-written page.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { mkdtemp, readdir, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { promisify } from 'node:util';

import { clientFromMain, formsTable, mainForm, openGame, rectInClient, startBrowser } from './harness.mjs';

let env;
before(async () => { env = await startBrowser(); });
after(async () => { await env?.close(); });

const stillClock = { ticksFaster: 1e-6 };

// The menu item that opens each window other than the main one.
const openedBy = { Form2: 'about', Form3: 'shw' };

async function openWindow(page, name) {
  const item = formsTable().menus.find((menu) => menu.items.some((each) => each.id === openedBy[name]));
  await page.click(`#${item.id} .menu-title`);
  await page.click(`#${openedBy[name]}`);
  await page.waitForSelector(`#${name}`);
}

test('every window of the table opens with its title, icon and client area, and holds its labels and no others', async () => {
  const page = await openGame(env, stillClock);
  const main = mainForm();
  assert.equal(await page.title(), main.title);
  assert.equal(await page.$eval('link[rel=icon]', (link) => link.getAttribute('href')), main.icon);
  for (const form of formsTable().windows) {
    if (form !== main) {
      assert.ok(openedBy[form.name], `the test knows how ${form.name} opens`);
      await openWindow(page, form.name);
    }
    const frame = await page.$eval(`#${form.name}`, (frame) => ({
      title: frame.querySelector(':scope > .titlebar span').textContent,
      icon: frame.querySelector(':scope > .titlebar img').getAttribute('src'),
      labels: [...frame.querySelectorAll('.client > .label')].map((label) => label.id),
      buttons: [...frame.querySelectorAll('.client > button')].map((button) => [button.id, button.textContent]),
      canvases: frame.querySelectorAll('canvas').length,
    }));
    assert.deepEqual(frame, {
      title: form.title,
      icon: form.icon,
      labels: form.labels.map((label) => label.id),
      buttons: form.button ? [[form.button.id, form.button.text]] : [],
      canvases: form.screen ? 1 : 0,
    }, form.name);
    assert.deepEqual(await rectInClient(page, `#${form.name}-client`), clientFromMain(form), form.name);
  }
  // A label's id names one element, whichever windows are open.
  const ids = await page.$$eval('[id]', (all) => all.map((element) => element.id));
  assert.deepEqual(ids.filter((id, i) => ids.indexOf(id) !== i), []);
  assert.deepEqual(page.errors, []);
  await page.close();
});

// What Chromium hands to assistive technology for a part of the page.
function roles(node) {
  return { role: node.role, name: node.name, expanded: node.expanded ?? false, popup: node.haspopup ?? '',
    shortcut: node.keyshortcuts ?? '', children: (node.children ?? []).map(roles) };
}
const shownCaption = (caption) => caption.replace('&', '');
const accessLetter = (caption) => caption[caption.indexOf('&') + 1];

test('the menu bar is read as a bar of menu items, each title opening its menu of the table\'s items', async () => {
  const page = await openGame(env, stillClock);
  const bar = await page.$('#Form1 .menubar');
  const { menus } = formsTable();
  const title = (menu, expanded) => ({ role: 'menuitem', name: shownCaption(menu.caption), expanded, popup: 'menu',
    shortcut: '', children: [] });
  assert.deepEqual(roles(await page.accessibility.snapshot({ root: bar })),
    { role: 'menubar', name: '', expanded: false, popup: '', shortcut: '', children: menus.map((menu) => title(menu, false)) });
  for (const menu of menus) {
    await page.click(`#${menu.id} .menu-title`);
    const items = menu.items.map((item) => ({ role: 'menuitem',
      name: [shownCaption(item.caption), item.shortcut].filter(Boolean).join(' '), expanded: false, popup: '',
      shortcut: item.shortcut, children: [] }));
    const open = { role: 'menu', name: shownCaption(menu.caption), expanded: false, popup: '', shortcut: '', children: items };
    assert.deepEqual(roles(await page.accessibility.snapshot({ root: bar })).children,
      menus.flatMap((each) => (each === menu ? [title(each, true), open] : [title(each, false)])), menu.id);
    // The access letters the page underlines and answers, and each item's command.
    const marks = await page.$eval(`#${menu.id}`, (element) => ({
      title: [element.querySelector('.menu-title u').textContent, element.querySelector('.menu-title').dataset.access],
      items: [...element.querySelectorAll('.menu-items [role=menuitem]')].map((item) =>
        [item.id, item.querySelector('u').textContent, item.dataset.access, Number(item.dataset.command)]),
    }));
    assert.deepEqual(marks, {
      title: [accessLetter(menu.caption), accessLetter(menu.caption).toLowerCase()],
      items: menu.items.map((item) => [item.id, accessLetter(item.caption), accessLetter(item.caption).toLowerCase(), item.command]),
    });
    await page.keyboard.press('Escape');
    assert.equal(await page.$eval(`#${menu.id} .menu-title`, (t) => t.getAttribute('aria-expanded')), 'false');
  }
  await page.close();
});

test('the page asks for the core\'s sound and tile files, and says what the game is', async () => {
  const asked = [];
  const page = await openGame(env, {
    ...stillClock,
    prepare: (page) => page.on('request', (request) => asked.push(new URL(request.url()).pathname.slice(1))),
  });
  await page.waitForFunction((count) => performance.getEntriesByName('kevora:sounds').length === count, {}, 1);
  await page.waitForFunction((count) => performance.getEntriesByName('kevora:tiles').length === count, {}, 1);
  for (const file of [...formsTable().soundFiles, ...formsTable().tileFiles]) assert.ok(asked.includes(file), file);
  assert.deepEqual(formsTable().tileFiles, ['tyhja.png', 'b1.png', 'b2.png', 'b3.png']);
  const description = await page.$eval('meta[name=description]', (meta) => meta.content);
  assert.match(description, /^Kevora, a falling-blocks puzzle game.{20,}\.$/);
  await page.close();
});

// The page writer under node, as the build runs it.
const writer = process.env.KEVORA_PAGE_WRITER;
const run = promisify(execFile);
const look = '.window { color: ButtonText; }\n';
const goodPage = '<title>@TITLE@</title><link rel="icon" href="@ICON@"><body>@MAIN_WINDOW@ @OPENED_WINDOWS@</body>\n';

test('the page writer refuses a hand-written page with a marker missing or twice, or a file it cannot read, and writes nothing', { skip: !writer && 'KEVORA_PAGE_WRITER is not set' }, async () => {
  const cases = [
    ['no @MAIN_WINDOW@', goodPage.replace('@MAIN_WINDOW@', ''), look, '@MAIN_WINDOW@ is missing'],
    ['@TITLE@ twice', goodPage.replace('</body>', '@TITLE@</body>'), look, '@TITLE@ is missing, or there more than once'],
    ['no stylesheet', goodPage, null, 'cannot read'],
    ['no page', null, look, 'cannot read'],
  ];
  for (const [name, page, style, message] of cases) {
    const folder = await mkdtemp(join(tmpdir(), 'kevora-page-writer-'));
    try {
      await writeFile(join(folder, 'site-placeholder'), '');
      if (page !== null) await writeFile(join(folder, 'index.html.in'), page);
      if (style !== null) await writeFile(join(folder, 'kevora.css'), style);
      const before = (await readdir(folder)).sort();
      const outcome = await run(process.execPath, [writer, folder, folder, join(folder, 'forms.json')])
        .then(() => ({ code: 0, stderr: '' }), (error) => ({ code: error.code, stderr: error.stderr }));
      assert.equal(outcome.code, 1, name);
      assert.ok(outcome.stderr.startsWith('kevora-page-writer: ') && outcome.stderr.includes(message), `${name}: ${outcome.stderr}`);
      assert.deepEqual((await readdir(folder)).sort(), before, `${name}: nothing written`);
    } finally {
      await rm(folder, { recursive: true, force: true });
    }
  }
});

test('the page writer puts the hand-written look first and the table\'s part after it, and fills every marker', { skip: !writer && 'KEVORA_PAGE_WRITER is not set' }, async () => {
  const folder = await mkdtemp(join(tmpdir(), 'kevora-page-writer-'));
  try {
    await writeFile(join(folder, 'index.html.in'), goodPage);
    await writeFile(join(folder, 'kevora.css'), look);
    await run(process.execPath, [writer, folder, folder, join(folder, 'forms.json')]);
    const html = await readFile(join(folder, 'index.html'), 'utf8');
    const css = await readFile(join(folder, 'kevora.css'), 'utf8');
    assert.doesNotMatch(html, /@[A-Z_]+@/);
    assert.ok(html.startsWith(`<title>${mainForm().title}</title><link rel="icon" href="${mainForm().icon}">`));
    assert.ok(css.startsWith(look) && css.length > look.length * 2);
    assert.deepEqual(JSON.parse(await readFile(join(folder, 'forms.json'), 'utf8')), formsTable());
    assert.deepEqual((await readdir(folder)).sort(), ['forms.json', 'game_keys.js', 'index.html', 'index.html.in', 'kevora.css', 'sound_files.js', 'tile_files.js']);
  } finally {
    await rm(folder, { recursive: true, force: true });
  }
});
