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
    return slash == std::wstring::npos ? std::wstring(L".") : path.substr(0, slash);
}

std::wstring inFolder(const std::wstring& folder, const wchar_t* name)
{
    return folder + L'\\' + name;
}

}  // namespace kevora
