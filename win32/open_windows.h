#pragma once

#include <windows.h>

namespace kevora {

// The program's top-level windows: it ends when the last of them has closed, the
// game window or not. It also holds the hidden window that owns the About window,
// which keeps that one out of the task bar without tying it to the game window.
class OpenWindows {
public:
    explicit OpenWindows(HINSTANCE instance);
    ~OpenWindows();
    OpenWindows(const OpenWindows&) = delete;
    OpenWindows& operator=(const OpenWindows&) = delete;

    void opened() { ++count; }
    // Ends the message loop when this was the last one.
    void closed();

    // Made on first use: no window of the program needs it before the first paint.
    HWND hiddenOwner();

private:
    HINSTANCE instance;
    int count = 0;
    HWND owner = nullptr;
};

}  // namespace kevora
