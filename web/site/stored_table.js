// The high-score table as the page keeps it. Its text lives under its key of local
// storage, where players' tables are and where a table put there by hand is read.
// Beside it, IndexedDB holds the last rewrite made under the tabs' lock as
// {generation, text}, and local storage that rewrite's generation under a second key.
// Chromium can grant the lock to a tab in another process before the last holder's
// write has reached that tab's copy of local storage; IndexedDB's reads follow every
// finished write in any tab, so the record read once the lock is held tells a stale
// copy, and its text is then the table. Where IndexedDB is missing or fails, local
// storage alone is read and written.
const databaseName = 'kevora';
const recordStore = 'tables';
const generationSuffix = '.generation';
// IndexedDB answers in milliseconds; one that does not answer within this must not
// keep the lock, and the table is then read and written as if it were missing.
const recordPatience = 2000;

function within(promise, fallback) {
  return new Promise((resolve) => {
    const timer = setTimeout(() => resolve(fallback), recordPatience);
    promise.then((value) => { clearTimeout(timer); resolve(value); });
  });
}

const isRecord = (value) => Number.isSafeInteger(value?.generation) && value.generation > 0
  && typeof value.text === 'string';

export class StoredTable {
  #database = null;
  // The record as read once the lock was taken and as this tab rewrote it since;
  // null while the lock is not held.
  #record = null;
  #writing = Promise.resolve();

  // Once the lock is held: reads the last rewrite's record. Resolves either way.
  async catchUp(key) {
    const record = await within(this.#get(key), null);
    this.#record = record ? { key, ...record } : null;
  }

  // The table's text, or null when there is none; throws as local storage does.
  read(key) {
    const text = localStorage.getItem(key);
    const record = this.#record;
    if (record?.key === key && record.generation > this.#storedGeneration(key)) return record.text;
    return text;
  }

  // Throws as local storage does when the text cannot be written.
  write(key, text) {
    localStorage.setItem(key, text);
    const generation = Math.max(this.#storedGeneration(key), this.#record?.generation ?? 0) + 1;
    // Written after the text, so a tab that sees this generation has the text too.
    // Should it not fit, the record still says that this copy is not behind.
    try {
      localStorage.setItem(key + generationSuffix, String(generation));
    } catch {
      // The text is written; the record below carries the generation.
    }
    this.#record = { key, generation, text };
    const previous = this.#writing;
    this.#writing = previous.then(() => within(this.#put(key, { generation, text }), undefined));
  }

  // Resolves once this tab's rewrites are in IndexedDB (or failed there): only then
  // may the lock go to another tab.
  settle() {
    this.#record = null;
    return this.#writing;
  }

  // Missing, unparsable or refused counts as none: a table put there by hand before
  // any rewrite has no generation.
  #storedGeneration(key) {
    try {
      const generation = Number(localStorage.getItem(key + generationSuffix));
      return Number.isSafeInteger(generation) && generation > 0 ? generation : 0;
    } catch {
      return 0;
    }
  }

  #open() {
    this.#database ??= new Promise((resolve) => {
      try {
        const request = indexedDB.open(databaseName, 1);
        request.onupgradeneeded = () => request.result.createObjectStore(recordStore);
        request.onsuccess = () => resolve(request.result);
        request.onerror = () => resolve(null);
      } catch {
        resolve(null);
      }
    });
    return this.#database;
  }

  async #get(key) {
    const database = await this.#open();
    if (!database) return null;
    return new Promise((resolve) => {
      try {
        const request = database.transaction(recordStore, 'readonly').objectStore(recordStore).get(key);
        request.onsuccess = () => resolve(isRecord(request.result)
          ? { generation: request.result.generation, text: request.result.text } : null);
        request.onerror = () => resolve(null);
      } catch {
        resolve(null);
      }
    });
  }

  async #put(key, record) {
    const database = await this.#open();
    if (!database) return;
    await new Promise((resolve) => {
      try {
        const transaction = database.transaction(recordStore, 'readwrite');
        transaction.objectStore(recordStore).put(record, key);
        transaction.oncomplete = transaction.onerror = transaction.onabort = () => resolve();
      } catch {
        resolve();
      }
    });
  }
}
