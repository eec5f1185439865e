#pragma once

#include <string>
#include <string_view>

namespace kevora {

// Texts made safe for the place they are written into.
struct MarkupText {
    // Element content or an attribute's value in double quotes.
    static std::string html(std::string_view text);
    // A string in double quotes, for JSON and JavaScript.
    static std::string quoted(std::string_view text);
    // A string in double quotes, for a stylesheet.
    static std::string cssString(std::string_view text);
};

}  // namespace kevora
