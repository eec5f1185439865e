#pragma once

#include <windows.h>

#include "random_source.h"

namespace kevora {

// The whole run of the game: its windows and the message loop, until the last
// window has closed. random replaces the clock-seeded spawn colours when given.
int runGame(HINSTANCE instance, int showCommand, RandomSource* random);

}  // namespace kevora
