#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kevora {

// What a menu item does.
enum class MenuCommand { NewGame, ToggleSound, About, Exit, ShowHighScores, ClearHighScores };

// A key that runs an item's command whenever the main window is active.
enum class Shortcut { None, F2 };

struct MenuItem {
    const char* name;
    const char* caption;  // "&" marks the access key, which the menu underlines
    Shortcut shortcut;
    MenuCommand command;
};

struct Menu {
    const char* name;
    const char* caption;
    std::span<const MenuItem> items;
};

// The menu bar of `Form1`: "&Game" and "&Highscore". No separators, no check marks,
// nothing greyed, and nothing changes while the game runs.
std::span<const Menu> mainMenus();

// The command of the first item of the menu bar that `matches` (a predicate on
// MenuItem); nothing when no item does.
template <class Match>
std::optional<MenuCommand> commandOfItem(Match matches)
{
    for (const Menu& menu : mainMenus()) {
        for (const MenuItem& item : menu.items) {
            if (matches(item))
                return item.command;
        }
    }
    return std::nullopt;
}

// The letter after "&" in a caption, as written; 0 when it has none.
char accessKey(std::string_view caption);
// The caption as shown, without its "&".
std::string withoutAccessMark(std::string_view caption);
// The shortcut as a menu shows it beside the caption; empty for none.
std::string shortcutText(Shortcut shortcut);

}  // namespace kevora
