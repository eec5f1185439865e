#include "window_repaint.h"

#include <QApplication>
#include <QWidget>

namespace kevora {

void repaintVisibleWindows()
{
    // What the window system asks for cannot be known without handling its events,
    // and those would let ticks and keys in: every window paints whole, which costs
    // well under a millisecond.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            window->repaint();
}

}  // namespace kevora
