#include "playfield_surface.h"

#include <QPaintEvent>
#include <QPainter>

#include <cstring>
#include <optional>

namespace kevora {

namespace {
bool isAllBlack(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qRgb(0, 0, 0) != (image.pixel(x, y) | 0xFF000000u))
                return false;
    return true;
}

// A black surface already looks like cells holding an all-black tile.
std::optional<Tile> blackTile(const TileSet& tiles)
{
    for (int tile = 0; tile < kTileCount; ++tile)
        if (isAllBlack(tiles.image(static_cast<Tile>(tile))))
            return static_cast<Tile>(tile);
    return std::nullopt;
}
}  // namespace

PlayfieldSurface::PlayfieldSurface(QWidget* parent) : PlayfieldSurface(TileSet::fromResources(), parent) {}

PlayfieldSurface::PlayfieldSurface(const TileSet& tiles, QWidget* parent)
    : QWidget(parent), tileSet(tiles), backing(kSurfaceWidth, kSurfaceHeight, QImage::Format_RGB32),
      tilePainter(*this, blackTile(tileSet))
{
    backing.fill(qRgb(0, 0, 0));
    setFixedSize(kSurfaceWidth, kSurfaceHeight);
    // The widget paints every pixel itself, so a repaint of one cell never asks the
    // window underneath to repaint too.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

bool PlayfieldSurface::copyTile(Tile tile, std::int16_t x, std::int16_t y)
{
    const QRect target = QRect(x, y, kCellPixels, kCellPixels) & backing.rect();
    if (target.isEmpty())
        return true;
    const QImage& source = tileSet.image(tile);
    const int sourceLeft = target.left() - x;
    const int sourceTop = target.top() - y;
    const std::size_t rowBytes = std::size_t(target.width()) * sizeof(QRgb);
    // Each image's pixels are looked up once a copy: asking for every scan line would
    // check the backing image for sharing on every row, which costs more than the copy.
    const auto toStride = std::size_t(backing.bytesPerLine());
    const auto fromStride = std::size_t(source.bytesPerLine());
    uchar* to = backing.bits() + std::size_t(target.top()) * toStride + std::size_t(target.left()) * sizeof(QRgb);
    const uchar* from =
        source.constBits() + std::size_t(sourceTop) * fromStride + std::size_t(sourceLeft) * sizeof(QRgb);
    for (int row = 0; row < target.height(); ++row, to += toStride, from += fromStride)
        std::memcpy(to, from, rowBytes);
    update(target);
    return true;
}

void PlayfieldSurface::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // On a high-density display the painter scales by the device pixel ratio; with
    // smoothing off, a whole-number ratio turns each pixel into an exact square block.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QRect area = event->rect();
    painter.drawImage(area, backing, area);
}

}  // namespace kevora
