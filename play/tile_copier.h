#pragma once

#include <cstdint>

#include "tile.h"

namespace kevora {

// A platform's one drawing primitive for the playfield: the whole 32 x 32 tile with
// its top-left corner at pixel (x, y) of the surface, replacing the pixels there,
// clipped by nothing but the surface's edge.
class TileCopier {
public:
    // False when the copy may have left the surface as it was (a failed BitBlt):
    // the painter then no longer knows what that cell shows.
    virtual bool copyTile(Tile tile, std::int16_t x, std::int16_t y) = 0;

    // Around each of the painter's drawing operations, for a platform that holds
    // what it draws with (a window's device context) only while it draws.
    virtual void beginCopies() {}
    virtual void endCopies() {}

protected:
    ~TileCopier() = default;
};

}  // namespace kevora
