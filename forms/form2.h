#pragma once

#include <span>
#include <string_view>

#include "form_label.h"
#include "rect.h"
#include "window_layout.h"

namespace kevora {

// `Form2`, "About KVR": the logo, the version and the OK button `Command1`, the
// one control that takes the focus. Neither the default nor the cancel button, so
// Esc leaves the window open.
struct Form2 {
    struct Button {
        std::string_view name;
        std::string_view text;
        Rect rect;  // in the client area; in the system's default font
    };

    static WindowLayout window();
    static std::span<const FormLabel> labels();
    static Button command1();
};

}  // namespace kevora
