#pragma once

#include <QImage>
#include <QWidget>

#include <cstdint>

#include "game_state.h"
#include "playfield_painter.h"
#include "tile_copier.h"
#include "tile_set.h"

namespace kevora {

// One pixel wider and taller than the cells: the last column and row stay black.
inline constexpr int kSurfaceWidth = kCols * kCellPixels + 1;
inline constexpr int kSurfaceHeight = kRows * kCellPixels + 1;

// The playfield `screen`. Every drawing is a whole-tile copy onto a backing image
// that the widget shows; the image always holds exactly what the copies, made one
// after the other, leave behind. The painter decides what to copy; the backing
// image never loses its pixels, so only the cells that change are repainted.
class PlayfieldSurface : public QWidget, private TileCopier {
    Q_OBJECT

public:
    explicit PlayfieldSurface(QWidget* parent = nullptr);
    PlayfieldSurface(const TileSet& tiles, QWidget* parent);

    void drawBoard(const GameState& state) { tilePainter.drawBoard(state); }
    void laitapalikat(const GameState& state) { tilePainter.laitapalikat(state); }
    void tyhjenna(const GameState& state) { tilePainter.tyhjenna(state); }

    PlayfieldPainter& painter() { return tilePainter; }
    const QImage& image() const { return backing; }
    const TileSet& tiles() const { return tileSet; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Copies the whole tile with its top-left corner at (x, y), clipped to the surface.
    bool copyTile(Tile tile, std::int16_t x, std::int16_t y) override;

    TileSet tileSet;
    QImage backing;
    PlayfieldPainter tilePainter;
};

}  // namespace kevora
