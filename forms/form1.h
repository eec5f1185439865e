#pragma once

#include <span>

#include "form_label.h"
#include "rect.h"
#include "window_layout.h"

namespace kevora {

// `Form1`, the game's window: the playfield surface `screen` and the labels of the
// logo, the score, the pause state and the end of a game.
struct Form1 {
    // The labels the rules change; the others never do.
    static constexpr const char* kScr = "Scr";
    static constexpr const char* kPsLabel = "psLabel";
    static constexpr const char* kViesti = "viesti";
    static constexpr const char* kViesti2 = "viesti2";

    static WindowLayout window();
    // Black and borderless; its size is the playfield's, 7 by 11 tiles and one
    // pixel more each way.
    static Rect screen();
    // In the order they are made.
    static std::span<const FormLabel> labels();
};

}  // namespace kevora
