#pragma once

#include <windows.h>

#include <string>

namespace kevora {

// The warning box over owner that tells the player the high-score table could not
// be saved, and why; returns once the player has closed it.
void showFailureMessage(HWND owner, const std::string& message);

}  // namespace kevora
