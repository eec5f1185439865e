// The game's windows inside the page: the main window, and the About and high-score
// windows that open beside it at the same places, measured from the main window's
// client area, as on the desktop (each window carries its client area's place on the
// screen). A window with the keyboard focus inside it is the active one; clicking a
// window brings it to the front and activates it.
const clientPlace = (frame) => [Number(frame.dataset.clientLeft), Number(frame.dataset.clientTop)];

// The corner by which the player sizes a window with a sizable border.
function onSizingCorner(event) {
  const client = event.target.closest('.sizable > .client');
  if (!client) return false;
  const box = client.getBoundingClientRect();
  return event.clientX >= box.right - 16 && event.clientY >= box.bottom - 16;
}

export class PageWindows {
  #desktop;
  #main;
  #queue;
  #top = 10;

  constructor(desktop, main, queue) {
    this.#desktop = desktop;
    this.#main = main;
    this.#queue = queue;
    this.#watch(main);
    document.addEventListener('focusin', () => this.#markActive());
    document.addEventListener('focusout', () => queueMicrotask(() => this.#markActive()));
  }

  // The window that holds the keyboard focus: 'Form1', 'Form2', 'Form3', 'prompt' or null.
  get active() {
    const holder = document.activeElement?.closest('[data-window]');
    return holder ? holder.dataset.window : null;
  }

  activateMain() {
    if (!this.#main.hidden) this.#focus(this.#main);
  }

  // Opens a window from its template, or brings the open one to the front; either
  // way it becomes active. Returns whether it was made just now.
  open(id) {
    let frame = document.getElementById(id);
    const made = !frame;
    if (made) {
      frame = document.getElementById(`${id}-template`).content.firstElementChild.cloneNode(true);
      this.#desktop.append(frame);
      this.#place(frame);
      frame.querySelector('.close-box').addEventListener('click', () => this.close(id));
      frame.querySelector('.form-button')?.addEventListener('click', () => this.close(id));
      this.#watch(frame);
    }
    this.#focus(frame);
    return made;
  }

  close(id) {
    document.getElementById(id)?.remove();
    this.activateMain();
    this.#markActive();
  }

  closeMain() {
    this.#main.hidden = true;
    document.getElementById('closed-note').hidden = false;
    this.#markActive();
  }

  // The modal name prompt: nothing reaches the game until it is answered. Resolves
  // with the text entered, unchanged, or with the empty text when cancelled. The
  // field takes at most `limit` UTF-16 units, typed or pasted.
  askName(prompt, title, defaultText, limit) {
    const cover = document.getElementById('prompt-template').content.firstElementChild.cloneNode(true);
    const form = cover.querySelector('form');
    const input = cover.querySelector('#prompt-input');
    form.dataset.window = 'prompt';
    cover.querySelector('#prompt-title').textContent = title;
    cover.querySelector('#prompt-text').textContent = prompt;
    input.maxLength = limit;
    input.value = defaultText;
    this.#queue.modal = true;
    document.body.append(cover);
    input.focus();
    return new Promise((resolve) => {
      const answer = (text) => {
        cover.remove();
        this.#queue.modal = false;
        this.activateMain();
        resolve(text);
      };
      form.addEventListener('submit', (event) => { event.preventDefault(); answer(input.value); });
      cover.querySelector('#prompt-cancel').addEventListener('click', () => answer(''));
      cover.querySelector('.close-box').addEventListener('click', () => answer(''));
      form.addEventListener('keydown', (event) => { if (event.key === 'Escape') answer(''); });
      // The page behind takes no click while the prompt is open.
      cover.addEventListener('pointerdown', (event) => { if (!form.contains(event.target)) event.preventDefault(); });
    });
  }

  #place(frame) {
    const [mainLeft, mainTop] = clientPlace(this.#main);
    const [frameLeft, frameTop] = clientPlace(frame);
    const client = frame.querySelector('.client');
    const origin = this.#main.querySelector('.client');
    const left = origin.offsetLeft + this.#main.offsetLeft + this.#main.clientLeft + frameLeft - mainLeft;
    const top = origin.offsetTop + this.#main.offsetTop + this.#main.clientTop + frameTop - mainTop;
    frame.style.left = `${left - client.offsetLeft - frame.clientLeft}px`;
    frame.style.top = `${top - client.offsetTop - frame.clientTop}px`;
  }

  #watch(frame) {
    frame.addEventListener('pointerdown', (event) => {
      if (event.target.closest('button, input, .menubar')) return;
      // The browser sizes a sizable window by its corner only if the press is its own.
      if (!onSizingCorner(event)) event.preventDefault();
      this.#focus(frame);
    });
    const bar = frame.querySelector(':scope > .titlebar');
    bar?.addEventListener('pointerdown', (event) => this.#drag(frame, event));
  }

  #drag(frame, start) {
    if (start.target.closest('button')) return;
    // On a touch screen the windows are shown scaled to fit it, and the finger's
    // travel is in the screen's pixels, not the windows' own.
    const scale = new DOMMatrixReadOnly(getComputedStyle(this.#desktop).transform).a;
    const left = frame.offsetLeft;
    const top = frame.offsetTop;
    const move = (event) => {
      frame.style.left = `${left + (event.clientX - start.clientX) / scale}px`;
      frame.style.top = `${top + (event.clientY - start.clientY) / scale}px`;
    };
    const stop = () => {
      document.removeEventListener('pointermove', move);
      document.removeEventListener('pointerup', stop);
    };
    document.addEventListener('pointermove', move);
    document.addEventListener('pointerup', stop);
  }

  #focus(frame) {
    frame.style.zIndex = String(++this.#top);
    const target = frame === this.#main ? document.getElementById('screen')
      : frame.querySelector('.form-button') ?? frame;
    target.focus({ preventScroll: true });
    this.#markActive();
  }

  #markActive() {
    const active = this.active;
    for (const frame of document.querySelectorAll('.window')) {
      frame.classList.toggle('active', frame.dataset.window === active);
    }
  }
}
