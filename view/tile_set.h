#pragma once

#include <QImage>

#include <array>

#include "tile.h"

namespace kevora {

// The four 32 x 32 tile pictures, held in the device's own 32-bit layout so a copy
// is a plain row-by-row move of pixels.
class TileSet {
public:
    // Loads the committed pictures from the program's resources. A picture that is
    // missing or has the wrong size is replaced by a mid-grey square, so a broken
    // build shows plainly wrong tiles instead of failing.
    static TileSet fromResources();

    explicit TileSet(const std::array<QImage, kTileCount>& pictures);

    const QImage& image(Tile tile) const { return pictures[static_cast<std::size_t>(tile)]; }

private:
    std::array<QImage, kTileCount> pictures;
};

}  // namespace kevora
