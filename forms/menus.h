#pragma once

#include <string>
#include <vector>

namespace kevora {

// What a menu item does.
enum class MenuCommand { NewGame, ToggleSound, About, Exit, ShowHighScores, ClearHighScores };

// A key that runs an item's command whenever the main window is active.
enum class Shortcut { None, F2 };

struct MenuItem {
    std::string name;
    std::string caption;  // "&" marks the access key, which the menu underlines
    Shortcut shortcut = Shortcut::None;
    MenuCommand command;
};

struct Menu {
    std::string name;
    std::string caption;
    std::vector<MenuItem> items;
};

// The menu bar of `Form1`: "&Game" and "&Highscore". No separators, no check marks,
// nothing greyed, and nothing changes while the game runs.
std::vector<Menu> mainMenus();

// The letter after "&" in a caption, as written; 0 when it has none.
char accessKey(const std::string& caption);
// The caption as shown, without its "&".
std::string withoutAccessMark(const std::string& caption);
// The shortcut as a menu shows it beside the caption; empty for none.
std::string shortcutText(Shortcut shortcut);

}  // namespace kevora
