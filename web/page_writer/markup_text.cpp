#include "markup_text.h"

#include <cstdio>

namespace kevora {

namespace {
// The text in double quotes, with each quote, backslash, "<" (so that no text can
// end a script or style element early) and control character escaped by the format.
std::string quotedWith(std::string_view text, const char* escapeFormat)
{
    std::string out = "\"";
    for (char each : text) {
        const auto byte = static_cast<unsigned char>(each);
        if (each == '"' || each == '\\' || each == '<' || byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, escapeFormat, byte);
            out += escaped;
        } else {
            out += each;
        }
    }
    return out + "\"";
}
}  // namespace

std::string MarkupText::html(std::string_view text)
{
    std::string out;
    for (char each : text) {
        switch (each) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default: out += each;
        }
    }
    return out;
}

std::string MarkupText::quoted(std::string_view text)
{
    return quotedWith(text, "\\u%04x");
}

std::string MarkupText::cssString(std::string_view text)
{
    // The space ends the escape's hex digits.
    return quotedWith(text, "\\%x ");
}

}  // namespace kevora
