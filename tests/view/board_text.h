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

}  // namespace kevora::test
