// The page's sound output. A browser lets a page sound only after the player's
// first key or click, so the audio is woken then; between sounds it is suspended,
// so an idle game costs nothing.
export class AudioOut {
  #files = [null, null];
  #buffers = [null, null];
  #context = null;
  #playing = 0;

  prepare(effect, bytes) {
    this.#files[effect] = bytes;
    if (this.#context) this.#decode(effect);
  }

  // Called at every key and click; the first one wakes the audio.
  wake() {
    if (this.#context || typeof AudioContext !== 'function') return;
    this.#context = new AudioContext();
    this.#context.suspend();
    this.#files.forEach((bytes, effect) => bytes && this.#decode(effect));
  }

  // False before the player's first key or click.
  mayPlay() {
    return this.#context !== null && navigator.userActivation?.hasBeenActive === true;
  }

  // 1 once the sound has played to its end, 0 when no sound may play yet, -1 when the
  // browser cannot play the file.
  async playToEnd(effect) {
    if (!this.mayPlay()) return 0;
    const buffer = await this.#buffers[effect];
    if (!buffer) return -1;
    this.#playing += 1;
    await this.#context.resume();
    if (this.#context.state !== 'running') {
      this.#rest();
      return 0;
    }
    const source = new AudioBufferSourceNode(this.#context, { buffer });
    source.connect(this.#context.destination);
    await new Promise((resolve) => {
      // Should the browser never report the end, the game still goes on.
      const lost = setTimeout(resolve, buffer.duration * 1000 + 1000);
      source.addEventListener('ended', () => { clearTimeout(lost); resolve(); }, { once: true });
      source.start();
    });
    this.#rest();
    return 1;
  }

  // The short alert that stands in for a sound that cannot be played; nothing waits for it.
  alert() {
    if (!this.mayPlay()) return;
    const context = this.#context;
    this.#playing += 1;
    context.resume().then(() => {
      const tone = new OscillatorNode(context, { type: 'square', frequency: 880 });
      const level = new GainNode(context, { gain: 0.1 });
      tone.connect(level).connect(context.destination);
      tone.addEventListener('ended', () => this.#rest(), { once: true });
      tone.start();
      tone.stop(context.currentTime + 0.1);
    });
  }

  #rest() {
    this.#playing -= 1;
    if (this.#playing === 0) this.#context.suspend();
  }

  #decode(effect) {
    const bytes = this.#files[effect];
    this.#buffers[effect] = this.#context.decodeAudioData(bytes.slice().buffer).catch(() => null);
  }
}
