// The least Win32 program shaped like the game's window: one fixed window with a
// menu bar, six labels in "Comic Sans MS", a painted 225 x 353 child surface and a
// 1000 ms window timer that moves one tile down the surface at the game's pace,
// copying only the two cells it touches, through the surface's own device context.
// The tile stops on the floor or on the tiles before it, stays one tick, and the
// next tick leaves it there and starts a new one at the top: the landings of a game
// played with no input. Built with FLOOR_PLAYS_LOCK_SOUND, each landing plays the
// game's lock sound, "snd2.wav" read once at start, as one synchronous PlaySoundW
// from memory, as the game plays it. Whatever the Windows game costs beyond this is
// the game's own. Left and Right each copy one tile onto the surface, lit and dark
// in turn, in a cell the falling tile never reaches: the floor of the time from a
// key to its pixels.
#include <windows.h>
#ifdef FLOOR_PLAYS_LOCK_SOUND
#include <mmsystem.h>

#include <string>
#endif

namespace {

constexpr int kCell = 32;
constexpr int kSurfaceWidth = 225;
constexpr int kSurfaceHeight = 353;
constexpr int kRows = 11;
constexpr int kKeyColumn = 0;
constexpr UINT_PTR kTimer = 1;

struct Floor {
    HWND surface = nullptr;
    HDC tiles = nullptr;  // a black cell at x 0, a yellow one at x 32
    HBITMAP tileBitmap = nullptr;
    int row = 0;
    int landed = 0;        // tiles lying at the bottom of the column
    bool resting = false;  // the tile has stopped and lands at the next tick
    bool keyTileLit = false;
#ifdef FLOOR_PLAYS_LOCK_SOUND
    std::string lockSound;
#endif
};
Floor* floorOf(HWND window)
{
    return reinterpret_cast<Floor*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

void copyTile(const Floor& floor, HDC target, int row, bool lit, int column = 3)
{
    BitBlt(target, column * kCell, row * kCell, kCell, kCell, floor.tiles, lit ? kCell : 0, 0, SRCCOPY);
}

void copyKeyTile(const Floor& floor, HDC target)
{
    copyTile(floor, target, kRows - 1, floor.keyTileLit, kKeyColumn);
}

LRESULT CALLBACK surfaceProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PAINT) {
        const Floor& floor = *floorOf(GetParent(window));
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        FillRect(dc, &paint.rcPaint, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        for (int row = kRows - floor.landed; row < kRows; ++row)
            copyTile(floor, dc, row, true);
        copyTile(floor, dc, floor.row, true);
        copyKeyTile(floor, dc);
        EndPaint(window, &paint);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void land(Floor& floor)
{
#ifdef FLOOR_PLAYS_LOCK_SOUND
    PlaySoundW(reinterpret_cast<LPCWSTR>(floor.lockSound.data()), nullptr, SND_MEMORY | SND_SYNC | SND_NODEFAULT);
#endif
    floor.resting = false;
    floor.row = 0;
    if (++floor.landed == kRows) {
        floor.landed = 0;
        InvalidateRect(floor.surface, nullptr, TRUE);
        return;
    }
    HDC dc = GetDC(floor.surface);
    copyTile(floor, dc, floor.row, true);
    ReleaseDC(floor.surface, dc);
}

void tick(Floor& floor)
{
    if (floor.resting) {
        land(floor);
        return;
    }
    HDC dc = GetDC(floor.surface);
    copyTile(floor, dc, floor.row, false);
    if (floor.row + 1 < kRows - floor.landed)
        ++floor.row;
    else
        floor.resting = true;
    copyTile(floor, dc, floor.row, true);
    ReleaseDC(floor.surface, dc);
}

LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_TIMER:
        tick(*floorOf(window));
        return 0;
    case WM_KEYDOWN:
        if (wParam == VK_LEFT || wParam == VK_RIGHT) {
            Floor& floor = *floorOf(window);
            floor.keyTileLit = !floor.keyTileLit;
            HDC dc = GetDC(floor.surface);
            copyKeyTile(floor, dc);
            ReleaseDC(floor.surface, dc);
            return 0;
        }
        return DefWindowProcW(window, message, wParam, lParam);
    case WM_COMMAND:
        if (LOWORD(wParam) == 2)
            DestroyWindow(window);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

HMENU menuBar()
{
    HMENU game = CreatePopupMenu();
    AppendMenuW(game, MF_STRING, 1, L"&New Game\tF2");
    AppendMenuW(game, MF_STRING, 2, L"E&xit");
    HMENU help = CreatePopupMenu();
    AppendMenuW(help, MF_STRING, 3, L"&About");
    HMENU bar = CreateMenu();
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(game), L"&Game");
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(help), L"&Help");
    return bar;
}

void makeTiles(Floor& floor, HDC screen)
{
    HDC tiles = CreateCompatibleDC(screen);
    floor.tileBitmap = CreateCompatibleBitmap(screen, 2 * kCell, kCell);
    SelectObject(tiles, floor.tileBitmap);
    RECT both{0, 0, 2 * kCell, kCell};
    FillRect(tiles, &both, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    HBRUSH yellow = CreateSolidBrush(RGB(255, 255, 0));
    RECT lit{kCell + 1, 1, 2 * kCell - 1, kCell - 1};
    FillRect(tiles, &lit, yellow);
    DeleteObject(yellow);
    floor.tiles = tiles;
}

#ifdef FLOOR_PLAYS_LOCK_SOUND
// The whole of "snd2.wav" from the folder the floor runs in; false when it cannot be read.
bool readLockSound(std::string& sound)
{
    HANDLE file = CreateFileW(L"snd2.wav", GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    LARGE_INTEGER size{};
    bool whole = GetFileSizeEx(file, &size) && size.QuadPart > 0 && size.QuadPart < (1 << 24);
    if (whole) {
        sound.resize(std::size_t(size.QuadPart));
        DWORD read = 0;
        whole = ReadFile(file, sound.data(), DWORD(sound.size()), &read, nullptr) && read == sound.size();
    }
    CloseHandle(file);
    return whole;
}
#endif

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show)
{
    Floor floor;
#ifdef FLOOR_PLAYS_LOCK_SOUND
    // A floor without its sound would be cheaper than the program it stands for.
    if (!readLockSound(floor.lockSound))
        return 1;
#endif
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = windowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = L"KevoraFloor";
    RegisterClassW(&windowClass);
    WNDCLASSW surfaceClass{};
    // A device context of its own, as the game's playfield has: Wine sets up a
    // common one afresh at every GetDC, which would cost each copy more than the copy.
    surfaceClass.style = CS_OWNDC;
    surfaceClass.lpfnWndProc = surfaceProc;
    surfaceClass.hInstance = instance;
    surfaceClass.lpszClassName = L"KevoraFloorSurface";
    RegisterClassW(&surfaceClass);

    constexpr DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    RECT frame{165, 123, 165 + 369, 123 + 368};
    AdjustWindowRectEx(&frame, style, TRUE, 0);
    HWND window = CreateWindowExW(0, windowClass.lpszClassName, L"Kevora floor", style, frame.left, frame.top,
                                  frame.right - frame.left, frame.bottom - frame.top, nullptr, menuBar(), instance,
                                  nullptr);
    HDC screen = GetDC(window);
    makeTiles(floor, screen);
    ReleaseDC(window, screen);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&floor));
    floor.surface = CreateWindowExW(0, surfaceClass.lpszClassName, nullptr, WS_CHILD | WS_VISIBLE, 8, 8,
                                    kSurfaceWidth, kSurfaceHeight, window, nullptr, instance, nullptr);

    HFONT font = CreateFontW(-21, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"Comic Sans MS");
    for (int i = 0; i < 6; ++i) {
        wchar_t text[] = L"Label 0";
        text[6] = static_cast<wchar_t>(L'0' + i);
        HWND label = CreateWindowExW(0, L"STATIC", text, WS_CHILD | WS_VISIBLE | SS_CENTER, 248, 8 + i * 40, 113,
                                     33, window, nullptr, instance, nullptr);
        SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }

    SetTimer(window, kTimer, 1000, nullptr);
    ShowWindow(window, show);
    // The keys come to the window with the focus; the game gives it to its playfield.
    SetFocus(window);
    UpdateWindow(window);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    DeleteObject(font);
    DeleteDC(floor.tiles);
    DeleteObject(floor.tileBitmap);
    return 0;
}
