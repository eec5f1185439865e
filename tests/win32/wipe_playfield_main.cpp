// What the windowing system does to a window that was covered, from outside the
// game: the playfield of the "Kevora" window has its background erased and is
// asked to paint, so the game must draw every cell again from its board.
//   kevora-wipe-playfield
#include <windows.h>

#include <cstdio>

int wmain()
{
    HWND main = FindWindowW(L"KevoraMain", L"Kevora");
    HWND playfield = main != nullptr ? FindWindowExW(main, nullptr, L"KevoraScreen", nullptr) : nullptr;
    if (playfield == nullptr) {
        std::fputs("kevora-wipe-playfield: no playfield of a Kevora window\n", stderr);
        return 1;
    }
    if (!RedrawWindow(playfield, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE)) {
        std::fputs("kevora-wipe-playfield: the playfield could not be wiped\n", stderr);
        return 1;
    }
    return 0;
}
