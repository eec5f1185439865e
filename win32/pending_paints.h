#pragma once

namespace kevora {

// Draws again whatever of this thread's windows waits to be drawn (a window that
// was covered, or asked to repaint) and nothing else: no key, timer or command
// message is taken from the queue, so the game neither moves nor answers while a
// caller waits. For the seconds a game may wait for another's lock on the table.
void repaintPendingWindows();

}  // namespace kevora
