#pragma once

class QWidget;

namespace kevora {

// Asks the X11 window manager to give the top-level window no button in the task
// bar or the pager, as Qt's tool windows get none on other systems; call it before
// the window is first shown. Elsewhere, or with no display, it does nothing.
void keepOutOfTheTaskBar(QWidget& window);

}  // namespace kevora
