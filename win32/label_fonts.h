#pragma once

#include <windows.h>

#include <vector>

#include "display_scale.h"
#include "form_label.h"
#include "game_typeface.h"
#include "gdi_handles.h"

namespace kevora {

// The fonts of one window's labels, each size and weight made once and kept as
// long as the window's owner: a label draws with the font it was given.
class LabelFonts {
public:
    LabelFonts(const GameTypeface& typeface, const DisplayScale& scale) : typeface(typeface), scale(scale) {}

    HFONT forLabel(const FormLabel& label);

private:
    struct Made {
        int quarterPoints;
        bool bold;
        Font font;
    };

    GameTypeface typeface;
    DisplayScale scale;
    std::vector<Made> made;
};

}  // namespace kevora
