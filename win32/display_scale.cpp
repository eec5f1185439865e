/*
 * Derives the whole-number zoom from the screen's vertical dpi.
 */
#include "display_scale.h"

#include <windows.h>

#include <algorithm>

namespace kevora {

DisplayScale DisplayScale::forDpi(int dpi)
{
    // The division drops the remainder: 144 gives 1, 288 gives 3; below 96, max lifts 0 to 1.
    return DisplayScale(std::max(1, dpi / kDesignDpi));
}

DisplayScale DisplayScale::ofScreen()
{
    HDC screen = GetDC(nullptr);
    const int dpi = screen != nullptr ? GetDeviceCaps(screen, LOGPIXELSY) : kDesignDpi;
    if (screen != nullptr)
        ReleaseDC(nullptr, screen);
    return forDpi(dpi);
}

}  // namespace kevora
