#include "window_repaint.h"

#include <QApplication>
#include <QWidget>

namespace kevora {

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
}

}  // namespace kevora
