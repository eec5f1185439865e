#pragma once

#include <QTemporaryDir>

#include <memory>

#include "main_window.h"
#include "queued_random.h"

// The game's main window as the package tests look at it: shown, its clock
// stopped so that nothing moves while it is read, and with no sounds to play.
class StillWindow {
public:
    StillWindow();

    kevora::MainWindow& window() { return *mainWindow; }

private:
    QTemporaryDir noSounds;
    kevora::QueuedRandom colours;
    std::unique_ptr<kevora::MainWindow> mainWindow;
};
