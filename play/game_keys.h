#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace kevora {

// One binding: the virtual-key code a front end hands over, and which of the rules'
// keys (key_codes.h) it presses.
struct KeyBinding {
    std::int16_t virtualKey;
    std::int16_t gameKey;
};

// The one table of the game's keys. A new binding is one more line in it: every
// front end hands over the virtual-key code of whatever key was pressed.
const std::vector<KeyBinding>& gameKeyBindings();

// The rules' key that a virtual-key code presses in that table; nothing for a key the
// table does not bind.
std::optional<std::int16_t> boundGameKey(const std::vector<KeyBinding>& bindings, std::int16_t virtualKey);
std::optional<std::int16_t> boundGameKey(std::int16_t virtualKey);

// The virtual-key codes the table binds, in its order: the keys a front end keeps
// from its platform (a page must not scroll on them).
std::vector<std::int16_t> boundVirtualKeys();

}  // namespace kevora
