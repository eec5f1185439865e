// The least a page can do to answer a key: on Left and Right, one tile copied onto a
// desynchronized canvas, as the game's surface copies its tiles, lit and dark in turn.
const fetchTile = async (name) => createImageBitmap(await (await fetch(`../../${name}`)).blob());
const [empty, tile] = await Promise.all([fetchTile('tyhja.png'), fetchTile('b1.png')]);
const context = document.getElementById('screen').getContext('2d', { alpha: false, desynchronized: true });
let lit = false;
document.addEventListener('keydown', (event) => {
  if (event.key !== 'ArrowLeft' && event.key !== 'ArrowRight') return;
  event.preventDefault();
  lit = !lit;
  context.drawImage(lit ? tile : empty, 0, 320);
}, true);
document.documentElement.dataset.ready = 'true';
