#pragma once

#include <optional>
#include <string_view>

#include "rect.h"
#include "rgb.h"

namespace kevora {

enum class Alignment { Left, Centred };

// One label of a window: borderless, opaque in the window's own colour, never
// taking the focus; in the game's typeface (typeface.h).
struct FormLabel {
    std::string_view name;        // the control's name, "Label1_0" for index 0 of Label1
    std::string_view text;        // when created
    Rect rect;                    // in the client area
    std::optional<Rgb> colour;    // nothing: the system's button-text colour
    int quarterPoints = 0;        // the font size: 15.75 pt is 63, a whole number for every size the game uses
    bool bold = false;
    Alignment alignment = Alignment::Left;

    constexpr double points() const { return quarterPoints / 4.0; }
};

}  // namespace kevora
