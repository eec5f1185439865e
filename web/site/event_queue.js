// The game's event queue. The rules run one event at a time, and an event can hold
// them for a while (a sound playing to its end, the name prompt): whatever arrives
// meanwhile waits, in order, as a desktop message queue would hold it. A clock tick
// is dropped while another tick still waits, and while a modal prompt is open
// nothing is taken at all.
export class EventQueue {
  #waiting = [];
  #running = false;
  modal = false;
  #repaintWaits = false;
  #repaint = null;

  // Key presses and menu commands.
  post(run) {
    if (this.modal) return;
    this.#waiting.push({ tick: false, run });
    this.#drain();
  }

  // A call the game asks for itself, to run once the events already waiting have:
  // never refused, since the game counts on it (a held key is let through by it).
  postBehind(run) {
    this.#waiting.push({ tick: false, run });
    this.#drain();
  }

  postTick(run) {
    if (this.modal || this.#waiting.some((event) => event.tick)) return;
    this.#waiting.push({ tick: true, run });
    this.#drain();
  }

  // A repaint is owed whatever else happens, modal prompt or not; it runs as soon as
  // the rules are free.
  postRepaint(run) {
    this.#repaint = run;
    if (!this.#repaintWaits) {
      this.#repaintWaits = true;
      this.#waiting.unshift({ tick: false, run: () => { this.#repaintWaits = false; return this.#repaint(); } });
    }
    this.#drain();
  }

  get busy() { return this.#running; }

  // An event that has ended on return lets the next one run at once; one that hands
  // back a promise holds the queue until it settles.
  #drain() {
    if (this.#running) return;
    this.#running = true;
    while (this.#waiting.length > 0) {
      const event = this.#waiting.shift();
      let result;
      try {
        result = event.run();
      } catch (error) {
        console.error(error);
        continue;
      }
      if (typeof result?.then === 'function') {
        result.then(undefined, (error) => console.error(error)).then(() => {
          this.#running = false;
          this.#drain();
        });
        return;
      }
    }
    this.#running = false;
  }
}
