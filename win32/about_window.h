#pragma once

#include <windows.h>

#include "display_scale.h"
#include "form_window.h"
#include "game_typeface.h"
#include "label_fonts.h"
#include "open_windows.h"

namespace kevora {

// `Form2`, "About KVR": modeless, one at a time, closed by OK or its close box.
class AboutWindow {
public:
    // Once, on the first call; the window registers it when it first opens, if
    // nothing has before.
    static bool registerClass(HINSTANCE instance);

    AboutWindow(HINSTANCE instance, const DisplayScale& scale, const GameTypeface& typeface, OpenWindows& windows);

    // Creates and shows the window, or brings the open one to the front.
    void show();
    // The dialog keys of the open window (Tab, Enter and Space on the button);
    // true when the message was one of them.
    bool dialogMessage(MSG& message);

    HWND handle() const { return window; }
    void attach(HWND handle) { window = handle; }

private:
    friend LRESULT CALLBACK formWindowProc<AboutWindow>(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    // The messages formWindowProc leaves to this window.
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void onCreate();
    void onCommand(WPARAM wParam);
    void onActivate(WPARAM wParam);
    void onDestroy();

    HINSTANCE instance;
    DisplayScale scale;
    OpenWindows& windows;
    LabelFonts fonts;
    HWND window = nullptr;
    HWND command1 = nullptr;
};

}  // namespace kevora
