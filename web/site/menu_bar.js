// The main window's menu bar: menus open by the mouse or by Alt and their access key;
// in an open menu the access keys, the arrow keys, Enter and Esc work as on the desktop.
// Each menu's title is a menu item of the bar that says whether its menu is open.
export class MenuBar {
  #menus;
  #open = null;
  #highlighted = -1;
  #onCommand;

  constructor(root, onCommand) {
    this.#onCommand = onCommand;
    this.#menus = [...root.querySelectorAll('.menu')].map((element) => ({
      element,
      title: element.querySelector('.menu-title'),
      list: element.querySelector('.menu-items'),
      items: [...element.querySelectorAll('.menu-items [role=menuitem]')],
    }));
    for (const menu of this.#menus) {
      // The game keeps the keyboard focus while menus open and close.
      menu.element.addEventListener('pointerdown', (event) => event.preventDefault());
      menu.title.addEventListener('click', () => (this.#open === menu ? this.close() : this.#show(menu, -1)));
      menu.title.addEventListener('pointerenter', () => { if (this.#open && this.#open !== menu) this.#show(menu, -1); });
      menu.items.forEach((item, index) => {
        item.addEventListener('click', () => this.#choose(menu, index));
        item.addEventListener('pointerenter', () => this.#highlight(index));
      });
    }
    document.addEventListener('pointerdown', (event) => {
      if (this.#open && !root.contains(event.target)) this.close();
    }, true);
  }

  get isOpen() { return this.#open !== null; }

  // Alt with a menu's access key; returns whether one opened.
  openByAccessKey(letter) {
    const menu = this.#menus.find((m) => m.title.dataset.access === letter);
    if (!menu) return false;
    this.#show(menu, 0);
    return true;
  }

  // Keys while a menu is open; every key is the menu's then.
  handleKey(event) {
    const menu = this.#open;
    const letter = event.key.length === 1 ? event.key.toLowerCase() : '';
    switch (event.key) {
      case 'Escape': this.close(); return;
      case 'ArrowDown': this.#highlight((this.#highlighted + 1) % menu.items.length); return;
      case 'ArrowUp': this.#highlight((this.#highlighted + menu.items.length - 1) % menu.items.length); return;
      case 'ArrowRight':
      case 'ArrowLeft': {
        const step = event.key === 'ArrowRight' ? 1 : this.#menus.length - 1;
        this.#show(this.#menus[(this.#menus.indexOf(menu) + step) % this.#menus.length], 0);
        return;
      }
      case 'Enter':
      case ' ':
        if (this.#highlighted >= 0) this.#choose(menu, this.#highlighted);
        return;
    }
    if (event.altKey && this.openByAccessKey(letter)) return;
    const index = menu.items.findIndex((item) => item.dataset.access === letter);
    if (index >= 0) this.#choose(menu, index);
  }

  close() {
    if (!this.#open) return;
    this.#open.element.classList.remove('open');
    this.#open.title.setAttribute('aria-expanded', 'false');
    this.#open.list.hidden = true;
    this.#open = null;
    this.#highlight(-1);
  }

  #show(menu, highlighted) {
    this.close();
    this.#open = menu;
    menu.element.classList.add('open');
    menu.title.setAttribute('aria-expanded', 'true');
    menu.list.hidden = false;
    this.#highlight(highlighted);
  }

  #highlight(index) {
    this.#menus.forEach((m) => m.items.forEach((item) => item.classList.remove('highlighted')));
    this.#highlighted = index;
    if (this.#open && index >= 0) this.#open.items[index].classList.add('highlighted');
  }

  #choose(menu, index) {
    const command = Number(menu.items[index].dataset.command);
    this.close();
    this.#onCommand(command);
  }
}
