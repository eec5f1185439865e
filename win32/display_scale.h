#pragma once

namespace kevora {

// The game is laid out in pixels at 96 dots per inch. On a denser screen every
// length is multiplied by a whole number, so each tile pixel becomes an exact square
// of screen pixels and no picture is ever smoothed.
class DisplayScale {
public:
    static constexpr int kDesignDpi = 96;

    // The factor for a screen of this many dots per inch: 2 from 192 (200 %) on;
    // in between the game keeps its smaller whole size.
    static DisplayScale forDpi(int dpi);
    // The factor for the screen the program starts on.
    static DisplayScale ofScreen();

    int zoom() const { return factor; }
    int pixels(int designPixels) const { return designPixels * factor; }
    // The dots per inch the fonts are sized for, so that text grows with the labels.
    int dpi() const { return kDesignDpi * factor; }

private:
    explicit DisplayScale(int factor) : factor(factor) {}
    int factor;
};

}  // namespace kevora
