#include "menus.h"

namespace kevora {

std::vector<Menu> mainMenus()
{
    return {
        {"gme", "&Game",
         {
             {"new", "&New Game", Shortcut::F2, MenuCommand::NewGame},
             {"tgllesnd", "&Toggle sound", Shortcut::None, MenuCommand::ToggleSound},
             {"about", "&About", Shortcut::None, MenuCommand::About},
             {"ext", "E&xit", Shortcut::None, MenuCommand::Exit},
         }},
        {"hgh", "&Highscore",
         {
             {"shw", "&Show", Shortcut::None, MenuCommand::ShowHighScores},
             {"clrhgh", "&Clear", Shortcut::None, MenuCommand::ClearHighScores},
         }},
    };
}

char accessKey(const std::string& caption)
{
    const std::size_t mark = caption.find('&');
    return mark == std::string::npos || mark + 1 == caption.size() ? '\0' : caption[mark + 1];
}

std::string withoutAccessMark(const std::string& caption)
{
    std::string shown = caption;
    const std::size_t mark = shown.find('&');
    if (mark != std::string::npos)
        shown.erase(mark, 1);
    return shown;
}

std::string shortcutText(Shortcut shortcut)
{
    switch (shortcut) {
    case Shortcut::None: return "";
    case Shortcut::F2: return "F2";
    }
    return "";
}

}  // namespace kevora
