/*
 * Checks the menu table from mainMenus() and the helpers that read it. The first three tests walk
 * every menu and its items, collecting keys, names or counts to find duplicates and gaps. The last
 * two feed accessKey() and withoutAccessMark() edge cases and look items up through
 * commandOfItem().
 */
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>

#include "menus.h"

namespace kevora {
namespace {

// Makes 'G' and 'g' count as the same key in the sets. The cast is needed because tolower is
// undefined for negative values other than EOF, and char may be signed.
char folded(char key)
{
    return char(std::tolower(static_cast<unsigned char>(key)));
}

TEST(Menus, AccessKeysAreInTheCaptionAndUniqueWithinTheirMenu)
{
    // Menu captions compete for keys only with each other, and items only within their menu, hence
    // one set here and a new one for each menu.
    std::set<char> barKeys;
    for (const Menu& menu : mainMenus()) {
        EXPECT_NE(accessKey(menu.caption), '\0') << menu.caption;
        EXPECT_TRUE(barKeys.insert(folded(accessKey(menu.caption))).second) << menu.caption;
        std::set<char> keys;
        for (const MenuItem& item : menu.items) {
            const char key = accessKey(item.caption);
            EXPECT_NE(key, '\0') << item.caption;
            // The key must still be in the caption once the mark is gone, in the same case:
            // "E&xit" shows "Exit", which holds 'x'.
            EXPECT_NE(withoutAccessMark(item.caption).find(key), std::string::npos) << item.caption;
            EXPECT_TRUE(keys.insert(folded(key)).second) << menu.caption << " " << item.caption;
        }
    }
}

TEST(Menus, EveryCommandIsReachedByExactlyOneItemAndNamesAreUnique)
{
    std::map<MenuCommand, int> reached;
    // Menus and items share this one set, so an item may not have a menu's name either.
    std::set<std::string> names;
    for (const Menu& menu : mainMenus()) {
        EXPECT_TRUE(names.insert(menu.name).second) << menu.name;
        EXPECT_FALSE(menu.items.empty()) << menu.name;
        for (const MenuItem& item : menu.items) {
            ++reached[item.command];
            EXPECT_TRUE(names.insert(item.name).second) << item.name;
        }
    }
    // A command no item has reads as 0 here and fails. The list is written by hand, so a new
    // command must be added to be checked.
    for (MenuCommand command : {MenuCommand::NewGame, MenuCommand::ToggleSound, MenuCommand::About, MenuCommand::Exit,
                                MenuCommand::ShowHighScores, MenuCommand::ClearHighScores})
        EXPECT_EQ(reached[command], 1) << int(command);
}

TEST(Menus, F2IsTheOneShortcutAndStartsANewGame)
{
    int shortcuts = 0;
    for (const Menu& menu : mainMenus()) {
        for (const MenuItem& item : menu.items) {
            if (item.shortcut == Shortcut::None)
                continue;
            ++shortcuts;
            EXPECT_EQ(item.shortcut, Shortcut::F2);
            EXPECT_EQ(item.command, MenuCommand::NewGame);
            EXPECT_EQ(shortcutText(item.shortcut), "F2");
        }
    }
    // Catches a table with no shortcut at all, which the loop would pass.
    EXPECT_EQ(shortcuts, 1);
    EXPECT_EQ(shortcutText(Shortcut::None), "");
}

TEST(Menus, AccessMarksAtTheEdgesOfACaption)
{
    struct Case {
        const char* caption;
        char key;
        const char* shown;
    };
    const Case cases[] = {
        {"&Game", 'G', "Game"},
        {"E&xit", 'x', "Exit"},
        {"Plain", '\0', "Plain"},
        {"Ends&", '\0', "Ends"},
        {"", '\0', ""},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(accessKey(each.caption), each.key) << each.caption;
        EXPECT_EQ(withoutAccessMark(each.caption), each.shown) << each.caption;
    }
}

TEST(Menus, TheCommandOfAnItemIsFoundByAnyOfItsFields)
{
    // Compares the text of the names, not their pointers.
    const auto named = [](const char* name) {
        return commandOfItem([name](const MenuItem& item) { return std::string(item.name) == name; });
    };
    EXPECT_EQ(named("new"), MenuCommand::NewGame);
    EXPECT_EQ(named("clrhgh"), MenuCommand::ClearHighScores);
    EXPECT_EQ(named("gme"), std::nullopt);
    EXPECT_EQ(commandOfItem([](const MenuItem& item) { return item.shortcut == Shortcut::F2; }), MenuCommand::NewGame);
    EXPECT_EQ(commandOfItem([](const MenuItem&) { return false; }), std::nullopt);
}

}  // namespace
}  // namespace kevora
