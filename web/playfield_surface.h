#pragma once

#include <array>
#include <cstdint>

#include "game_state.h"

namespace kevora {

// The four tile pictures by the names of their holders, in the order the page
// loads them.
enum class Tile : std::int8_t { tyhja, b1, b2, b3 };

// The playfield `screen`: a canvas that every drawing reaches as whole-tile copies.
// The canvas keeps its pixels, so the surface remembers which tile each cell shows
// and skips a copy that would change nothing: a settle cascade redraws all 77 cells
// after every single-cell fall, and only the cells that changed cost a copy.
class PlayfieldSurface {
public:
    // Every playfield cell from the board, row by row from the top.
    void drawBoard(const GameState& state);
    // The three blocks of the piece with their colours' tiles.
    void laitapalikat(const GameState& state);
    // The empty tile over the three blocks of the piece.
    void tyhjenna(const GameState& state);

    // Copies the whole tile with its top-left corner at (x, y).
    void copyTile(Tile tile, int x, int y);
    // The canvas was cleared (its size changed with the screen's pixel ratio): the
    // next copies must all reach it.
    void forget();

private:
    static constexpr std::int8_t kUnknown = -1;
    std::array<std::int8_t, kRows * kCols> shown = unknownCells();

    static std::array<std::int8_t, kRows * kCols> unknownCells();
};

}  // namespace kevora
