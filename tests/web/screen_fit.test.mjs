// The touch screen's layout, worked out alone for screens from the smallest phones
// to tablets, upright and turned: the window and the buttons on screen and apart,
// the game at the most whole device pixels per game pixel, and the name prompt in
// the part of the screen the on-screen keyboard leaves.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { test } from 'node:test';

// The page's own module, loaded as the browser loads it: as a module, whatever node
// takes a .js file outside this folder to be.
const source = await readFile(new URL('../../web/site/screen_fit.js', import.meta.url), 'utf8');
const { fitScreen, promptPlace, buttonNames } = await import(`data:text/javascript;base64,${Buffer.from(source).toString('base64')}`);

const windowSize = { width: 371, height: 413 };
const ratios = [1.5, 1.75, 2, 2.625, 3, 3.5];
const sizes = [[320, 568], [360, 640], [375, 667], [390, 844], [412, 915], [600, 960], [768, 1024], [800, 1280], [1024, 1366]];
const screens = ratios.flatMap((ratio) => sizes.flatMap(([w, h]) => [[w, h, ratio], [h, w, ratio]]));

const boxOf = (left, top, width, height) => ({ left, top, right: left + width, bottom: top + height });
const overlap = (p, q) => p.left < q.right && q.left < p.right && p.top < q.bottom && q.top < p.bottom;
const onDevicePixel = (css, ratio) => Math.abs(css * ratio - Math.round(css * ratio)) < 1e-6;

test('on every screen the window and the buttons are on screen and apart, the window on whole device pixels', () => {
  for (const [width, height, ratio] of screens) {
    const where = `${width} x ${height} at ${ratio}`;
    const fit = fitScreen({ width, height }, ratio, windowSize);
    assert.ok(fit.factor >= 1, `${where}: the game drawn at ${fit.factor}`);
    assert.equal(fit.scale, fit.factor / ratio, where);
    assert.ok(onDevicePixel(fit.left, ratio) && onDevicePixel(fit.top, ratio), `${where}: the window at ${fit.left}, ${fit.top}`);
    const shown = boxOf(fit.left, fit.top, windowSize.width * fit.scale, windowSize.height * fit.scale);
    const onScreen = (box) => box.left >= 0 && box.top >= 0 && box.right <= width + 1e-9 && box.bottom <= height + 1e-9;
    assert.ok(onScreen(shown), `${where}: the window ${JSON.stringify(shown)}`);
    assert.deepEqual(fit.buttons.map((b) => b.name), buttonNames, where);
    const buttons = fit.buttons.map((b) => boxOf(b.left, b.top, b.width, b.height));
    buttons.forEach((box, i) => {
      assert.ok(onScreen(box), `${where}: ${buttonNames[i]} ${JSON.stringify(box)}`);
      assert.ok(!overlap(box, shown), `${where}: ${buttonNames[i]} over the window`);
      assert.ok(fit.buttons[i].width >= 44 && fit.buttons[i].height >= 44, `${where}: ${buttonNames[i]} a finger wide`);
      buttons.slice(i + 1).forEach((other, j) => assert.ok(!overlap(box, other), `${where}: ${buttonNames[i]} over ${buttonNames[i + 1 + j]}`));
    });
  }
});

// The buttons keep this far from the window, as from the screen's edges.
const margin = 8;

test('one more device pixel per game pixel would not fit in the room the buttons leave', () => {
  for (const [width, height, ratio] of screens) {
    const fit = fitScreen({ width, height }, ratio, windowSize);
    const grown = { width: windowSize.width * (fit.factor + 1) / ratio, height: windowSize.height * (fit.factor + 1) / ratio };
    const inRow = fit.buttons.every((b) => b.top === fit.buttons[0].top);
    const room = inRow
      ? { width, height: fit.buttons[0].top - margin }
      : { width: Math.min(...fit.buttons.filter((b) => b.left > width / 2).map((b) => b.left))
          - Math.max(...fit.buttons.filter((b) => b.left < width / 2).map((b) => b.left + b.width)) - 2 * margin, height };
    assert.ok(grown.width > room.width || grown.height > room.height,
      `${width} x ${height} at ${ratio}: ${fit.factor + 1} fits in ${JSON.stringify(room)}`);
  }
});

test('a screen too small for even one device pixel per game pixel still shows the whole window, shrunk', () => {
  const fit = fitScreen({ width: 320, height: 480 }, 1, windowSize);
  assert.equal(fit.factor, 0);
  assert.ok(fit.scale < 1);
  assert.ok(fit.left >= 0 && fit.left + windowSize.width * fit.scale <= 320);
  assert.ok(fit.top >= 0);
});

test('the name prompt stays inside the visual viewport as the on-screen keyboard shrinks it', () => {
  const prompt = { width: 342, height: 120 };
  for (const view of [
    { offsetLeft: 0, offsetTop: 0, width: 360, height: 640 },
    { offsetLeft: 0, offsetTop: 0, width: 360, height: 330 },
    { offsetLeft: 0, offsetTop: 0, width: 640, height: 150 },
    { offsetLeft: 0, offsetTop: 120, width: 412, height: 400 },
  ]) {
    const { left, top } = promptPlace(view, prompt);
    assert.ok(left >= view.offsetLeft && left + prompt.width <= view.offsetLeft + view.width, JSON.stringify(view));
    assert.ok(top >= view.offsetTop && top + prompt.height <= view.offsetTop + view.height, JSON.stringify(view));
  }
});
