#pragma once

#include <windows.h>

#include <array>
#include <functional>
#include <string>

#include "display_scale.h"
#include "gdi_handles.h"
#include "open_windows.h"

namespace kevora {

// What the window shows: the four names and the four scores, as text.
struct HighScoreRows {
    std::array<std::wstring, 4> names;
    std::array<std::wstring, 4> scores;
};

// `Form3`, "Highscore": the table as it was when the window opened. It stays open
// apart from the game window, and only the player closes it.
class HighScoreWindow {
public:
    static bool registerClass(HINSTANCE instance);

    HighScoreWindow(HINSTANCE instance, const DisplayScale& scale, OpenWindows& windows);

    // Opens the window with the rows load gives, or brings the open one to the
    // front without calling load.
    void show(const std::function<HighScoreRows()>& load);

    HWND handle() const { return window; }
    void attach(HWND handle) { window = handle; }

private:
    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void onCreate();
    void onDestroy();
    void fill(const HighScoreRows& rows);

    HINSTANCE instance;
    DisplayScale scale;
    OpenWindows& windows;
    Font titleFont;
    Font rowFont;
    HWND window = nullptr;
    std::array<HWND, 4> nme{};
    std::array<HWND, 4> num{};
};

}  // namespace kevora
