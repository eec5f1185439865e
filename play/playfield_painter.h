#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "game_state.h"
#include "tile.h"
#include "tile_copier.h"

namespace kevora {

// The playfield's drawing, the same on every platform: what `paivita`'s redraw,
// `laitapalikat` and `tyhjenna` copy, in the order they copy it, and which tile each
// cell shows.
//
// A settle cascade redraws all 77 cells after every single-cell fall and nearly all
// of them already show their tile, so a copy that would change no pixel is skipped.
// Only what is known is skipped: a copy off the cell grid leaves every cell it
// touches unknown, and so does a failed copy and `forget()`.
class PlayfieldPainter {
public:
    // firstShown: the tile every cell already looks like on the fresh surface, if any.
    explicit PlayfieldPainter(TileCopier& copier, std::optional<Tile> firstShown = std::nullopt);

    // Every playfield cell from the board, row by row from the top; a code outside
    // 0..3 draws nothing and the cell keeps its pixels.
    void drawBoard(const GameState& state);
    // The three blocks of the piece with their colours' tiles; a block of any other
    // colour (0 included) draws nothing.
    void laitapalikat(const GameState& state);
    // The empty tile over the three blocks of the piece.
    void tyhjenna(const GameState& state);

    // The tile at pixel (x, y), which need not be a cell's corner.
    void copyTile(Tile tile, std::int16_t x, std::int16_t y);

    // The surface lost its pixels (covered, wiped, cleared): every next copy reaches it.
    void forget();

private:
    // The copy onto the cell at index `cell` (row by row from the top), whose corner
    // is (x, y), skipped when the cell already shows the tile.
    void copyToCell(std::size_t cell, Tile tile, std::int16_t x, std::int16_t y);
    void forgetCellsUnder(std::int16_t x, std::int16_t y);

    TileCopier& copier;
    // The tile each cell shows, row by row from the top, where it is known.
    std::array<std::optional<Tile>, std::size_t(kRows) * std::size_t(kCols)> shown;
};

}  // namespace kevora
