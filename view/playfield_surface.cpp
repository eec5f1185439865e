#include "playfield_surface.h"

#include <QPaintEvent>
#include <QPainter>

#include <cstring>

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
}  // namespace

PlayfieldSurface::PlayfieldSurface(QWidget* parent) : PlayfieldSurface(TileSet::fromResources(), parent) {}

PlayfieldSurface::PlayfieldSurface(const TileSet& tiles, QWidget* parent)
    : QWidget(parent), tileSet(tiles), backing(kSurfaceWidth, kSurfaceHeight, QImage::Format_RGB32)
{
    backing.fill(qRgb(0, 0, 0));
    // A black surface already looks like cells holding an all-black tile.
    std::int8_t blank = kUnknown;
    for (int tile = 0; tile < kTileCount && blank == kUnknown; ++tile)
        if (isAllBlack(tileSet.image(static_cast<Tile>(tile))))
            blank = static_cast<std::int8_t>(tile);
    shown.fill(blank);

    setFixedSize(kSurfaceWidth, kSurfaceHeight);
    // The widget paints every pixel itself, so a repaint of one cell never asks the
    // window underneath to repaint too.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

void PlayfieldSurface::drawBoard(const GameState& state)
{
    for (int row = 1; row <= kRows; ++row)
        for (int col = 1; col <= kCols; ++col)
            if (const auto tile = tileForCode(state.board[std::size_t(row)][std::size_t(col)]))
                copyTile(*tile, (col - 1) * kCellPixels, (row - 1) * kCellPixels);
}

void PlayfieldSurface::laitapalikat(const GameState& state)
{
    const std::int16_t colours[] = {state.color1, state.color2, state.color3};
    const std::int16_t xs[] = {state.x1, state.x2, state.x3};
    const std::int16_t ys[] = {state.y1, state.y2, state.y3};
    for (std::size_t block = 0; block < 3; ++block) {
        // A block of colour 0 is no block at all: it must not erase its cell.
        if (colours[block] == kEmpty)
            continue;
        if (const auto tile = tileForCode(colours[block]))
            copyTile(*tile, xs[block], ys[block]);
    }
}

void PlayfieldSurface::tyhjenna(const GameState& state)
{
    copyTile(Tile::tyhja, state.x1, state.y1);
    copyTile(Tile::tyhja, state.x2, state.y2);
    copyTile(Tile::tyhja, state.x3, state.y3);
}

void PlayfieldSurface::copyTile(Tile tile, int x, int y)
{
    const bool onCell = x >= 0 && y >= 0 && x % kCellPixels == 0 && y % kCellPixels == 0 && x < kCols * kCellPixels
        && y < kRows * kCellPixels;
    // A redraw during a settle cascade asks for all 77 cells after every fall and
    // nearly all of them already show their tile, so that test comes first; a cell
    // always lies wholly on the surface.
    std::int8_t* record = nullptr;
    if (onCell) {
        record = &shown[std::size_t(y / kCellPixels * kCols + x / kCellPixels)];
        if (*record == static_cast<std::int8_t>(tile))
            return;
    }
    const QRect target = QRect(x, y, kCellPixels, kCellPixels) & backing.rect();
    if (target.isEmpty())
        return;
    if (record != nullptr)
        *record = static_cast<std::int8_t>(tile);
    else
        forgetCells(target);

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
}

void PlayfieldSurface::forgetCells(const QRect& area)
{
    const int lastCol = std::min(area.right() / kCellPixels, kCols - 1);
    const int lastRow = std::min(area.bottom() / kCellPixels, kRows - 1);
    for (int row = area.top() / kCellPixels; row <= lastRow; ++row)
        for (int col = area.left() / kCellPixels; col <= lastCol; ++col)
            shown[std::size_t(row * kCols + col)] = kUnknown;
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
