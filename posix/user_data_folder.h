#pragma once

#include <string>

namespace kevora {

// The player's own data folder for the application, as bytes:
// $XDG_DATA_HOME/application, or $HOME/.local/share/application. A relative
// XDG_DATA_HOME is ignored, as the XDG rules say, and so is a relative HOME: either
// would give every working folder a table of its own. Empty when there is no
// absolute folder to take.
std::string userDataFolder(const std::string& application);

}  // namespace kevora
