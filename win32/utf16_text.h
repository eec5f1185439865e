#pragma once

#include <string>
#include <string_view>

namespace kevora {

// The core keeps text in UTF-8; Windows takes and gives UTF-16. Bytes that are not
// UTF-8 become U+FFFD, as Windows itself turns them.
std::wstring toUtf16(std::string_view utf8);
std::string toUtf8(std::wstring_view utf16);

// The system's own words for an error code, in UTF-8, without the line end.
std::string systemMessage(unsigned long error);
// "step: " and the system's words for the error, as a failure is told.
std::string failedBecause(const char* step, unsigned long error);

}  // namespace kevora
