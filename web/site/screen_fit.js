// The page on a touch screen: the main window and the on-screen buttons laid out to
// fill the screen, in portrait or landscape. The game is drawn at a whole number of
// device pixels per game pixel, so every tile pixel stays an exact square block.

// The buttons' order along a row, and their sizes in CSS pixels: a finger's width at
// least, and never a button so large that it crowds the game out.
export const buttonNames = ['Left', 'Right', 'Pause', 'Down', 'Rotate'];
const smallestButton = 44;
const largestButton = 72;
const gap = 8;
const margin = 8;

const clamp = (value, low, high) => Math.min(high, Math.max(low, value));

// The largest whole number of device pixels per game pixel at which a window of
// `size` fits into `room`, both in CSS pixels; 0 when not even one does.
function wholeFactor(room, size, ratio) {
  return Math.max(0, Math.floor(Math.min(room.width * ratio / size.width, room.height * ratio / size.height)));
}

// A CSS length that falls on a whole device pixel.
const onDevicePixel = (length, ratio) => Math.round(length * ratio) / ratio;

// Buttons below the window, in one row across the bottom of the screen.
function below(screen, size) {
  const button = clamp(Math.floor((screen.width - 2 * margin - 4 * gap) / 5), smallestButton, largestButton);
  const padHeight = button + 2 * margin;
  const room = { left: 0, top: 0, width: screen.width, height: screen.height - padHeight };
  const rowWidth = 5 * button + 4 * gap;
  const rowLeft = (screen.width - rowWidth) / 2;
  const top = screen.height - margin - button;
  const buttons = buttonNames.map((name, i) => ({ name, left: rowLeft + i * (button + gap), top, width: button, height: button }));
  return { room, buttons, size };
}

// Buttons beside the window: Left and Right under the left thumb, Down and Rotate
// under the right one, Pause above them.
function beside(screen, size) {
  const button = clamp(Math.floor(Math.min(screen.width / 10, (screen.height - 2 * margin - gap) / 2)), smallestButton, largestButton);
  const side = 2 * button + gap + 2 * margin;
  const room = { left: side, top: 0, width: screen.width - 2 * side, height: screen.height };
  const bottom = screen.height - margin - button;
  const right = screen.width - margin - button;
  const at = {
    Left: [margin, bottom],
    Right: [margin + button + gap, bottom],
    Down: [right - button - gap, bottom],
    Rotate: [right, bottom],
    Pause: [right, bottom - button - gap],
  };
  const buttons = buttonNames.map((name) => ({ name, left: at[name][0], top: at[name][1], width: button, height: button }));
  return { room, buttons, size };
}

// Where the window and the buttons go on a screen of `screen` CSS pixels at `ratio`
// device pixels per CSS pixel, for a window of `size` CSS pixels whose canvas lies at
// whole CSS pixels inside it:
//   factor: device pixels per game pixel (0 when the screen is too small for even
//           one; the window is then shrunk to fit, its pixels no longer whole)
//   scale:  the window's CSS scale, factor / ratio
//   left, top: the window's place, on whole device pixels
//   buttons: each button's name and box in CSS pixels.
// The arrangement that draws the game larger is taken; where both draw it alike,
// the buttons go below in portrait and beside in landscape.
export function fitScreen(screen, ratio, size) {
  const portrait = screen.height >= screen.width;
  const choices = portrait ? [below(screen, size), beside(screen, size)] : [beside(screen, size), below(screen, size)];
  const factors = choices.map((choice) => wholeFactor(choice.room, size, ratio));
  const best = factors[1] > factors[0] ? 1 : 0;
  const { room, buttons } = choices[best];
  const factor = factors[best];
  const scale = factor > 0 ? factor / ratio : Math.min(room.width / size.width, room.height / size.height);
  const left = onDevicePixel(room.left + (room.width - size.width * scale) / 2, ratio);
  const top = onDevicePixel(room.top + Math.max(0, (room.height - size.height * scale) / 2), ratio);
  return { factor, scale, left, top, buttons };
}

// Where the name prompt goes so that it stays in sight: inside the visual viewport
// `view` (which the on-screen keyboard shrinks), centred across, in the upper part.
export function promptPlace(view, size) {
  const left = view.offsetLeft + Math.max(0, (view.width - size.width) / 2);
  const top = view.offsetTop + clamp((view.height - size.height) / 3, 0, margin * 4);
  return { left: Math.round(left), top: Math.round(top) };
}

// Keeps the page fitted: at the start, whenever the screen turns or changes size, and
// for the name prompt whenever the on-screen keyboard comes or goes.
// `onFactorChange` is told when the device pixels per game pixel change, so the
// canvas can be made again at its new size and repainted.
export class ScreenFit {
  #desktop;
  #main;
  #buttons;
  #onFactorChange;
  factor = 0;

  constructor(desktop, main, buttons, onFactorChange) {
    this.#desktop = desktop;
    this.#main = main;
    this.#buttons = buttons;
    this.#onFactorChange = onFactorChange;
    window.addEventListener('resize', () => this.apply());
    window.visualViewport?.addEventListener('resize', () => this.#placePrompt());
    window.visualViewport?.addEventListener('scroll', () => this.#placePrompt());
    new MutationObserver(() => this.#placePrompt()).observe(document.body, { childList: true });
    this.apply();
  }

  // Device pixels per game pixel for the playfield canvas.
  get ratio() { return Math.max(1, this.factor); }

  apply() {
    const ratio = window.devicePixelRatio || 1;
    const screen = { width: document.documentElement.clientWidth, height: document.documentElement.clientHeight };
    // The window is placed by the fit alone: where it was dragged does not count.
    Object.assign(this.#main.style, { left: '0px', top: '0px' });
    const size = { width: this.#main.offsetWidth, height: this.#main.offsetHeight };
    const fit = fitScreen(screen, ratio, size);
    Object.assign(this.#desktop.style, {
      width: `${size.width}px`, height: `${size.height}px`,
      transform: `translate(${fit.left}px, ${fit.top}px) scale(${fit.scale})`,
    });
    for (const { name, left, top, width, height } of fit.buttons) {
      Object.assign(this.#buttons.get(name).style, { left: `${left}px`, top: `${top}px`, width: `${width}px`, height: `${height}px` });
    }
    const before = this.factor;
    this.factor = fit.factor;
    if (fit.factor !== before) this.#onFactorChange();
    this.#placePrompt();
  }

  #placePrompt() {
    const prompt = document.getElementById('prompt');
    if (!prompt) return;
    const view = window.visualViewport ?? { offsetLeft: 0, offsetTop: 0, width: window.innerWidth, height: window.innerHeight };
    const { left, top } = promptPlace(view, { width: prompt.offsetWidth, height: prompt.offsetHeight });
    Object.assign(prompt.style, { left: `${left}px`, top: `${top}px` });
  }
}
