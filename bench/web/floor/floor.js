// The least a page can do to show a picture: one canvas, one tile drawn on it, the
// floor the game's page is measured against.
const response = await fetch('../b1.png');
const tile = await createImageBitmap(await response.blob());
document.getElementById('screen').getContext('2d').drawImage(tile, 64, 0);
