#pragma once

#include <cstdint>
#include <string>

namespace kevora {

inline constexpr const char* kPausedText = "PAUSED";
inline constexpr const char* kGameText = "GAME";
inline constexpr const char* kOverText = "OVER!";

// The score as the main window shows it: one space, then the digits (" 0").
inline std::string scoreText(std::int16_t score)
{
    // Appended rather than prefixed: g++ 12 at full optimisation warns, wrongly, of
    // an overlapping copy in `" " + std::to_string(score)`.
    std::string text(1, ' ');
    text += std::to_string(score);
    return text;
}

}  // namespace kevora
