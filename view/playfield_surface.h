#pragma once

#include <QImage>
#include <QWidget>

#include <array>
#include <cstdint>

#include "game_state.h"
#include "tile_set.h"

namespace kevora {

// One pixel wider and taller than the cells: the last column and row stay black.
inline constexpr int kSurfaceWidth = kCols * kCellPixels + 1;
inline constexpr int kSurfaceHeight = kRows * kCellPixels + 1;

// The playfield `screen`. Every drawing is a whole-tile copy onto a backing image
// that the widget shows; the image always holds exactly what the copies, made one
// after the other, leave behind.
//
// A settle cascade redraws all 77 cells after every single-cell fall, so the
// surface remembers which tile each cell shows and skips a copy that would change
// no pixel; only cells that did change are repainted.
class PlayfieldSurface : public QWidget {
    Q_OBJECT

public:
    explicit PlayfieldSurface(QWidget* parent = nullptr);
    PlayfieldSurface(const TileSet& tiles, QWidget* parent);

    // Every playfield cell from the board, row by row from the top.
    void drawBoard(const GameState& state);
    // The three blocks of the piece with their colours' tiles.
    void laitapalikat(const GameState& state);
    // The empty tile over the three blocks of the piece.
    void tyhjenna(const GameState& state);

    // Copies the whole tile with its top-left corner at (x, y), clipped to the surface.
    void copyTile(Tile tile, int x, int y);

    const QImage& image() const { return backing; }
    const TileSet& tiles() const { return tileSet; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    static constexpr std::int8_t kUnknown = -1;

    void forgetCells(const QRect& area);

    TileSet tileSet;
    QImage backing;
    // The tile each cell shows, row-major, or kUnknown once a copy off the cell
    // grid has touched it.
    std::array<std::int8_t, kRows * kCols> shown{};
};

}  // namespace kevora
