#pragma once

#include <windows.h>

#include <array>
#include <cstdint>

#include "display_scale.h"
#include "gdi_handles.h"
#include "tile.h"

namespace kevora {

// The hidden holders of the four tiles: each a bitmap in a memory device context,
// ready to be copied. On a denser screen the holders keep the tiles already
// enlarged by whole pixels, so every copy stays a plain BitBlt.
class TileSet {
public:
    TileSet(HINSTANCE instance, const DisplayScale& scale);

    HDC holder(Tile tile) const { return holders[std::size_t(tile)].dc.get(); }
    int cellPixels() const { return cell; }

private:
    struct Holder {
        Bitmap bitmap;  // made before the context that holds it, so deleted after it
        MemoryDc dc;
    };
    std::array<Holder, kTileCount> holders;
    int cell;
};

}  // namespace kevora
