// The rules wait for a sound's end, as on the desktop: what arrives meanwhile runs
// after it, in order. With sound off, before the player's first key, or with a file
// that cannot be played, nothing waits.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { openGame, sleep, startBrowser } from './harness.mjs';

const soundSeconds = 0.6;
const longSoundSeconds = 4;

// A plain 16-bit mono WAV of a tone, `seconds` long.
function toneWav(seconds, rate = 8000) {
  const frames = Math.round(seconds * rate);
  const wav = Buffer.alloc(44 + frames * 2);
  wav.write('RIFF', 0); wav.writeUInt32LE(36 + frames * 2, 4); wav.write('WAVE', 8);
  wav.write('fmt ', 12); wav.writeUInt32LE(16, 16); wav.writeUInt16LE(1, 20); wav.writeUInt16LE(1, 22);
  wav.writeUInt32LE(rate, 24); wav.writeUInt32LE(rate * 2, 28); wav.writeUInt16LE(2, 32); wav.writeUInt16LE(16, 34);
  wav.write('data', 36); wav.writeUInt32LE(frames * 2, 40);
  for (let i = 0; i < frames; ++i) wav.writeInt16LE(Math.round(3000 * Math.sin(i / 4)), 44 + i * 2);
  return wav;
}

// Everything the page does with the canvas, the audio and the score, on its own clock.
function watch() {
  window.seen = { draws: [], sounds: [], alerts: [], scores: [] };
  const plainDraw = CanvasRenderingContext2D.prototype.drawImage;
  CanvasRenderingContext2D.prototype.drawImage = function (image, x, y) {
    window.seen.draws.push({ x, y, at: performance.now() });
    return plainDraw.apply(this, arguments);
  };
  const plainStart = AudioBufferSourceNode.prototype.start;
  AudioBufferSourceNode.prototype.start = function (...args) {
    const sound = { at: performance.now(), seconds: this.buffer.duration };
    window.seen.sounds.push(sound);
    this.addEventListener('ended', () => { sound.endedAt = performance.now(); });
    return plainStart.apply(this, args);
  };
  const plainTone = OscillatorNode.prototype.start;
  OscillatorNode.prototype.start = function (...args) {
    window.seen.alerts.push(performance.now());
    return plainTone.apply(this, args);
  };
  document.addEventListener('DOMContentLoaded', () => {
    const score = document.getElementById('Scr');
    new MutationObserver(() => window.seen.scores.push({ text: score.textContent, at: performance.now() }))
      .observe(score, { childList: true, characterData: true, subtree: true });
  });
}

let env;
before(async () => {
  env = await startBrowser({ overrides: new Map([['/snd1.wav', toneWav(soundSeconds)], ['/snd2.wav', toneWav(soundSeconds)],
  ]) });
});
after(async () => { await env?.close(); });

const stillClock = 1e-6;
const seen = (page) => page.evaluate(() => window.seen);
// The first draw at a pixel column after a moment.
const drawAt = (log, x, from) => log.draws.find((d) => d.x === x && d.at >= from);

async function pressAndMark(page, key) {
  const at = await page.evaluate(() => performance.now());
  await page.keyboard.press(key);
  return at;
}

test('a rotation shows its colours once the sound has ended, and a key pressed meanwhile runs after it', async () => {
  const page = await openGame(env, { before: watch, ticksFaster: stillClock });
  const pressed = await pressAndMark(page, 'ArrowUp');
  await page.keyboard.press('ArrowLeft');
  await page.waitForFunction((from) => window.seen.draws.some((d) => d.x === 32 && d.at >= from), { timeout: 5000 }, pressed);
  const log = await seen(page);
  assert.equal(log.sounds.length, 1);
  const [sound] = log.sounds;
  assert.equal(sound.seconds, soundSeconds);
  const heard = sound.at + 0.9 * soundSeconds * 1000;
  // Nothing is drawn while the sound plays: the rotated colours (where they differ)
  // come after it, and only then does the left key move the piece.
  const during = log.draws.filter((d) => d.at >= pressed && d.at < heard);
  assert.deepEqual(during, [], 'drawn during the sound');
  const moved = drawAt(log, 32, pressed);
  assert.ok(moved.at >= heard, `the key pressed during the sound ran ${moved.at - sound.at} ms into it`);
  await page.close();
});

// Regression: every repeat of a key held through a sound reached the game, so the
// piece went on stepping long after the key was let go.
test('a held key\'s repeats that pile up during a sound count as one, and keep their place', async () => {
  const page = await openGame(env, { before: watch, ticksFaster: stillClock });
  const pressed = await pressAndMark(page, 'ArrowUp');
  // Down held through the sound: its press, then the keyboard's repeats of it.
  for (let i = 0; i < 9; ++i) await page.keyboard.down('ArrowDown');
  await page.keyboard.up('ArrowDown');
  await page.keyboard.press('ArrowRight');
  const typed = await page.evaluate(() => performance.now());
  // Right moves the piece's last block from column 5 to 6.
  await page.waitForFunction((from) => window.seen.draws.some((d) => d.x === 160 && d.at >= from), { timeout: 5000 },
    pressed);
  const log = await seen(page);
  const [sound] = log.sounds;
  assert.ok(typed < sound.at + soundSeconds * 1000, 'the keys were typed after the sound had ended: nothing waited');
  // The press and the repeats folded into one: two steps, both before Right.
  assert.equal(drawAt(log, 160, pressed).y, 64, 'Down held through the sound did not step the piece two rows');
  assert.ok(log.draws.every((d) => d.at < pressed || d.y <= 64), 'the piece stepped more than two rows');
  await page.close();
});

test('the lock sequence goes on only after the lock sound; a key pressed during it moves the next piece', async () => {
  const page = await openGame(env, { before: watch });
  for (let i = 0; i < 10; ++i) await page.keyboard.press('ArrowDown');
  await page.waitForFunction(() => window.seen.sounds.length === 1, { timeout: 5000 });
  await page.keyboard.press('ArrowLeft');
  await page.waitForFunction(() => window.seen.scores.some((s) => s.text !== ' 0'), { timeout: 5000 });
  await sleep(100);
  const log = await seen(page);
  const [sound] = log.sounds;
  // The score a lock gives, whatever the piece's random colours made of it.
  const locked = log.scores.find((s) => s.text !== ' 0');
  assert.ok(locked.at >= sound.at + 0.9 * soundSeconds * 1000, `the score rose ${locked.at - sound.at} ms into the sound`);
  // The next piece is drawn at its spawn cells and then, moved by the waiting key, one cell to the left.
  const moved = drawAt(log, 32, locked.at);
  assert.ok(moved && moved.y === 0, 'the key pressed during the sound moved the next piece');
  await page.close();
});

test('with sound off, before the first key, and for a file that cannot play, nothing waits', async () => {
  // Before the first key or click: the piece falls and locks in silence, at the clock's pace.
  const quiet = await openGame(env, { before: watch, ticksFaster: 20 });
  await quiet.waitForFunction(() => window.seen.scores.some((s) => s.text !== ' 0'), { timeout: 5000 });
  assert.deepEqual((await seen(quiet)).sounds, []);
  await quiet.close();

  // Sound turned off: a rotation and a key at once. With a long sound a wait could not
  // pass for the browser's own delay on a busy machine.
  env.overrides.set('/snd1.wav', toneWav(longSoundSeconds));
  const offContext = await env.browser.createBrowserContext();
  const off = await openGame(env, { context: offContext, before: watch, ticksFaster: stillClock });
  await off.keyboard.down('Alt');
  await off.keyboard.press('g');
  await off.keyboard.up('Alt');
  await off.keyboard.press('t');
  const pressed = await pressAndMark(off, 'ArrowUp');
  await off.keyboard.press('ArrowLeft');
  await off.waitForFunction((from) => window.seen.draws.some((d) => d.x === 32 && d.at >= from), {}, pressed);
  let log = await seen(off);
  assert.deepEqual(log.sounds, []);
  assert.ok(drawAt(log, 32, pressed).at - pressed < longSoundSeconds * 500, 'no wait with sound off');
  await offContext.close();

  // snd1.wav not a sound at all: the alert stands in for it, and nothing waits for it.
  env.overrides.set('/snd1.wav', Buffer.from('RIFF....WAVEnot a sound'));
  const context = await env.browser.createBrowserContext();
  const broken = await openGame(env, { context, before: watch, ticksFaster: stillClock });
  const rotated = await pressAndMark(broken, 'ArrowUp');
  await broken.keyboard.press('ArrowLeft');
  await broken.waitForFunction((from) => window.seen.draws.some((d) => d.x === 32 && d.at >= from) && window.seen.alerts.length > 0,
    {}, rotated);
  log = await seen(broken);
  assert.deepEqual(log.sounds, []);
  assert.equal(log.alerts.length, 1);
  // Neither for the alert nor for the file's end that never comes.
  assert.ok(drawAt(log, 32, rotated).at - rotated < longSoundSeconds * 500, 'no wait for the alert');
  await context.close();
});
