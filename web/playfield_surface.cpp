#include "playfield_surface.h"

#include <emscripten/emscripten.h>

// The page's side of each operation.
EM_JS(void, drawTile, (int tile, int x, int y), { Module.page.surface.copyTile(tile, x, y); });

namespace kevora {

namespace {

bool isColour(std::int16_t code)
{
    return code >= 1 && code <= kColourCount;
}

Tile tileFor(std::int16_t colour)
{
    return static_cast<Tile>(colour);
}
}  // namespace

std::array<std::int8_t, kRows * kCols> PlayfieldSurface::unknownCells()
{
    std::array<std::int8_t, kRows * kCols> cells{};
    cells.fill(kUnknown);
    return cells;
}

void PlayfieldSurface::forget()
{
    shown = unknownCells();
}

void PlayfieldSurface::copyTile(Tile tile, int x, int y)
{
    // A copy that lands exactly on a cell replaces what the cell showed; any other
    // copy is drawn as asked and leaves the cells it touches unknown.
    const bool onCell = x >= 0 && y >= 0 && x % kCellPixels == 0 && y % kCellPixels == 0
        && x / kCellPixels < kCols && y / kCellPixels < kRows;
    if (onCell) {
        std::int8_t& cell = shown[static_cast<std::size_t>((y / kCellPixels) * kCols + x / kCellPixels)];
        if (cell == static_cast<std::int8_t>(tile))
            return;
        cell = static_cast<std::int8_t>(tile);
    } else {
        for (int row = 0; row < kRows; ++row)
            for (int col = 0; col < kCols; ++col)
                if (x < (col + 1) * kCellPixels && x + kCellPixels > col * kCellPixels
                    && y < (row + 1) * kCellPixels && y + kCellPixels > row * kCellPixels)
                    shown[static_cast<std::size_t>(row * kCols + col)] = kUnknown;
    }
    drawTile(static_cast<int>(tile), x, y);
}

void PlayfieldSurface::drawBoard(const GameState& state)
{
    for (int row = 1; row <= kRows; ++row)
        for (int col = 1; col <= kCols; ++col) {
            const std::int16_t code = state.board[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
            // A value outside the four codes draws nothing: the cell keeps its pixels.
            if (code == kEmpty || isColour(code))
                copyTile(tileFor(code), (col - 1) * kCellPixels, (row - 1) * kCellPixels);
        }
}

void PlayfieldSurface::laitapalikat(const GameState& state)
{
    const std::int16_t colours[] = {state.color1, state.color2, state.color3};
    const std::int16_t xs[] = {state.x1, state.x2, state.x3};
    const std::int16_t ys[] = {state.y1, state.y2, state.y3};
    for (int block = 0; block < 3; ++block)
        if (isColour(colours[block]))
            copyTile(tileFor(colours[block]), xs[block], ys[block]);
}

void PlayfieldSurface::tyhjenna(const GameState& state)
{
    copyTile(Tile::tyhja, state.x1, state.y1);
    copyTile(Tile::tyhja, state.x2, state.y2);
    copyTile(Tile::tyhja, state.x3, state.y3);
}

}  // namespace kevora
