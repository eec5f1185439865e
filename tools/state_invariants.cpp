/*
 * Checks a state in a fixed order, the board cell by cell, then the score, the blocks and the
 * steered piece, and stops at the first broken rule.
 */
#include "state_invariants.h"

#include <cstdint>

namespace kevora {

namespace {
std::string at(const char* what, int row, int col)
{
    return std::string(what) + " at (" + std::to_string(row) + ", " + std::to_string(col) + ")";
}

bool blockInStep(std::int16_t row, std::int16_t col, std::int16_t x, std::int16_t y)
{
    // Cells count from 1 but pixels from 0: a block in row 3, column 2 needs x = kCellPixels and y
    // = 2 * kCellPixels.
    return row >= 1 && row <= kRows && col >= 1 && col <= kCols && x == (col - 1) * kCellPixels
        && y == (row - 1) * kCellPixels;
}
}  // namespace

std::string brokenInvariant(const GameState& s)
{
    for (int row = 0; row < kGridRows; ++row)
        for (int col = 0; col < kGridCols; ++col) {
            const std::int16_t cell = s.board[row][col];
            // The bottom corners belong to neither a wall nor the floor, so they fall through to
            // the last check with row 0.
            const bool frame = (row >= 1 && row <= kRows && (col == 0 || col == kRightWall))
                || (row == kFloorRow && col >= 1 && col <= kCols);
            const bool playfield = row >= 1 && row <= kRows && col >= 1 && col <= kCols;
            if (frame && cell != kWallValue)
                return at("wall or floor not 1", row, col);
            if (playfield && (cell < 0 || cell > kColourCount))
                return at("cell outside 0..3", row, col);
            if (!frame && !playfield && cell != kEmpty)
                return at("row 0 or corner not 0", row, col);
        }
    if (s.score < 0 || s.score % 2 != 0)
        return "score " + std::to_string(s.score) + " negative or odd";
    if (!blockInStep(s.row1, s.col1, s.x1, s.y1) || !blockInStep(s.row2, s.col2, s.x2, s.y2)
        || !blockInStep(s.row3, s.col3, s.x3, s.y3))
        return "a block's pixel position does not match its cell";
    // Only while falling is 1: with col1 = 2, the others must be in columns 3 and 4 of the same
    // row.
    if (s.falling == 1 && (s.row2 != s.row1 || s.row3 != s.row1 || s.col2 != s.col1 + 1 || s.col3 != s.col1 + 2))
        return "a steered piece is not three blocks side by side";
    return {};
}

}  // namespace kevora
