#pragma once

#include <array>
#include <cstdint>

namespace kevora {

// The playfield is rows 1..11 by columns 1..7. Columns 0 and 8 are the walls and
// row 12 the floor, all holding 1, so every collision test is one cell look-up and
// no move ever needs a range test. Row 0 stays 0 for the whole run: it is the empty
// cell "above" row 1 that the settle pass looks at.
inline constexpr std::int16_t kRows = 11;
inline constexpr std::int16_t kCols = 7;
inline constexpr std::int16_t kGridRows = kRows + 2;  // rows 0..12
inline constexpr std::int16_t kGridCols = kCols + 2;  // columns 0..8
inline constexpr std::int16_t kFloorRow = kRows + 1;
inline constexpr std::int16_t kRightWall = kCols + 1;
inline constexpr std::int16_t kWallValue = 1;

// Pixels per cell on the playfield surface.
inline constexpr std::int16_t kCellPixels = 32;

// The spawn cells (1, 3), (1, 4), (1, 5) and their pixel positions.
inline constexpr std::int16_t kSpawnRow = 1;
inline constexpr std::int16_t kSpawnCol1 = 3;
inline constexpr std::int16_t kSpawnX1 = (kSpawnCol1 - 1) * kCellPixels;  // 64
inline constexpr std::int16_t kSpawnY = (kSpawnRow - 1) * kCellPixels;    // 0

// Colour codes: 0 empty, 1..3 the three block colours.
inline constexpr std::int16_t kEmpty = 0;
inline constexpr std::int16_t kColourCount = 3;

using Grid = std::array<std::array<std::int16_t, kGridCols>, kGridRows>;

// All game state, one plain record of 16-bit fields and 0/1 flags, in the order the
// game declares them. Every field is 0 when the program starts.
struct GameState {
    std::int16_t paused = 0;                 // 1 while paused
    std::int16_t x1 = 0, x2 = 0, x3 = 0;     // pixel x of blocks 1..3 on the playfield
    std::int16_t y1 = 0, y2 = 0, y3 = 0;     // pixel y of blocks 1..3
    std::int16_t primed = 0;                 // 0 right after a lock, until the next tick steps the piece
    std::int16_t score = 0;                  // points: even, never negative
    std::int16_t soundOn = 0;                // 1 while the sound effects play
    std::int16_t level = 0;                  // speed level 1..6; 0 below 1000 points
    std::int16_t curRow = 0;                 // row cursor shared by the redraw, run check and settle pass
    std::int16_t ended = 0;                  // 1 from the game's end until New Game
    std::int16_t curCol = 0;                 // column cursor shared like curRow
    std::int16_t drawX = 0, drawY = 0;       // pixel cursor of the full redraw
    std::int16_t vRun = 0;                   // length of the vertical run being counted
    std::int16_t matchColor = 0;             // colour whose runs are being counted
    std::int16_t falling = 0;                // 1 while the piece falls whole and may be steered
    std::int16_t color1 = 0, color2 = 0, color3 = 0;  // colour codes of blocks 1..3
    std::int16_t row1 = 0, col1 = 0, row2 = 0, col2 = 0, row3 = 0, col3 = 0;  // cells of blocks 1..3
    Grid board{};                            // the playfield with its walls and floor
    Grid scratch{};                          // working copy the run check clears runs in
};

}  // namespace kevora
