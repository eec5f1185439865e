#pragma once

#include <windows.h>

#include <array>

#include "display_scale.h"
#include "form3.h"
#include "form_window.h"
#include "game_typeface.h"
#include "high_score_table.h"
#include "label_fonts.h"
#include "open_windows.h"

namespace kevora {

// `Form3`, "Highscore": the table as it was when the window opened. It stays open
// apart from the game window, and only the player closes it.
class HighScoreWindow {
public:
    // Once, on the first call; the window registers it when it first opens, if
    // nothing has before.
    static bool registerClass(HINSTANCE instance);

    HighScoreWindow(HINSTANCE instance, const DisplayScale& scale, const GameTypeface& typeface, OpenWindows& windows);

    // Opens a new window showing table; it keeps showing it while it stays open.
    void open(const HighScoreTable& table);
    // Brings the open window to the front; false when none is open.
    bool raise();

    HWND handle() const { return window; }
    void attach(HWND handle) { window = handle; }

private:
    friend LRESULT CALLBACK formWindowProc<HighScoreWindow>(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void onCreate();
    void onDestroy();
    void fill(const HighScoreTable& table);

    HINSTANCE instance;
    DisplayScale scale;
    OpenWindows& windows;
    LabelFonts fonts;
    HWND window = nullptr;
    std::array<HWND, Form3::kRows> nme{};
    std::array<HWND, Form3::kRows> num{};
};

}  // namespace kevora
