#pragma once

#include "test_window.h"

// The game's main window as the package tests look at it: the test window, shown,
// its clock stopped so that nothing moves while it is read.
class StillWindow : public kevora::test::TestWindow {
public:
    StillWindow();
};
