#include "window_repaint.h"

#include <QApplication>
#include <QWidget>

#include "x11_connection.h"

namespace kevora {

namespace {

// Qt sends what it drew to the X server when its event loop next runs, which the
// wait holds off: the pictures, and the unmapping of the menu Clear came from, go
// out now. Other platforms have nothing waiting.
void sendDrawingToTheDisplay()
{
    if (xcb_connection_t* connection = x11Connection())
        xcb_flush(connection);
}

}  // namespace

void repaintVisibleWindows()
{
    // What the window system asks for cannot be known without handling its events,
    // and those would let ticks and keys in: every window paints whole, which costs
    // well under a millisecond. A window's repaint leaves out its opaque controls
    // (the playfield, the labels), so each paints on its own.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        window->repaint();
        for (QWidget* control : window->findChildren<QWidget*>())
            if (control->isVisible())
                control->repaint();
    }
    sendDrawingToTheDisplay();
}

}  // namespace kevora
