#include "program_folder.h"

#include <windows.h>

namespace kevora {

std::wstring programFolder()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
        if (length == 0)
            return L".";
        // A path that fills the buffer may have been cut short: try a larger one.
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    const std::size_t slash = path.find_last_of(L"\\/");
    if (slash == std::wstring::npos)
        return L".";
    // A copy at the top of a drive: "C:" alone would name the drive's working folder.
    const bool driveRoot = slash == 2 && path[1] == L':';
    return path.substr(0, driveRoot ? slash + 1 : slash);
}

std::wstring inFolder(const std::wstring& folder, const wchar_t* name)
{
    const bool endsInSlash = !folder.empty() && (folder.back() == L'\\' || folder.back() == L'/');
    return endsInSlash ? folder + name : folder + L'\\' + name;
}

}  // namespace kevora
