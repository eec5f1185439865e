#pragma once

#include <QString>

namespace kevora {

// Why no window could open, or an empty text when a display is there. Asked before
// the application object exists: Qt's X11 platform ends the process with a core
// dump and a page of text when it finds no X server, so the game looks first and
// says it in one line.
QString missingDisplay();

}  // namespace kevora
