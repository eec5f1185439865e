#pragma once

#include <QStringList>

#include "game_state.h"

namespace kevora::test {

// Writes the 77 playfield cells from eleven rows of seven digits 0 to 3, top row
// first, as Qt's data tables carry them; walls and floor are left as they are.
// Throws std::invalid_argument on a bad row, as the board-rows reader does.
void setPlayfield(GameState& state, const QStringList& rows);

// Eleven rows of '0'.
QStringList emptyBoard();

// Columns 3 to 5 filled from row 2 down with no line of three anywhere: a piece on
// the spawn cells locks at once, and the next spawn finds its cells filled, which
// ends the game.
QStringList nearlyFullMiddle();

}  // namespace kevora::test
