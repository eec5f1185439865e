#pragma once

#include <QStringList>

#include "game_state.h"

namespace kevora::test {

// Writes the playfield from eleven rows of seven characters, top row first: the
// digits 0..9 are colour codes, so '9' is a value no tile is drawn for. Walls and
// floor are left as they are.
void setBoard(GameState& state, const QStringList& rows);

// Eleven rows of '0'.
QStringList emptyBoard();

// Columns 3 to 5 filled from row 2 down with no line of three anywhere: a piece on
// the spawn cells locks at once, and the next spawn finds its cells filled, which
// ends the game.
QStringList nearlyFullMiddle();

}  // namespace kevora::test
