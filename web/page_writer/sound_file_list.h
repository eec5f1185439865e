#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kevora {

// The sound effects' files as the page loads them: in the order of the effects'
// numbers, which is how the page hands each file's bytes to the game.
struct SoundFileList {
    static std::vector<std::string_view> inEffectOrder();
    // The small module the page imports the list from.
    static std::string module();
};

}  // namespace kevora
