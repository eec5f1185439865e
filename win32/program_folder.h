#pragma once

#include <string>

namespace kevora {

// The folder that holds kevora.exe, not the working folder, with no backslash at
// its end but for a drive's root ("E:\\"). Wide all the way, so a folder named outside the system's code page works.
std::wstring programFolder();

// folder, a backslash and name: how the game names every file it uses.
std::wstring inFolder(const std::wstring& folder, const wchar_t* name);

}  // namespace kevora
