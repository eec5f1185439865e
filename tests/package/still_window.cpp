/*
 * Stops the inherited timer before show(), so the window is shown with its clock already stopped.
 */
#include "still_window.h"

StillWindow::StillWindow() : TestWindow({{1, 2, 3}})
{
    timer().stop();
    show();
}
