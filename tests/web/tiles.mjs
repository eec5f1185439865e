// The four playfield tiles drawn from their description, pixel by pixel, to check
// the screen against: an all-black empty tile, and three raised blocks.
const colours = {
  1: { face: [255, 255, 0], highlight: [255, 255, 191], shadow: [207, 200, 0], disc: [160, 167, 0] },
  2: { face: [0, 255, 0], highlight: [175, 255, 175], shadow: [0, 208, 0], disc: [0, 135, 0] },
  3: { face: [79, 72, 255], highlight: [96, 96, 255], shadow: [0, 0, 255], disc: [0, 0, 192] },
};
const black = [0, 0, 0];
const discRows = { 11: [14, 17], 20: [14, 17], 12: [13, 18], 19: [13, 18], 13: [12, 19], 18: [12, 19] };

function part(x, y) {
  if (x === 0 || x === 31 || y === 0 || y === 31) return 'outline';
  if (y === 1) return x <= 29 ? 'highlight' : 'shadow';
  if (y === 2) return x <= 28 ? 'highlight' : 'shadow';
  if (y === 29) return x <= 2 ? 'highlight' : 'shadow';
  if (y === 30) return x === 1 ? 'highlight' : 'shadow';
  if (x <= 2) return 'highlight';
  if (x >= 29) return 'shadow';
  const [from, to] = discRows[y] ?? (y >= 14 && y <= 17 ? [11, 20] : [99, 0]);
  return x >= from && x <= to ? 'disc' : 'face';
}

// The colour of pixel (x, y) of tile code 0 (empty) to 3.
export function tilePixel(code, x, y) {
  if (code === 0) return black;
  const where = part(x, y);
  return where === 'outline' ? black : colours[code][where];
}

// Which tile a cell of the screen shows, exactly: 0 to 3, or -1 when it is none of
// them. pixels: RGBA rows of `width`; the cell's top-left at (left, top); each tile
// pixel a block of `scale` x `scale` screen pixels.
export function tileAt(pixels, left, top, scale = 1) {
  for (let code = 0; code <= 3; ++code) {
    let same = true;
    for (let y = 0; y < 32 * scale && same; ++y) {
      for (let x = 0; x < 32 * scale && same; ++x) {
        const at = ((top + y) * pixels.width + left + x) * 4;
        const want = tilePixel(code, Math.floor(x / scale), Math.floor(y / scale));
        same = pixels.data[at] === want[0] && pixels.data[at + 1] === want[1] && pixels.data[at + 2] === want[2];
      }
    }
    if (same) return code;
  }
  return -1;
}

// The playfield as shown: 11 rows of 7 tile codes, from a screenshot of the canvas.
export function cellsShown(pixels, scale = 1) {
  const rows = [];
  for (let row = 0; row < 11; ++row) {
    const cells = [];
    for (let col = 0; col < 7; ++col) cells.push(tileAt(pixels, col * 32 * scale, row * 32 * scale, scale));
    rows.push(cells);
  }
  return rows;
}
