/*
 * Fills the hand-written page's markers one after another, each in the text the previous
 * replacement left, and stops at the first bad one.
 */
#include "index_page.h"

#include "markup_text.h"
#include "window_markup.h"

namespace kevora {

IndexPage IndexPage::fill(std::string_view handWritten, const PageForms& forms)
{
    const WindowLayout& main = forms.main().window;
    const std::pair<std::string_view, std::string> parts[] = {
        {"@TITLE@", MarkupText::html(main.title)},
        {"@ICON@", MarkupText::html(PageForms::iconFile(main.icon))},
        {"@MAIN_WINDOW@", WindowMarkup::mainWindow(forms)},
        {"@OPENED_WINDOWS@", WindowMarkup::openedWindows(forms)},
    };
    IndexPage page{std::string(handWritten), ""};
    for (const auto& [marker, part] : parts) {
        const std::size_t at = page.html.find(marker);
        // Checked after the earlier parts went in, so a marker's text inside one of them counts
        // too. On failure html is left unfinished, so callers test badMarker first.
        if (at == std::string::npos || page.html.find(marker, at + 1) != std::string::npos) {
            page.badMarker = marker;
            return page;
        }
        page.html.replace(at, marker.size(), part);
    }
    return page;
}

}  // namespace kevora
