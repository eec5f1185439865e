#include "pending_paints.h"

#include <windows.h>

namespace kevora {

void repaintPendingWindows()
{
    // WM_PAINT stays queued until the window's painting clears its update region;
    // the bound keeps a window that never clears it from holding the wait here.
    constexpr int kMostPaints = 32;
    MSG message{};
    for (int painted = 0; painted < kMostPaints && PeekMessageW(&message, nullptr, WM_PAINT, WM_PAINT, PM_REMOVE);
         ++painted)
        DispatchMessageW(&message);
}

}  // namespace kevora
