#pragma once

#include <string>

#include "page_forms.h"

namespace kevora {

// The windows as the page's HTML. Each window carries its client area's place on
// the screen (data-client-left, data-client-top), from which page_windows.js opens
// the others where the desktop does, measured from the main window.
struct WindowMarkup {
    // The main window, its menu bar, playfield and labels, as the page starts.
    static std::string mainWindow(const PageForms& forms);
    // A template for each of the other windows, which the page clones to open one.
    static std::string openedWindows(const PageForms& forms);
};

}  // namespace kevora
