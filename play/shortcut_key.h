#pragma once

#include <cstdint>
#include <optional>

#include "menus.h"

namespace kevora {

// The key a menu shortcut is pressed with, by its virtual-key code as the game's own
// keys are (key_codes.h); 0 for none.
std::int16_t shortcutKeyCode(Shortcut shortcut);

// The command of the menu item whose shortcut is that key; nothing for a key that is
// no item's shortcut.
std::optional<MenuCommand> shortcutCommand(std::int16_t keyCode);

}  // namespace kevora
