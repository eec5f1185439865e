#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kevora {

// How many bytes of a word from outside a message shows at most; a file name is
// shown up to the longest path the system takes.
constexpr std::size_t kQuotedBytes = 40;
constexpr std::size_t kQuotedPathBytes = 4096;

// Text from outside, in quotes for a message to a terminal: every byte that is not
// printable ASCII (an escape sequence, a NUL, a byte of another encoding) shown as
// \xNN, a quote or a backslash escaped, and a long text cut to its first bytes with
// "..." after the closing quote, so that no message can drive the terminal or
// flood it.
std::string quotedPrintably(std::string_view text, std::size_t longest = kQuotedBytes);

}  // namespace kevora
