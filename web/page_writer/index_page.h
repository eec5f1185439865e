#pragma once

#include <string>
#include <string_view>

#include "page_forms.h"

namespace kevora {

// The page's HTML: the hand-written page (web/site/index.html.in) with the table's
// parts put in at its markers, each exactly once: @TITLE@ (the main window's
// title), @ICON@ (its icon's file), @MAIN_WINDOW@ and @OPENED_WINDOWS@.
struct IndexPage {
    std::string html;
    std::string badMarker;  // the first marker the page lacks or has twice; empty when all are right

    static IndexPage fill(std::string_view handWritten, const PageForms& forms);
};

}  // namespace kevora
