#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kevora {

// The files the page loads by the core's names for them: the sound effects' in the
// order of the effects' numbers and the tiles' in the order of the tiles, which is
// how the page hands each file to the game.
struct PageFileLists {
    static std::vector<std::string_view> soundsInEffectOrder();
    static std::vector<std::string_view> tilesInTileOrder();
    // The small modules the page imports the lists from.
    static std::string soundModule();
    static std::string tileModule();
};

}  // namespace kevora
