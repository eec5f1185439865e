// The Windows game with its spawn colours taken from the command line, one
// argument of three digits (1 to 3) per piece, so a window test knows every piece
// in advance. The game itself reads no command line; only this test program does.
#include <windows.h>
#include <shellapi.h>

#include <string>

#include "program.h"
#include "queued_random.h"

namespace {

bool isTriple(const std::wstring& text)
{
    if (text.size() != 3)
        return false;
    for (wchar_t digit : text)
        if (digit < L'1' || digit > L'3')
            return false;
    return true;
}

kevora::QueuedRandom::Triple triple(const std::wstring& text)
{
    return {std::int16_t(text[0] - L'0'), std::int16_t(text[1] - L'0'), std::int16_t(text[2] - L'0')};
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand)
{
    kevora::QueuedRandom colours;
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    for (int i = 1; arguments != nullptr && i < count; ++i) {
        if (!isTriple(arguments[i])) {
            LocalFree(arguments);
            return 2;
        }
        colours.queue(triple(arguments[i]));
    }
    LocalFree(arguments);
    return kevora::runGame(instance, showCommand, &colours);
}
