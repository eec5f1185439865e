#include "still_window.h"

StillWindow::StillWindow()
{
    colours.queue({1, 2, 3});
    mainWindow = std::make_unique<kevora::MainWindow>(&colours, noSounds.path());
    mainWindow->timer().stop();
    mainWindow->show();
}
