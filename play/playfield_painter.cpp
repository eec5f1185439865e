#include "playfield_painter.h"

#include <algorithm>

namespace kevora {

namespace {
constexpr int kGridWidth = kCols * kCellPixels;
constexpr int kGridHeight = kRows * kCellPixels;

std::size_t cellIndex(int row, int col)
{
    return std::size_t(row) * std::size_t(kCols) + std::size_t(col);
}

// One drawing operation's copies, between the copier's begin and end.
class CopiesScope {
public:
    explicit CopiesScope(TileCopier& copier) : copier(copier) { copier.beginCopies(); }
    ~CopiesScope() { copier.endCopies(); }
    CopiesScope(const CopiesScope&) = delete;
    CopiesScope& operator=(const CopiesScope&) = delete;

private:
    TileCopier& copier;
};
}  // namespace

PlayfieldPainter::PlayfieldPainter(TileCopier& tileCopier, std::optional<Tile> firstShown) : copier(tileCopier)
{
    shown.fill(firstShown);
}

void PlayfieldPainter::drawBoard(const GameState& state)
{
    // A settle cascade runs this after every single-cell fall: each cell is looked
    // up by its place in the scan, not worked out again from its pixels.
    const CopiesScope copies(copier);
    std::size_t cell = 0;
    for (std::int16_t row = 1; row <= kRows; ++row)
        for (std::int16_t col = 1; col <= kCols; ++col, ++cell)
            if (const auto tile = tileForCode(state.board[std::size_t(row)][std::size_t(col)]))
                copyToCell(cell, *tile, std::int16_t((col - 1) * kCellPixels), std::int16_t((row - 1) * kCellPixels));
}

void PlayfieldPainter::laitapalikat(const GameState& state)
{
    const std::int16_t colours[] = {state.color1, state.color2, state.color3};
    const std::int16_t xs[] = {state.x1, state.x2, state.x3};
    const std::int16_t ys[] = {state.y1, state.y2, state.y3};
    const CopiesScope copies(copier);
    for (std::size_t block = 0; block < 3; ++block) {
        // Colour 0 is no block at all: drawing its tile would erase the cell under it.
        if (colours[block] == kEmpty)
            continue;
        if (const auto tile = tileForCode(colours[block]))
            copyTile(*tile, xs[block], ys[block]);
    }
}

void PlayfieldPainter::tyhjenna(const GameState& state)
{
    const CopiesScope copies(copier);
    copyTile(Tile::tyhja, state.x1, state.y1);
    copyTile(Tile::tyhja, state.x2, state.y2);
    copyTile(Tile::tyhja, state.x3, state.y3);
}

void PlayfieldPainter::copyTile(Tile tile, std::int16_t x, std::int16_t y)
{
    const bool onCell = x >= 0 && y >= 0 && x % kCellPixels == 0 && y % kCellPixels == 0 && x < kGridWidth
        && y < kGridHeight;
    if (!onCell) {
        forgetCellsUnder(x, y);
        copier.copyTile(tile, x, y);
        return;
    }
    copyToCell(cellIndex(y / kCellPixels, x / kCellPixels), tile, x, y);
}

void PlayfieldPainter::copyToCell(std::size_t cell, Tile tile, std::int16_t x, std::int16_t y)
{
    if (shown[cell] == tile)
        return;
    shown[cell] = copier.copyTile(tile, x, y) ? std::optional<Tile>(tile) : std::nullopt;
}

void PlayfieldPainter::forget()
{
    shown.fill(std::nullopt);
}

// The cells a tile at (x, y) overlaps; the surface's last column and row, outside
// every cell, belong to none.
void PlayfieldPainter::forgetCellsUnder(std::int16_t x, std::int16_t y)
{
    const int left = std::max(int(x), 0);
    const int top = std::max(int(y), 0);
    const int right = std::min(int(x) + kCellPixels, kGridWidth);  // one past the last pixel
    const int bottom = std::min(int(y) + kCellPixels, kGridHeight);
    for (int row = top / kCellPixels; row * kCellPixels < bottom; ++row)
        for (int col = left / kCellPixels; col * kCellPixels < right; ++col)
            shown[cellIndex(row, col)] = std::nullopt;
}

}  // namespace kevora
