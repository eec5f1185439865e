#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "game_state.h"

namespace kevora {

// The playfield as text: eleven rows of seven digits, row 1 first, column 1
// leftmost, each digit a colour code (0 empty). kevora-replay reads and prints
// boards this way, and so do the tests and the benchmarks.
using BoardRows = std::array<std::string, kRows>;

// Writes playfield row `row` (1 to 11) from its text. Throws std::invalid_argument,
// and writes nothing, when the row number or the text is bad: the message says which
// ("row contents '0000400' hold a digit outside 0 to 3").
void setRow(Grid& board, std::int16_t row, std::string_view text);

// The text of playfield row `row`.
std::string rowText(const Grid& board, std::int16_t row);

// Writes the 77 playfield cells from `rows` and nothing else. Throws
// std::invalid_argument naming the first bad row, and leaves the board as it was.
void setPlayfield(Grid& board, const BoardRows& rows);

// The playfield as text.
BoardRows playfieldRows(const Grid& board);

// The whole board from `rows`: the playfield, the walls and the floor, and 0 in every
// cell the game never writes, whatever the board held before. Throws as setPlayfield.
void setBoard(GameState& state, const BoardRows& rows);

}  // namespace kevora
