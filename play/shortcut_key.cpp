/*
 * Finds a key's command by running the shortcut-to-code mapping over the menu items, so both
 * directions share one table.
 */
#include "shortcut_key.h"

namespace kevora {

namespace {
constexpr std::int16_t kF2 = 113;
}  // namespace

std::int16_t shortcutKeyCode(Shortcut shortcut)
{
    switch (shortcut) {
    case Shortcut::None: return 0;
    case Shortcut::F2: return kF2;
    }
    return 0;
}

std::optional<MenuCommand> shortcutCommand(std::int16_t keyCode)
{
    // Items without a shortcut also map to 0.
    if (keyCode == 0)
        return std::nullopt;
    return commandOfItem([keyCode](const MenuItem& item) { return shortcutKeyCode(item.shortcut) == keyCode; });
}

}  // namespace kevora
