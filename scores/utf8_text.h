#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kevora {

// Names are kept as UTF-8 bytes; these are the few things the high scores need to
// know about that encoding.

// Whether bytes are well-formed UTF-8: no stray or missing continuation bytes, no
// overlong forms, no surrogates, nothing above U+10FFFF, no sequence cut off at
// the end.
bool isValidUtf8(std::string_view bytes);

// Latin-1 bytes as UTF-8: every byte is the character of the same number.
std::string utf8FromLatin1(std::string_view bytes);

// The longest start of valid UTF-8 text that a UTF-16 field of `units` code units
// holds whole: a character beyond the Basic Multilingual Plane takes two units and
// is never cut in half.
std::string_view utf8PrefixInUtf16Units(std::string_view text, std::size_t units);

}  // namespace kevora
