/*
 * Converts text between UTF-8 and UTF-16 and puts system error codes into UTF-8 words. Both
 * conversions call Windows twice, first for the length and then to fill a string of just that
 * size, and give an empty string when the first call fails.
 */
#include "utf16_text.h"

#include <windows.h>

namespace kevora {

std::wstring toUtf16(std::string_view utf8)
{
    // Windows treats a source size of 0 as an error, not as empty text.
    if (utf8.empty())
        return {};
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), nullptr, 0);
    std::wstring text(std::size_t(length > 0 ? length : 0), L'\0');
    if (length > 0)
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), text.data(), length);
    return text;
}

std::string toUtf8(std::wstring_view utf16)
{
    if (utf16.empty())
        return {};
    const int length = WideCharToMultiByte(CP_UTF8, 0, utf16.data(), int(utf16.size()), nullptr, 0, nullptr, nullptr);
    std::string text(std::size_t(length > 0 ? length : 0), '\0');
    if (length > 0)
        WideCharToMultiByte(CP_UTF8, 0, utf16.data(), int(utf16.size()), text.data(), length, nullptr, nullptr);
    return text;
}

std::string systemMessage(unsigned long error)
{
    wchar_t* buffer = nullptr;
    // The system allocates the text and stores its address through the cast pointer, so LocalFree
    // must release it. Inserts such as %1 stay as written, since no arguments are passed.
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0,
        reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::wstring text = length > 0 ? std::wstring(buffer, length) : L"error " + std::to_wstring(error);
    if (buffer != nullptr)
        LocalFree(buffer);
    while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' '))
        text.pop_back();
    return toUtf8(text);
}

std::string failedBecause(const char* step, unsigned long error)
{
    return std::string(step) + ": " + systemMessage(error);
}

}  // namespace kevora
