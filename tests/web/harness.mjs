// What every browser test shares: the built site served on 127.0.0.1, Debian's
// Chromium started headless with a profile of its own, and readers of the screen.
import { readFileSync } from 'node:fs';
import { mkdir, mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import assert from 'node:assert/strict';
import puppeteer from 'puppeteer-core';

import { startServer } from '../../web/serve_site.mjs';

// Debian 12's node (18) gives a module no folder of its own: found from its URL.
const here = fileURLToPath(new URL('.', import.meta.url));
export const siteDir = process.env.KEVORA_SITE ?? join(here, '../../build-web/site');
// The tests drive Debian's Chromium in its headless shell (chromium-headless-shell):
// the browser's own engine, version for version, without the windows and services
// of the whole browser around it, in two thirds of the processor time. What is
// timed as a player's browser would time it (the benchmarks, Lighthouse's audits)
// runs in the whole browser.
const chromium = {
  shell: process.env.KEVORA_CHROMIUM_SHELL ?? '/usr/bin/chromium-headless-shell',
  whole: process.env.KEVORA_CHROMIUM ?? '/usr/bin/chromium',
};
const formsFile = process.env.KEVORA_FORMS ?? join(here, '../../build-web/web/forms.json');

// The windows' table as the build wrote the page from it (web/page_writer/forms_json.h).
let forms = null;
export function formsTable() {
  forms ??= JSON.parse(readFileSync(formsFile, 'utf8'));
  return forms;
}
export const formOf = (name) => formsTable().windows.find((window) => window.name === name);
export const mainForm = () => formsTable().windows[0];

// Without the background-networking flags Chromium keeps trying to reach its own
// services, which a closed network refuses. It will not start as root with its
// sandbox on, and a player's account never is root.
function chromiumFlags() {
  const flags = ['--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--autoplay-policy=user-gesture-required'];
  if (process.getuid?.() === 0) flags.push('--no-sandbox');
  return flags;
}

// overrides: files the server answers in place of the site's (see serve_site.mjs);
// the map may change between pages. headers: the server's caching headers by path.
// wholeBrowser: the whole Chromium rather than its headless shell, for figures.
export async function startBrowser({ overrides = new Map(), deviceScaleFactor = 1, root = siteDir, headers, wholeBrowser = false } = {}) {
  const home = await mkdtemp(join(tmpdir(), 'kevora-web-'));
  // The sound library keeps a runtime folder of its own under TMPDIR, which nothing
  // removes: in the profile's folder, it goes with it.
  const temporary = join(home, 'tmp');
  await mkdir(temporary);
  const site = await startServer(root, { overrides, headers });
  const browser = await puppeteer.launch({
    executablePath: wholeBrowser ? chromium.whole : chromium.shell,
    headless: wholeBrowser ? true : 'shell',
    userDataDir: join(home, 'profile'),
    args: chromiumFlags(),
    env: { ...process.env, HOME: home, TMPDIR: temporary },
    defaultViewport: { width: 800, height: 600, deviceScaleFactor },
  });
  return {
    browser,
    site,
    overrides,
    url: site.url,
    async close() {
      await browser.close();
      await new Promise((resolve) => site.server.close(resolve));
      site.server.closeAllConnections();
      await rm(home, { recursive: true, force: true });
    },
  };
}

// What a page did while it loaded, told should the game never become ready: its
// console, errors and crashes, every request with its outcome and those still
// unanswered, the page's own steps (its performance marks) and its service worker.
function watchLoading(page) {
  const start = performance.now();
  const at = () => `${((performance.now() - start) / 1000).toFixed(3)} s`;
  const events = [];
  const unanswered = new Map();
  const handlers = {
    console: (message) => events.push(`${at()} console.${message.type()}: ${message.text()}`),
    pageerror: (error) => events.push(`${at()} page error: ${error.message}`),
    error: (error) => events.push(`${at()} page crashed: ${error.message}`),
    domcontentloaded: () => events.push(`${at()} DOMContentLoaded`),
    load: () => events.push(`${at()} load`),
    framenavigated: (frame) => events.push(`${at()} navigated: ${frame.url()}`),
    request: (request) => unanswered.set(request, at()),
    requestfinished: (request) => {
      unanswered.delete(request);
      const response = request.response();
      const from = response?.fromServiceWorker() ? ' (service worker)' : response?.fromCache() ? ' (cache)' : '';
      events.push(`${at()} ${response?.status()}${from}: ${request.url()}`);
    },
    requestfailed: (request) => {
      unanswered.delete(request);
      events.push(`${at()} request failed: ${request.url()} ${request.failure()?.errorText}`);
    },
  };
  for (const [name, handler] of Object.entries(handlers)) page.on(name, handler);
  return {
    stop() { for (const [name, handler] of Object.entries(handlers)) page.off(name, handler); },
    async story() {
      const inPage = await page.evaluate(async () => {
        const registration = await navigator.serviceWorker?.getRegistration();
        const worker = (w) => w?.state ?? 'none';
        return {
          readyState: document.readyState,
          steps: performance.getEntriesByType('mark').map((mark) => `${mark.name} at ${(mark.startTime / 1000).toFixed(3)} s`),
          serviceWorker: registration ? `installing ${worker(registration.installing)}, waiting ${worker(registration.waiting)}, `
            + `active ${worker(registration.active)}, controller ${worker(navigator.serviceWorker.controller)}` : 'not registered',
        };
      }).catch((error) => ({ unreachable: error.message }));
      const pending = [...unanswered].map(([request, since]) => `unanswered since ${since}: ${request.url()}`);
      return [...events, ...pending, `${at()} the page: ${JSON.stringify(inPage)}`].join('\n');
    },
  };
}

// A page with the game loaded and its first piece drawn. `before` runs in the page
// before any of its own scripts (to watch or replace a browser facility).
// `prepare` gets the page before it loads (to intercept its requests).
export async function openGame(env, { context, before, beforeArg, ticksFaster = 1, viewport, prepare } = {}) {
  const page = await (context ?? env.browser).newPage();
  if (viewport) await page.setViewport(viewport);
  if (prepare) await prepare(page);
  page.errors = [];
  page.on('pageerror', (error) => page.errors.push(error.message));
  const loading = watchLoading(page);
  if (ticksFaster !== 1) {
    // Only the clock goes faster, so a whole game fits in a test.
    await page.evaluateOnNewDocument((factor) => {
      const plain = window.setInterval;
      window.setInterval = (run, milliseconds, ...rest) => plain(run, Math.max(1, milliseconds / factor), ...rest);
    }, ticksFaster);
  }
  if (before) await page.evaluateOnNewDocument(before, beforeArg);
  await page.goto(env.url);
  try {
    await page.waitForSelector('html[data-ready]');
  } catch (error) {
    throw new Error(`the game did not become ready:\n${await loading.story()}`, { cause: error });
  } finally {
    loading.stop();
  }
  // The score shows once the game has started; a fast clock may already have raised it.
  await page.waitForFunction(() => document.getElementById('Scr').textContent !== '');
  return page;
}

// Where an element lies, in CSS pixels from the client area `client` (the main
// window's unless told).
export function rectInClient(page, selector, client = '#Form1-client') {
  return page.evaluate((selector, client) => {
    const origin = document.querySelector(client).getBoundingClientRect();
    const box = document.querySelector(selector).getBoundingClientRect();
    return { left: box.left - origin.left, top: box.top - origin.top, width: box.width, height: box.height };
  }, selector, client);
}

// Checks each label of a window's client area against its row of
//   [id, left, top, width, height, text, colour, size, weight, alignment]
// where a colour of null is the system's button-text colour; every label is in the
// table's face where the player has it, else the substitute the page brings.
export async function assertLabels(page, client, rows) {
  const buttonText = await page.evaluate(() => {
    const probe = document.createElement('span');
    probe.style.color = 'ButtonText';
    document.body.append(probe);
    const colour = getComputedStyle(probe).color;
    probe.remove();
    return colour;
  });
  const { family, substitute } = formsTable().typeface;
  for (const [id, left, top, width, height, words, colour, size, weight, align] of rows) {
    assert.deepEqual(await rectInClient(page, `#${id}`, client), { left, top, width, height }, id);
    const look = await page.$eval(`#${id}`, (element) => {
      const style = getComputedStyle(element);
      return { text: element.textContent, colour: style.color, size: style.fontSize, weight: style.fontWeight,
        align: style.textAlign, family: style.fontFamily };
    });
    assert.deepEqual(look, { text: words, colour: colour ?? buttonText, size, weight, align,
      family: `"${family}", "${substitute}"` }, id);
  }
}

// The rows assertLabels takes for every label of the table's window `form`, each
// with the text it was made with unless `shown` gives the text the game has put in
// it since (by the label's id). A point is 4/3 of a CSS pixel.
export function labelRows(form, shown = {}) {
  return form.labels.map((label) => {
    const { left, top, width, height } = label.rect;
    return [label.id, left, top, width, height, shown[label.id] ?? label.text,
      label.colour && `rgb(${label.colour.join(', ')})`, `${label.quarterPoints / 3}px`,
      label.bold ? '700' : '400', label.centred ? 'center' : 'left'];
  });
}

// Where a window's client area opens, in CSS pixels from the main window's: as far
// from it as the table's places on the screen are.
export function clientFromMain(form) {
  const main = mainForm().client;
  return { left: form.client.left - main.left, top: form.client.top - main.top,
    width: form.client.width, height: form.client.height };
}

// The screen's pixels (RGBA, row by row) of a part of the page, from a screenshot
// decoded by the browser itself in a blank page.
export async function screenPixels(page, clip) {
  const png = await page.screenshot({ clip, encoding: 'base64', captureBeyondViewport: false });
  const reader = await page.browser().newPage();
  try {
    const pixels = await reader.evaluate(async (png) => {
      const bytes = Uint8Array.from(atob(png), (c) => c.charCodeAt(0));
      const picture = await createImageBitmap(new Blob([bytes], { type: 'image/png' }),
        { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
      const canvas = new OffscreenCanvas(picture.width, picture.height);
      const context = canvas.getContext('2d');
      context.drawImage(picture, 0, 0);
      return { width: picture.width, height: picture.height,
        data: Array.from(context.getImageData(0, 0, picture.width, picture.height).data) };
    }, png);
    return pixels;
  } finally {
    await reader.close();
  }
}

export const sleep = (milliseconds) => new Promise((resolve) => setTimeout(resolve, milliseconds));
