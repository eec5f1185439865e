// The page around the game: it loads the pictures, the sounds and the compiled game,
// turns the browser's events into the game's, and gives the game its canvas, labels,
// clock, sound and windows.
import createKevora from './kevora.js';
import { AudioOut } from './audio_out.js';
import { EventQueue } from './event_queue.js';
import { gameKeyCodes } from './game_keys.js';
import { MenuBar } from './menu_bar.js';
import { PageWindows } from './page_windows.js';
import { soundFiles } from './sound_files.js';
import { StoredTable } from './stored_table.js';
import { TableLock } from './table_lock.js';
import { tileFiles } from './tile_files.js';
import { startTouch } from './touch_controls.js';

// The browser's names for keys as virtual-key codes, whichever the game binds: a
// letter or digit is its upper-case character's code, the named keys come by this
// table. Which codes are the game's is the core's table, in game_keys.js; F2 is the
// code a menu shortcut is pressed with, and the game's menus' table says which
// command that is.
const namedKeys = {
  Backspace: 8, Tab: 9, Enter: 13, Escape: 27, ' ': 32,
  ArrowLeft: 37, ArrowUp: 38, ArrowRight: 39, ArrowDown: 40,
  F1: 112, F2: 113, F3: 114, F4: 115, F5: 116, F6: 117, F7: 118, F8: 119, F9: 120, F10: 121, F11: 122, F12: 123,
};
const keyF2 = namedKeys.F2;

function virtualKeyCode(key) {
  if (key in namedKeys) return namedKeys[key];
  if (/^[a-zA-Z0-9]$/.test(key)) return key.toUpperCase().charCodeAt(0);
  return 0;
}
const reasonLength = 200;
const exitCommand = 3;

// Without all four tiles there is no game to show, so a tile whose request the
// browser or the network drops is asked for again, twice at most.
const tileRequests = 3;

async function loadTile(name) {
  for (let request = 1; ; ++request) {
    let body;
    try {
      body = await (await fetch(name)).blob();
    } catch (error) {
      if (request === tileRequests) throw error;
      continue;
    }
    return createImageBitmap(body, { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
  }
}

async function loadBytes(name) {
  try {
    const response = await fetch(name);
    return response.ok ? new Uint8Array(await response.arrayBuffer()) : new Uint8Array();
  } catch {
    return new Uint8Array();
  }
}

// The playfield canvas. Its pixels are the screen's device pixels: at a whole-number
// pixel ratio every tile pixel becomes an exact square block, never smoothed.
class Surface {
  #canvas;
  #context;
  #tiles;
  // The playfield's size in CSS pixels, as the page gives it to the canvas. Taken
  // from the canvas's own attributes, not from its layout: asking for the layout
  // would lay out the whole page (its fonts most of all) before the first piece.
  #width;
  #height;
  ratio = 1;

  constructor(canvas, tiles) {
    this.#canvas = canvas;
    this.#tiles = tiles;
    this.#width = canvas.width;
    this.#height = canvas.height;
    this.fit();
  }

  // On a touch screen the page is fitted to the screen, at its own whole number of
  // device pixels per game pixel.
  fit() {
    this.ratio = touch?.ratio ?? Math.max(1, Math.floor(window.devicePixelRatio || 1));
    this.#canvas.width = this.#width * this.ratio;
    this.#canvas.height = this.#height * this.ratio;
    // A desynchronized canvas goes to the screen without a repaint of the page:
    // an idle game's once-a-second step then costs a third of the time.
    this.#context = this.#canvas.getContext('2d', { alpha: false, desynchronized: true });
    this.#context.imageSmoothingEnabled = false;
    this.#context.setTransform(this.ratio, 0, 0, this.ratio, 0, 0);
    this.#context.fillStyle = '#000';
    this.#context.fillRect(0, 0, this.#canvas.width, this.#canvas.height);
  }

  copyTile(tile, x, y) {
    this.#context.drawImage(this.#tiles[tile], x, y);
  }
}

const queue = new EventQueue();
const audio = new AudioOut();
const windows = new PageWindows(document.getElementById('desktop'), document.getElementById('Form1'), queue);
let clockId = 0;
let clockInterval = 0;

const page = {
  surface: null,
  // The game holds a key's auto-repeat back until the events already waiting have
  // run, so that the same key's repeats among them fold into it.
  postFlushKeys() {
    queue.postBehind(() => game('kevoraFlushKeys'));
  },
  // Why the page's storage could not be used, in the player's words. Any other
  // reason is the storage's own, kept to a line: it goes through the game's memory
  // into the note.
  storageProblem(error) {
    if (error?.name === 'QuotaExceededError') return "the browser's storage for this page is full";
    if (error?.name === 'SecurityError') return 'the browser keeps no storage for this page';
    return String(error?.message ?? error).slice(0, reasonLength);
  },
  audio,
  windows,
  tableLock: new TableLock(),
  storedTable: new StoredTable(),
  // A label whose text stays the same is not touched: a change costs the page a new
  // layout and frame.
  labels: {
    set(id, text) {
      const label = document.getElementById(id);
      if (label.textContent !== text) label.textContent = text;
    },
  },
  clock: {
    setInterval(milliseconds) {
      if (milliseconds === clockInterval) return;
      clearInterval(clockId);
      clockInterval = milliseconds;
      if (milliseconds > 0) clockId = setInterval(() => queue.postTick(() => game('kevoraTick')), milliseconds);
    },
  },
};

let module = null;
// A call that waits (a sound, the prompt, the table's lock) hands back a promise of
// its end; any other call has ended on return and hands back nothing to wait for.
function game(name, ...args) {
  return module.ccall(name, null, args.map(() => 'number'), args);
}
// A game key, from the keyboard or from the touch screen's buttons.
// `repeat` marks the keyboard's auto-repeat, which the game folds while it is busy.
function pressKey(code, repeat) {
  queue.post(() => game('kevoraKey', code, repeat ? 1 : 0));
}
function command(number) {
  queue.post(() => game('kevoraCommand', number));
}

const menus = new MenuBar(document.querySelector('#Form1 .menubar'), command);
// The main window's close box does what Exit does.
document.querySelector('#Form1 > .titlebar .close-box').addEventListener('click', () => command(exitCommand));

document.addEventListener('pointerdown', () => audio.wake(), true);
document.addEventListener('keydown', (event) => {
  audio.wake();
  if (windows.active === 'prompt') return;
  const code = virtualKeyCode(event.key);
  const bound = gameKeyCodes.includes(code);
  // The game's keys never scroll the page; a named one (an arrow) not even with a
  // modifier, while Ctrl or Alt with a letter stays the browser's and the menus'.
  const plain = !event.altKey && !event.ctrlKey && !event.metaKey;
  if (bound && (plain || event.key.length !== 1)) event.preventDefault();
  if (windows.active !== 'Form1') return;
  if (menus.isOpen) {
    event.preventDefault();
    menus.handleKey(event);
    return;
  }
  if (event.altKey && !event.ctrlKey && event.key.length === 1) {
    if (menus.openByAccessKey(event.key.toLowerCase())) event.preventDefault();
    return;
  }
  if (event.key === 'F2') {
    event.preventDefault();
    pressKey(keyF2, event.repeat);
    return;
  }
  if (event.altKey || event.metaKey) return;
  if (bound && (!event.ctrlKey || event.key.length !== 1)) pressKey(code, event.repeat);
}, true);
// The canvas made again at a new size, which clears it, and repainted.
function refit() {
  page.surface.fit();
  queue.postRepaint(() => game('kevoraRepaint'));
}
const touch = startTouch({ press: pressKey, windows, onFactorChange: () => page.surface && refit() });

// Each step of the start is marked in the page's performance timeline, so a start that
// stalls shows where.
const step = (name) => (value) => {
  performance.mark(`kevora:${name}`);
  return value;
};

async function boot() {
  // The tiles and the compiled game load side by side; the game draws nothing
  // before its load, which comes once both are there.
  const [tiles, made] = await Promise.all([Promise.all(tileFiles.map(loadTile)).then(step('tiles')),
    createKevora({ page }).then(step('compiled'))]);
  page.surface = new Surface(document.getElementById('screen'), tiles);
  module = made;
  windows.activateMain();
  queue.post(() => game('kevoraLoad'));
  const sounds = await Promise.all(soundFiles.map(loadBytes)).then(step('sounds'));
  sounds.forEach((bytes, effect) => queue.post(() =>
    module.ccall('kevoraSoundFile', null, ['number', 'array', 'number'], [effect, bytes, bytes.length])));
  // A new pixel ratio (the page moved to another screen, or was zoomed) clears the
  // canvas: it is fitted again and repainted.
  const watchRatio = () => {
    matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`).addEventListener('change', () => {
      refit();
      watchRatio();
    }, { once: true });
  };
  watchRatio();
  document.documentElement.dataset.ready = 'true';
  // The offline copy is made once the game plays: caching every file while the page
  // loads would hold up the first piece.
  if ('serviceWorker' in navigator) navigator.serviceWorker.register('service_worker.js').catch(() => {});
}

boot();
