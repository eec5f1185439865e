#include "tile_set.h"

#include "game_state.h"
#include "resource_ids.h"

namespace kevora {

namespace {
constexpr int kTileResources[] = {IDB_TYHJA, IDB_B1, IDB_B2, IDB_B3};

Bitmap loadTile(HINSTANCE instance, int id)
{
    return Bitmap(static_cast<HBITMAP>(
        LoadImageW(instance, MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
}

// Each source pixel becomes a zoom x zoom square: COLORONCOLOR drops rows and
// columns instead of blending them, which for a whole factor is an exact copy.
Bitmap enlarged(const Bitmap& tile, int cell)
{
    HDC screen = GetDC(nullptr);
    Bitmap large(CreateCompatibleBitmap(screen, cell, cell));
    ReleaseDC(nullptr, screen);
    MemoryDc from(tile.get());
    MemoryDc to(large.get());
    SetStretchBltMode(to.get(), COLORONCOLOR);
    StretchBlt(to.get(), 0, 0, cell, cell, from.get(), 0, 0, kCellPixels, kCellPixels, SRCCOPY);
    return large;
}
}  // namespace

TileSet::TileSet(HINSTANCE instance, const DisplayScale& scale) : cell(scale.pixels(kCellPixels))
{
    for (std::size_t i = 0; i < holders.size(); ++i) {
        Bitmap tile = loadTile(instance, kTileResources[i]);
        holders[i].bitmap = scale.zoom() == 1 ? std::move(tile) : enlarged(tile, cell);
        holders[i].dc = MemoryDc(holders[i].bitmap.get());
    }
}

}  // namespace kevora
