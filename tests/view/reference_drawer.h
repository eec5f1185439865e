#pragma once

#include <QImage>

#include "game_state.h"
#include "tile_set.h"

namespace kevora::test {

// The playfield drawn the plain way: every operation copies every tile it names,
// with no memory of what a cell already shows. The surface must always look
// exactly like this.
class ReferenceDrawer {
public:
    explicit ReferenceDrawer(const TileSet& tiles);

    void copyTile(Tile tile, int x, int y);
    void drawBoard(const GameState& state);
    void laitapalikat(const GameState& state);
    void tyhjenna(const GameState& state);

    const QImage& image() const { return picture; }

private:
    TileSet tiles;
    QImage picture;
};

}  // namespace kevora::test
