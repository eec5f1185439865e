#pragma once

#include <string>

namespace kevora {

// The small module the page imports the game's keys from: the virtual-key codes the
// core's table binds, which the page sends to the game and keeps from scrolling.
std::string gameKeysModule();

}  // namespace kevora
