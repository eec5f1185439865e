/*
 * Translates virtual-key codes into the rules' keys by a linear search of one binding table. The
 * table is built on the first call and shared afterwards, so references to it stay valid.
 */
#include "game_keys.h"

#include "key_codes.h"

namespace kevora {

const std::vector<KeyBinding>& gameKeyBindings()
{
    // The rules' key codes are the virtual-key codes of the keys that press them.
    static const std::vector<KeyBinding> bindings{
        {37, key::Left}, {38, key::Up}, {39, key::Right}, {40, key::Down}, {'P', key::P},
    };
    return bindings;
}

std::optional<std::int16_t> boundGameKey(const std::vector<KeyBinding>& bindings, std::int16_t virtualKey)
{
    // The first match wins, so a second binding of the same virtual key would have no effect.
    for (const KeyBinding& binding : bindings) {
        if (binding.virtualKey == virtualKey)
            return binding.gameKey;
    }
    return std::nullopt;
}

// Searches the shared table; a caller with its own table uses the other overload.
std::optional<std::int16_t> boundGameKey(std::int16_t virtualKey)
{
    return boundGameKey(gameKeyBindings(), virtualKey);
}

std::vector<std::int16_t> boundVirtualKeys()
{
    std::vector<std::int16_t> codes;
    for (const KeyBinding& binding : gameKeyBindings())
        codes.push_back(binding.virtualKey);
    return codes;
}

}  // namespace kevora
