#pragma once

#include <string_view>

#include "rect.h"

namespace kevora {

// How a window's frame behaves: one size (a single or a dialog frame), or sizable.
enum class Border { FixedSingle, FixedDialog, Sizable };

// The boxes of the title bar; a close box every window of the game has.
struct TitleBarBoxes {
    bool systemMenu = true;
    bool minimize = false;
    bool maximize = false;
};

enum class FormIcon {
    Game,             // "KVR" over a yellow block: the program's own icon
    ExclamationMark,  // yellow, outlined in black
};

// A top-level window: its name, title, client area (size, and place on the
// screen, every time it opens) and frame.
struct WindowLayout {
    std::string_view name;
    std::string_view title;
    Rect client;
    Border border = Border::FixedSingle;
    TitleBarBoxes boxes;
    bool inTaskBar = true;
    FormIcon icon = FormIcon::Game;
};

}  // namespace kevora
