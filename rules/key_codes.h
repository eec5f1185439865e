#pragma once

#include <cstdint>

namespace kevora {

// The game's keys, by their virtual-key codes; the window maps its own key events
// onto these.
namespace key {
inline constexpr std::int16_t Left = 37;
inline constexpr std::int16_t Up = 38;
inline constexpr std::int16_t Right = 39;
inline constexpr std::int16_t Down = 40;
inline constexpr std::int16_t P = 80;
}  // namespace key

}  // namespace kevora
