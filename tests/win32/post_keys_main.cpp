// Key-downs that pile up while the game is busy, as a held key's repeats do while a
// sound holds the game: the game's thread is held still, the key-downs are queued
// for its playfield, and then the thread goes on and finds them all waiting.
//   kevora-post-keys KEYS
// KEYS: D, L, R, U or P for a press of Down, Left, Right, Up or P; lower case for
// the keyboard's repeat of that key.
//   kevora-post-keys --hold MILLISECONDS
// holds the game's thread that long and queues nothing: the keys a test types
// meanwhile reach the game as the keyboard's input, all waiting at once. Prints
// "held" once the thread is held.
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <cwctype>
#include <string>

namespace {

WPARAM virtualKey(wchar_t letter)
{
    switch (std::towupper(letter)) {
    case L'D': return VK_DOWN;
    case L'L': return VK_LEFT;
    case L'R': return VK_RIGHT;
    case L'U': return VK_UP;
    case L'P': return 'P';
    default: return 0;
    }
}

// A key-down's data: a repeat count of one, the key's scan code, and bit 30, the
// key was down already, for a repeat.
LPARAM keyData(WPARAM key, bool repeat)
{
    const LPARAM scan = LPARAM(MapVirtualKeyW(UINT(key), MAPVK_VK_TO_VSC)) << 16;
    return 1 | scan | (repeat ? LPARAM(1) << 30 : 0);
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    const bool holdOnly = argc == 3 && std::wstring(argv[1]) == L"--hold";
    const DWORD holdFor = holdOnly ? DWORD(std::wcstoul(argv[2], nullptr, 10)) : 0;
    const std::wstring keys = argc == 2 ? argv[1] : L"";
    if (!holdOnly && keys.empty()) {
        std::fputs("usage: kevora-post-keys KEYS | --hold MILLISECONDS\n", stderr);
        return 2;
    }
    for (wchar_t letter : keys) {
        if (virtualKey(letter) == 0) {
            std::fputs("kevora-post-keys: KEYS are letters D, L, R, U and P, lower case for a repeat\n", stderr);
            return 2;
        }
    }
    HWND main = FindWindowW(L"KevoraMain", L"Kevora");
    HWND playfield = main != nullptr ? FindWindowExW(main, nullptr, L"KevoraScreen", nullptr) : nullptr;
    HANDLE thread = playfield != nullptr
        ? OpenThread(THREAD_SUSPEND_RESUME, FALSE, GetWindowThreadProcessId(playfield, nullptr))
        : nullptr;
    if (thread == nullptr) {
        std::fputs("kevora-post-keys: no playfield of a Kevora window to send keys to\n", stderr);
        return 1;
    }
    if (SuspendThread(thread) == DWORD(-1)) {
        std::fputs("kevora-post-keys: the game's thread could not be held\n", stderr);
        CloseHandle(thread);
        return 1;
    }
    if (holdOnly) {
        std::puts("held");
        std::fflush(stdout);
        Sleep(holdFor);
    }
    bool posted = true;
    for (wchar_t letter : keys) {
        const WPARAM key = virtualKey(letter);
        posted = posted && PostMessageW(playfield, WM_KEYDOWN, key, keyData(key, std::iswlower(letter) != 0));
    }
    ResumeThread(thread);
    CloseHandle(thread);
    if (!posted) {
        std::fputs("kevora-post-keys: a key could not be queued\n", stderr);
        return 1;
    }
    return 0;
}
