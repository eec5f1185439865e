// The least a page can do to show what the game shows while it plays with no input:
// once a second one tile steps down a cell on a desynchronized canvas, and each time
// it reaches the bottom, as a piece locks about every eleven seconds, a score label
// in the game's font shows two points more.
const fetchTile = async (name) => createImageBitmap(await (await fetch(`../../${name}`)).blob());
const [empty, tile] = await Promise.all([fetchTile('tyhja.png'), fetchTile('b1.png')]);
const context = document.getElementById('screen').getContext('2d', { alpha: false, desynchronized: true });
const score = document.getElementById('score');
let row = 0;
let points = 0;
setInterval(() => {
  context.drawImage(empty, 64, row * 32);
  row = (row + 1) % 11;
  context.drawImage(tile, 64, row * 32);
  if (row === 10) {
    points += 2;
    score.textContent = ` ${points}`;
  }
}, 1000);
