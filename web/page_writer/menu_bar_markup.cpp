/*
 * Builds the menu bar's HTML as nested strings: menuBarMarkup wraps the menus, menuMarkup writes a
 * title button and its hidden list, and itemMarkup a button in that list. Captions arrive with "&"
 * before their access letter, and each is used both for the underlined text and for the
 * data-access attribute.
 */
#include "menu_bar_markup.h"

#include <cctype>
#include <string_view>

#include "markup_text.h"

namespace kevora {

namespace {
// The caption as shown, its access letter underlined.
std::string captionMarkup(std::string_view caption)
{
    // The mark is found before escaping, since html() turns "&" into an entity. For "E&xit" mark
    // is 1: "E" goes before, "x" is underlined, and "it" starts at mark + 2. A caption with no
    // mark, or with it last, has no letter to underline.
    const std::size_t mark = caption.find('&');
    if (mark == std::string_view::npos || mark + 1 == caption.size())
        return MarkupText::html(caption);
    return MarkupText::html(caption.substr(0, mark)) + "<u>" + MarkupText::html(caption.substr(mark + 1, 1)) +
           "</u>" + MarkupText::html(caption.substr(mark + 2));
}

// The access key as the page compares it with a key pressed: in lower case.
std::string accessAttribute(std::string_view caption)
{
    const char key = accessKey(caption);
    if (key == '\0')
        return "";
    // std::tolower is undefined for negative values other than EOF, hence the cast, which matters
    // where char is signed.
    const char lower = char(std::tolower(static_cast<unsigned char>(key)));
    return " data-access=\"" + MarkupText::html(std::string_view(&lower, 1)) + "\"";
}

std::string itemMarkup(const MenuItem& item)
{
    const std::string shortcut = shortcutText(item.shortcut);
    std::string out = "          <button role=\"menuitem\" tabindex=\"-1\" data-command=\"" +
                      std::to_string(static_cast<int>(item.command)) + "\"" + accessAttribute(item.caption) +
                      " id=\"" + MarkupText::html(item.name) + "\"";
    if (!shortcut.empty())
        out += " aria-keyshortcuts=\"" + MarkupText::html(shortcut) + "\"";
    out += "><span class=\"caption\">" + captionMarkup(item.caption) + "</span>";
    if (!shortcut.empty())
        out += "<span class=\"shortcut\">" + MarkupText::html(shortcut) + "</span>";
    return out + "</button>\n";
}

std::string menuMarkup(const Menu& menu)
{
    // The wrapper's role "none" lets screen readers take the title as a direct item of the menu
    // bar.
    std::string out = "      <div class=\"menu\" id=\"" + MarkupText::html(menu.name) + "\" role=\"none\">\n" +
                      "        <button class=\"menu-title\" role=\"menuitem\" aria-haspopup=\"menu\" "
                      "aria-expanded=\"false\" tabindex=\"-1\"" +
                      accessAttribute(menu.caption) + ">" + captionMarkup(menu.caption) + "</button>\n" +
                      "        <div class=\"menu-items\" role=\"menu\" aria-label=\"" +
                      MarkupText::html(withoutAccessMark(menu.caption)) + "\" hidden>\n";
    for (const MenuItem& item : menu.items)
        out += itemMarkup(item);
    return out + "        </div>\n      </div>\n";
}
}  // namespace

std::string menuBarMarkup(std::span<const Menu> menus)
{
    std::string out = "    <div class=\"menubar\" role=\"menubar\">\n";
    for (const Menu& menu : menus)
        out += menuMarkup(menu);
    return out + "    </div>\n";
}

}  // namespace kevora
