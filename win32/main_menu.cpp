/*
 * Builds the menu bar and the shortcut table from the same menu list, and turns command ids back
 * into commands. A menu click and a shortcut key carry the same id from idFor(), so both reach
 * commandFor() alike.
 */
#include "main_menu.h"

#include <string>
#include <vector>

#include "utf16_text.h"

namespace kevora {

namespace {
constexpr WORD kFirstCommandId = 1001;

WORD idFor(MenuCommand command)
{
    // A command of value 0 gets id 1001, one of value 2 gets 1003.
    return WORD(kFirstCommandId + WORD(command));
}

// The virtual key of a shortcut; 0 for none.
WORD virtualKey(Shortcut shortcut)
{
    switch (shortcut) {
    case Shortcut::None: return 0;
    case Shortcut::F2: return VK_F2;
    }
    return 0;
}

// The caption, and the shortcut right-aligned after a tab as menus show it.
std::wstring itemText(const MenuItem& item)
{
    std::string text = item.caption;
    const std::string shortcut = shortcutText(item.shortcut);
    if (!shortcut.empty())
        text += "\t" + shortcut;
    return toUtf16(text);
}
}  // namespace

MainMenu::MainMenu()
{
    std::vector<ACCEL> keys;
    for (const Menu& menu : mainMenus()) {
        for (const MenuItem& item : menu.items) {
            if (item.shortcut != Shortcut::None)
                keys.push_back({FVIRTKEY, virtualKey(item.shortcut), idFor(item.command)});
        }
    }
    // With no shortcuts the table stays null, and the destructor has nothing to free.
    if (!keys.empty())
        table = CreateAcceleratorTableW(keys.data(), int(keys.size()));
}

MainMenu::~MainMenu()
{
    if (table != nullptr)
        DestroyAcceleratorTable(table);
}

HMENU MainMenu::makeBar()
{
    HMENU bar = CreateMenu();
    for (const Menu& menu : mainMenus()) {
        HMENU popup = CreatePopupMenu();
        for (const MenuItem& item : menu.items)
            AppendMenuW(popup, MF_STRING, idFor(item.command), itemText(item).c_str());
        // With MF_POPUP the id argument carries the submenu's handle. The bar then owns the
        // submenu and destroys it with itself.
        AppendMenuW(bar, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(popup), toUtf16(menu.caption).c_str());
    }
    return bar;
}

std::optional<MenuCommand> MainMenu::commandFor(WORD id)
{
    // Compares against the ids of real items instead of subtracting the base, so a foreign id
    // gives nothing.
    return commandOfItem([id](const MenuItem& item) { return idFor(item.command) == id; });
}

}  // namespace kevora
