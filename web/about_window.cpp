#include "about_window.h"

#include <emscripten/emscripten.h>

// The page's side of each operation.
EM_JS(void, openAbout, (), { Module.page.windows.open("Form2"); });

namespace kevora {

void AboutWindow::show() const
{
    openAbout();
}

}  // namespace kevora
