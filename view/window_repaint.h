#pragma once

namespace kevora {

// Paints every window of the game that is on screen now, without handling any
// event: no tick, key or command runs meanwhile. For the seconds the game waits
// for another game's lock, so that a window uncovered then shows its contents.
void repaintVisibleWindows();

}  // namespace kevora
