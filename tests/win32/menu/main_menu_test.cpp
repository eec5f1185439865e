/*
 * Checks that the native menu bar and accelerator table built by MainMenu agree with the table
 * mainMenus() returns. The fixture builds a bar for its test, which walks bar and table side by
 * side by position. Item ids and the accelerator's id both go back through commandFor, so a click
 * and a key are judged by the command they run, not by the number they carry.
 */
#include <gtest/gtest.h>

#include <string>
#include <span>

#include "main_menu.h"
#include "utf16_text.h"

namespace kevora {
namespace {

std::string menuText(HMENU menu, UINT position)
{
    wchar_t text[256] = {};
    GetMenuStringW(menu, position, text, 256, MF_BYPOSITION);
    return toUtf8(text);
}

class MenuBar : public testing::Test {
protected:
    // Destroying the bar also destroys its popups. It is attached to no window, so nothing else
    // would free it.
    void TearDown() override { DestroyMenu(bar); }
    HMENU bar = MainMenu::makeBar();
};

TEST_F(MenuBar, HoldsEachMenuAndItemInTheTablesOrderWithItsShortcutShown)
{
    const std::span<const Menu> menus = mainMenus();
    // The counts are asserted, not just expected, so the loops never ask for a position only one
    // side has.
    ASSERT_EQ(GetMenuItemCount(bar), int(menus.size()));
    for (UINT at = 0; at < menus.size(); ++at) {
        EXPECT_EQ(menuText(bar, at), menus[at].caption);
        HMENU popup = GetSubMenu(bar, int(at));
        ASSERT_NE(popup, nullptr) << menus[at].caption;
        ASSERT_EQ(GetMenuItemCount(popup), int(menus[at].items.size())) << menus[at].caption;
        for (UINT item = 0; item < menus[at].items.size(); ++item) {
            const MenuItem& expected = menus[at].items[item];
            const std::string shortcut = shortcutText(expected.shortcut);
            const std::string caption = expected.caption;
            // A tab sets the shortcut apart in the menu's right-hand column: caption "X" with
            // shortcut F2 must read "X\tF2".
            EXPECT_EQ(menuText(popup, item), shortcut.empty() ? caption : caption + "\t" + shortcut);
            // What a click on the item sends is the item's own command.
            EXPECT_EQ(MainMenu::commandFor(WORD(GetMenuItemID(popup, int(item)))), expected.command)
                << expected.caption;
            // An item that does not exist gives -1, with every bit set, so it fails here too.
            EXPECT_EQ(GetMenuState(popup, item, MF_BYPOSITION) & (MF_GRAYED | MF_CHECKED | MF_SEPARATOR), 0u)
                << expected.caption;
        }
    }
}

TEST(MainMenuCommands, AnIdOfNoItemRunsNothing)
{
    // 0 comes with a control's notification, IDOK and IDCANCEL from the dialog keys.
    for (WORD id : {WORD(0), WORD(IDOK), WORD(IDCANCEL), WORD(0xFFFF)})
        EXPECT_EQ(MainMenu::commandFor(id), std::nullopt) << id;
}

TEST(MainMenuShortcuts, F2SendsTheNewGameItemsCommandAndNothingElseIsBound)
{
    const MainMenu menu;
    ASSERT_NE(menu.accelerators(), nullptr);
    // There is room for eight keys so that an extra binding shows in the count.
    ACCEL keys[8] = {};
    const int count = CopyAcceleratorTableW(menu.accelerators(), keys, 8);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(keys[0].key, VK_F2);
    EXPECT_EQ(keys[0].fVirt & (FALT | FCONTROL | FSHIFT), 0);
    EXPECT_EQ(MainMenu::commandFor(keys[0].cmd), MenuCommand::NewGame);
}

}  // namespace
}  // namespace kevora
