#pragma once

#include <string>

#include "game_state.h"

namespace kevora {

// What must hold between any two events of the game: walls and floor hold 1, row 0
// and the bottom corners hold 0, cells hold 0..3, the score is even and not
// negative, and every block's pixel position matches its cell. Returns the first
// broken rule, or an empty string.
std::string brokenInvariant(const GameState& state);

}  // namespace kevora
