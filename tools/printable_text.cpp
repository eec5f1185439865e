#include "printable_text.h"

namespace kevora {

std::string quotedPrintably(std::string_view text, std::size_t longest)
{
    static constexpr char kHex[] = "0123456789abcdef";
    const std::string_view shown = text.substr(0, longest);
    // Appended piece by piece: g++ 12 at full optimisation warns, wrongly, of an
    // overlapping copy when a literal is put in front of a string.
    std::string result(1, '\'');
    for (const char c : shown) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\'' || c == '\\') {
            result += '\\';
            result += c;
        } else if (byte >= 0x20 && byte < 0x7f) {
            result += c;
        } else {
            result += "\\x";
            result += kHex[byte >> 4];
            result += kHex[byte & 0xf];
        }
    }
    result += '\'';
    if (shown.size() < text.size())
        result += "...";
    return result;
}

}  // namespace kevora
