#pragma once

#include <span>
#include <string>

#include "menus.h"

namespace kevora {

// The main window's menu bar as the page's HTML: a menu bar of menu items, each
// title opening its menu of items, every caption with its access letter underlined.
// menu_bar.js finds the titles, menus and items by their roles and classes, the
// access keys and commands by their data attributes.
std::string menuBarMarkup(std::span<const Menu> menus);

}  // namespace kevora
