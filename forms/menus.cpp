/*
 * Holds the menu bar as constant tables and turns captions and shortcuts into text. Each menu
 * refers to its item array through a span, so those arrays must live as long as the menus do.
 */
#include "menus.h"

namespace kevora {

namespace {
constexpr MenuItem kGme[] = {
    {"new", "&New Game", Shortcut::F2, MenuCommand::NewGame},
    {"tgllesnd", "&Toggle sound", Shortcut::None, MenuCommand::ToggleSound},
    {"about", "&About", Shortcut::None, MenuCommand::About},
    {"ext", "E&xit", Shortcut::None, MenuCommand::Exit},
};
constexpr MenuItem kHgh[] = {
    {"shw", "&Show", Shortcut::None, MenuCommand::ShowHighScores},
    {"clrhgh", "&Clear", Shortcut::None, MenuCommand::ClearHighScores},
};
constexpr Menu kMainMenus[] = {
    {"gme", "&Game", kGme},
    {"hgh", "&Highscore", kHgh},
};
}  // namespace

std::span<const Menu> mainMenus()
{
    return kMainMenus;
}

char accessKey(std::string_view caption)
{
    const std::size_t mark = caption.find('&');
    // The second test keeps the index inside the view when "&" comes last. "E&xit" has its mark at
    // 1 and gives 'x'.
    return mark == std::string_view::npos || mark + 1 == caption.size() ? '\0' : caption[mark + 1];
}

std::string withoutAccessMark(std::string_view caption)
{
    std::string shown(caption);
    const std::size_t mark = shown.find('&');
    // Only the first "&" goes; a caption without one is returned unchanged.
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
