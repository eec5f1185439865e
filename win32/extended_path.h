#pragma once

#include <string>

namespace kevora {

// The path in the form that reaches past MAX_PATH: "\\?\C:\..." for a drive path,
// "\\?\UNC\server\share\..." for a network one, made whole first (the form takes a
// path as it stands: no "." or "..", no forward slashes). A path already in that
// form, or one that cannot be made whole, comes back as it is. Every file the game
// opens goes through it, so a portable copy unpacked deep in a folder tree keeps
// its own table and sounds.
std::wstring extendedPath(const std::wstring& path);

}  // namespace kevora
