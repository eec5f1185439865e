#pragma once

#include <cstdint>

namespace kevora {

// A rectangle in pixels at 96 dots per inch: a control's place in its window's
// client area, or a client area's place on the screen.
struct Rect {
    std::int16_t left = 0;
    std::int16_t top = 0;
    std::int16_t width = 0;
    std::int16_t height = 0;

    constexpr int right() const { return left + width; }
    constexpr int bottom() const { return top + height; }
    constexpr bool contains(const Rect& inner) const
    {
        return inner.left >= left && inner.top >= top && inner.right() <= right() && inner.bottom() <= bottom();
    }
    constexpr bool overlaps(const Rect& other) const
    {
        return left < other.right() && other.left < right() && top < other.bottom() && other.top < bottom();
    }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace kevora
