#pragma once

#include <windows.h>

#include <optional>

#include "menus.h"

namespace kevora {

// The game window's menu bar and its shortcut keys, made from the menus' table: each
// item's command id is the command's own number past a base, so the two tables
// cannot disagree.
class MainMenu {
public:
    MainMenu();
    ~MainMenu();
    MainMenu(const MainMenu&) = delete;
    MainMenu& operator=(const MainMenu&) = delete;

    // A new menu bar, for the window to own and destroy with itself.
    static HMENU makeBar();
    // The command a WM_COMMAND id names; nothing for an id of no item.
    static std::optional<MenuCommand> commandFor(WORD id);

    // The shortcut keys of the items, for TranslateAcceleratorW.
    HACCEL accelerators() const { return table; }

private:
    HACCEL table = nullptr;
};

}  // namespace kevora
