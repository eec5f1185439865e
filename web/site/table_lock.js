// The lock a tab holds while it rewrites the high-score table, through the
// browser's Web Locks: every tab of the site asks for the same name, the browser
// grants it to one at a time, and a tab that closes or crashes lets it go.
export class TableLock {
  #letGo = null;

  // Resolves with null once the lock is held, or with why it could not be had
  // within `patience` milliseconds.
  take(name, patience) {
    // A page from a plain-HTTP host other than this machine has no Web Locks. It
    // rewrites unlocked: refusing would lose every score to guard against a second
    // tab ending a game in the same instant.
    if (!navigator.locks) return Promise.resolve(null);
    const giveUp = new AbortController();
    const timer = setTimeout(() => giveUp.abort(), patience);
    return new Promise((resolve) => {
      navigator.locks.request(name, { signal: giveUp.signal }, () => {
        clearTimeout(timer);
        resolve(null);
        return new Promise((letGo) => { this.#letGo = letGo; });
      }).catch((error) => {
        clearTimeout(timer);
        resolve(error?.name === 'AbortError'
          ? `another tab held it for ${patience / 1000} seconds` : String(error?.message ?? error));
      });
    });
  }

  // Lets the lock go once `after` (a promise that always resolves) has.
  letGo(after = Promise.resolve()) {
    const letGo = this.#letGo;
    this.#letGo = null;
    after.then(() => letGo?.());
  }
}
