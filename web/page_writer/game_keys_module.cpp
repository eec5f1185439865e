/*
 * Writes a JavaScript module that exports the virtual-key codes as one array, in the order
 * boundVirtualKeys gives them.
 */
#include "game_keys_module.h"

#include <cstdint>

#include "game_keys.h"

namespace kevora {

std::string gameKeysModule()
{
    std::string codes;
    for (std::int16_t code : boundVirtualKeys())
        codes += (codes.empty() ? "" : ", ") + std::to_string(code);
    return "// The virtual-key codes of the game's keys, from the core, written by the build.\n"
           "export const gameKeyCodes = [" + codes + "];\n";
}

}  // namespace kevora
