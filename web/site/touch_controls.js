// On a touch screen, five on-screen buttons play the game: each tap is one press of
// its key, taken by the page's one path for the game keys, and a button held down
// repeats as a held key does. On a screen without touch nothing of this is made.
import { ScreenFit, buttonNames } from './screen_fit.js';

// The key each button presses, in the codes the rules take (the keyboard's arrows and P).
const keyCodes = { Left: 37, Right: 39, Rotate: 38, Down: 40, Pause: 80 };
// A held button repeats as a keyboard does by default: the first press, then after
// half a second one repeat every 33 ms (30 a second).
export const repeatDelay = 500;
export const repeatInterval = 33;

// Each button's picture, on a 24 unit grid.
const pictures = {
  Left: 'M16 4 L6 12 L16 20 Z',
  Right: 'M8 4 L18 12 L8 20 Z',
  Down: 'M4 8 L12 18 L20 8 Z',
  Pause: 'M6 5 H10 V19 H6 Z M14 5 H18 V19 H14 Z',
  Rotate: 'M12 4 A8 8 0 1 1 4.7 8.8 L7.4 10 A5 5 0 1 0 12 7 V10 L7 5.5 L12 1 Z',
};

export function isTouchScreen() {
  return navigator.maxTouchPoints > 0 || matchMedia('(pointer: coarse)').matches;
}

function picture(path) {
  const svg = document.createElementNS('http://www.w3.org/2000/svg', 'svg');
  svg.setAttribute('viewBox', '0 0 24 24');
  svg.setAttribute('aria-hidden', 'true');
  const shape = document.createElementNS('http://www.w3.org/2000/svg', 'path');
  shape.setAttribute('d', path);
  svg.append(shape);
  return svg;
}

// One button: a press as the finger goes down, repeats while it stays, nothing more
// once it lifts or the browser takes the touch away.
export function holdToRepeat(button, press) {
  let held = null;
  let timer = 0;
  let pointerPressed = false;
  const repeatAt = (when) => {
    timer = setTimeout(() => {
      press(true);
      repeatAt(when + repeatInterval);
    }, Math.max(0, when - performance.now()));
  };
  const release = (event) => {
    if (event.pointerId !== held) return;
    held = null;
    clearTimeout(timer);
  };
  button.addEventListener('pointerdown', (event) => {
    // The game keeps the keyboard focus, and a touch here neither scrolls, zooms
    // nor selects.
    event.preventDefault();
    if (held !== null || event.button > 0) return;
    held = event.pointerId;
    pointerPressed = true;
    button.setPointerCapture(event.pointerId);
    press(false);
    repeatAt(performance.now() + repeatDelay);
  });
  for (const name of ['pointerup', 'pointercancel', 'lostpointercapture']) button.addEventListener(name, release);
  // A click that no pointer made (a screen reader's, the keyboard's) is one press.
  button.addEventListener('click', () => {
    if (!pointerPressed) press(false);
    pointerPressed = false;
  });
  button.addEventListener('contextmenu', (event) => event.preventDefault());
}

function loadStyle() {
  const link = document.createElement('link');
  link.rel = 'stylesheet';
  link.href = 'touch.css';
  document.head.append(link);
  return link;
}

// On a touch screen: builds the buttons and fits the page to the screen. `press(code,
// repeat)` is the page's path for a game key; `windows` the page's windows, whose
// main window a button makes active, as a click on it would; `onFactorChange` as
// for ScreenFit. Returns the ScreenFit, or null where there is no touch screen.
export function startTouch({ press, windows, onFactorChange }) {
  if (!isTouchScreen()) return null;
  document.documentElement.classList.add('touch');
  const style = loadStyle();
  const controls = document.createElement('div');
  controls.id = 'touch-controls';
  controls.setAttribute('role', 'group');
  controls.setAttribute('aria-label', 'Game controls');
  const buttons = new Map();
  for (const name of buttonNames) {
    const button = document.createElement('button');
    button.type = 'button';
    button.tabIndex = -1;
    button.className = 'touch-button';
    button.dataset.key = name;
    button.setAttribute('aria-label', name);
    button.append(picture(pictures[name]));
    holdToRepeat(button, (repeat) => {
      if (!repeat) windows.activateMain();
      if (windows.active === 'Form1') press(keyCodes[name], repeat);
    });
    buttons.set(name, button);
    controls.append(button);
  }
  document.body.append(controls);
  const fit = new ScreenFit(document.getElementById('desktop'), document.getElementById('Form1'), buttons, onFactorChange);
  // The style sheet sizes nothing the fit measures, but fit again once it is in.
  style.addEventListener('load', () => fit.apply(), { once: true });
  return fit;
}
