#include "playfield_surface.h"

#include <emscripten/emscripten.h>

// The page's side of each operation.
EM_JS(void, drawTile, (int tile, int x, int y), { Module.page.surface.copyTile(tile, x, y); });

namespace kevora {

bool PlayfieldSurface::copyTile(Tile tile, std::int16_t x, std::int16_t y)
{
    drawTile(static_cast<int>(tile), x, y);
    return true;
}

}  // namespace kevora
