#pragma once

#include <cstdint>

#include "playfield_painter.h"
#include "tile_copier.h"

namespace kevora {

// The playfield `screen`: a canvas that every drawing reaches as whole-tile copies
// through the page. The canvas keeps its pixels, so the painter skips a copy that
// would change nothing; the main window tells it to forget when the canvas is
// cleared.
class PlayfieldSurface : private TileCopier {
public:
    PlayfieldPainter& painter() { return tilePainter; }

    // The canvas was cleared (its size changed with the screen's pixel ratio): the
    // next copies must all reach it.
    void forget() { tilePainter.forget(); }

private:
    // The page's drawImage of the tile at (x, y), which the canvas clips.
    bool copyTile(Tile tile, std::int16_t x, std::int16_t y) override;

    PlayfieldPainter tilePainter{*this};
};

}  // namespace kevora
