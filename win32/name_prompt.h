#pragma once

#include <windows.h>

#include <string>

namespace kevora {

// The modal name prompt at the end of a game: "Give your name for the highscore:"
// under the title "Highscore", empty to start with. Returns the text as entered,
// or empty text when the player cancels.
std::wstring askName(HINSTANCE instance, HWND owner);

}  // namespace kevora
