/*
 * Turns the loaded pictures into a set in which each is one cell in size and in one pixel format,
 * so that drawing code need not check.
 */
#include "tile_set.h"

#include "game_state.h"

namespace kevora {

namespace {
QImage normalised(const QImage& picture)
{
    // A picture that failed to load is null, with width 0, and so gets the grey square too.
    if (picture.width() == kCellPixels && picture.height() == kCellPixels)
        return picture.convertToFormat(QImage::Format_RGB32);
    QImage standIn(kCellPixels, kCellPixels, QImage::Format_RGB32);
    standIn.fill(qRgb(128, 128, 128));
    return standIn;
}
}  // namespace

TileSet TileSet::fromResources()
{
    std::array<QImage, kTileCount> pictures;
    for (std::size_t tile = 0; tile < pictures.size(); ++tile)
        pictures[tile] = QImage(QStringLiteral(":/tiles/") + QString::fromLatin1(tileFile(static_cast<Tile>(tile))));
    return TileSet(pictures);
}

TileSet::TileSet(const std::array<QImage, kTileCount>& source)
{
    for (std::size_t i = 0; i < pictures.size(); ++i)
        pictures[i] = normalised(source[i]);
}

}  // namespace kevora
