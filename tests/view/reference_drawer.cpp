/*
 * Paints tiles into a single picture that starts black and keeps whatever later calls don't cover.
 * The board, piece and clearing calls all end in copyTile; drawBoard turns 1-based cells into
 * pixels, while a piece's coordinates are pixels already.
 */
#include "reference_drawer.h"

#include <QPainter>

#include "playfield_surface.h"

namespace kevora::test {

ReferenceDrawer::ReferenceDrawer(const TileSet& tileSet)
    : tiles(tileSet), picture(kSurfaceWidth, kSurfaceHeight, QImage::Format_RGB32)
{
    picture.fill(Qt::black);
}

void ReferenceDrawer::copyTile(Tile tile, int x, int y)
{
    QPainter painter(&picture);
    // Replaces the pixels outright instead of blending them. QPainter clips whatever falls outside
    // the picture.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPoint(x, y), tiles.image(tile));
}

void ReferenceDrawer::drawBoard(const GameState& state)
{
    for (int row = 1; row <= kRows; ++row)
        for (int col = 1; col <= kCols; ++col) {
            const std::int16_t code = state.board[std::size_t(row)][std::size_t(col)];
            if (code >= 0 && code <= 3)
                copyTile(static_cast<Tile>(code), (col - 1) * kCellPixels, (row - 1) * kCellPixels);
        }
}

void ReferenceDrawer::laitapalikat(const GameState& state)
{
    const std::int16_t colours[] = {state.color1, state.color2, state.color3};
    const std::int16_t xs[] = {state.x1, state.x2, state.x3};
    const std::int16_t ys[] = {state.y1, state.y2, state.y3};
    // Code 0 is skipped here, although drawBoard paints it as the empty tile.
    for (int block = 0; block < 3; ++block)
        if (colours[block] >= 1 && colours[block] <= 3)
            copyTile(static_cast<Tile>(colours[block]), xs[block], ys[block]);
}

void ReferenceDrawer::tyhjenna(const GameState& state)
{
    copyTile(Tile::tyhja, state.x1, state.y1);
    copyTile(Tile::tyhja, state.x2, state.y2);
    copyTile(Tile::tyhja, state.x3, state.y3);
}

}  // namespace kevora::test
