#include "extended_path.h"

#include <windows.h>

namespace kevora {

namespace {

constexpr std::wstring_view kPrefix = L"\\\\?\\";
constexpr std::wstring_view kNetworkPrefix = L"\\\\?\\UNC\\";

bool startsWith(const std::wstring& text, std::wstring_view start)
{
    return text.compare(0, start.size(), start) == 0;
}

// The path made whole against the working folder; empty when it cannot be.
std::wstring wholePath(const std::wstring& path)
{
    std::wstring whole(MAX_PATH, L'\0');
    for (int tries = 0; tries < 3; ++tries) {
        const DWORD length = GetFullPathNameW(path.c_str(), DWORD(whole.size()), whole.data(), nullptr);
        if (length == 0)
            return {};
        if (length < whole.size()) {
            whole.resize(length);
            return whole;
        }
        // Too small: length is the size needed, its end included.
        whole.assign(length, L'\0');
    }
    return {};
}

}  // namespace

std::wstring extendedPath(const std::wstring& path)
{
    // "\\.\" names a device; neither it nor the extended form is touched.
    if (path.empty() || startsWith(path, kPrefix) || startsWith(path, L"\\\\.\\"))
        return path;
    // "C:" alone is the drive's working folder to the system; the game means its
    // root, where the program folder of a copy at the top of a drive ends.
    const bool bareDrive = path.size() == 2 && path[1] == L':';
    const std::wstring whole = wholePath(bareDrive ? path + L'\\' : path);
    if (whole.size() >= 3 && whole[1] == L':' && whole[2] == L'\\')
        return std::wstring(kPrefix) + whole;
    if (startsWith(whole, L"\\\\") && !startsWith(whole, L"\\\\.\\") && !startsWith(whole, L"\\\\?\\"))
        return std::wstring(kNetworkPrefix) + whole.substr(2);
    return path;
}

}  // namespace kevora
