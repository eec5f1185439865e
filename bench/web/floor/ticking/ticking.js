// The least a page can do to play with no input: once a second, one tile steps
// down a cell on a desynchronized canvas, as the game's piece does, and nothing else.
const fetchTile = async (name) => createImageBitmap(await (await fetch(`../../${name}`)).blob());
const [empty, tile] = await Promise.all([fetchTile('tyhja.png'), fetchTile('b1.png')]);
const context = document.getElementById('screen').getContext('2d', { alpha: false, desynchronized: true });
let row = 0;
setInterval(() => {
  context.drawImage(empty, 64, row * 32);
  row = (row + 1) % 11;
  context.drawImage(tile, 64, row * 32);
}, 1000);
