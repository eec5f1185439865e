#include "playfield_surface.h"

#include <utility>

#include "gdi_handles.h"
#include "window_class.h"

namespace kevora {

namespace {
constexpr const wchar_t* kClassName = L"KevoraScreen";
}

std::optional<Tile> tileForCode(std::int16_t code)
{
    switch (code) {
    case 0: return Tile::tyhja;
    case 1: return Tile::b1;
    case 2: return Tile::b2;
    case 3: return Tile::b3;
    default: return std::nullopt;
    }
}

bool PlayfieldSurface::registerClass(HINSTANCE instance)
{
    // A device context of its own, kept from one drawing to the next: every step of
    // the piece draws, and a context taken from the shared ones is set up afresh each
    // time (under Wine that was most of what a tick cost beyond the least window).
    return registerWindowClass(instance, kClassName, &ownersWindowProc<PlayfieldSurface>,
                               static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)), nullptr, nullptr, CS_OWNDC);
}

PlayfieldSurface::PlayfieldSurface(HINSTANCE instance, const DisplayScale& scale)
    : scale(scale), tiles(instance, scale)
{
}

HWND PlayfieldSurface::create(HWND parent, const Rect& place, std::function<void()> repaint)
{
    repaintHandler = std::move(repaint);
    const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(parent, GWLP_HINSTANCE));
    return CreateWindowExW(0, kClassName, L"", WS_CHILD | WS_VISIBLE, scale.pixels(place.left),
                           scale.pixels(place.top), scale.pixels(place.width), scale.pixels(place.height), parent,
                           nullptr, instance, this);
}

LRESULT PlayfieldSurface::handleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ERASEBKGND:
        // The class brush is about to blacken part of the window.
        shown = {};
        break;
    case WM_PAINT:
        onPaint();
        return 0;
    case WM_NCDESTROY:
        window = nullptr;
        break;
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void PlayfieldSurface::onPaint()
{
    shown = {};
    {
        // Only accepts the paint (and lets the class brush blacken what was
        // uncovered): the drawing is the repaint handler's.
        PaintDc paint(window);
    }
    if (repaintHandler)
        repaintHandler();
}

void PlayfieldSurface::drawBoard(const GameState& state)
{
    WindowDc dc(window);
    for (std::int16_t row = 1; row <= kRows; ++row)
        for (std::int16_t col = 1; col <= kCols; ++col)
            if (const auto tile = tileForCode(state.board[std::size_t(row)][std::size_t(col)]))
                copyTile(dc, *tile, std::int16_t((col - 1) * kCellPixels), std::int16_t((row - 1) * kCellPixels));
}

void PlayfieldSurface::laitapalikat(const GameState& state)
{
    WindowDc dc(window);
    const std::int16_t colours[] = {state.color1, state.color2, state.color3};
    const std::int16_t xs[] = {state.x1, state.x2, state.x3};
    const std::int16_t ys[] = {state.y1, state.y2, state.y3};
    for (std::size_t block = 0; block < 3; ++block) {
        // A block of colour 0 is no block at all: it must not erase its cell.
        if (colours[block] == kEmpty)
            continue;
        if (const auto tile = tileForCode(colours[block]))
            copyTile(dc, *tile, xs[block], ys[block]);
    }
}

void PlayfieldSurface::tyhjenna(const GameState& state)
{
    WindowDc dc(window);
    copyTile(dc, Tile::tyhja, state.x1, state.y1);
    copyTile(dc, Tile::tyhja, state.x2, state.y2);
    copyTile(dc, Tile::tyhja, state.x3, state.y3);
}

void PlayfieldSurface::copyTile(WindowDc& dc, Tile tile, std::int16_t x, std::int16_t y)
{
    std::optional<Tile>* cell = shownAt(x, y);
    if (cell == nullptr)
        shown = {};
    else if (*cell == tile)
        return;
    const int size = tiles.cellPixels();
    const bool copied = BitBlt(dc.get(), scale.pixels(x), scale.pixels(y), size, size, tiles.holder(tile), 0, 0,
                               SRCCOPY) != 0;
    if (cell != nullptr)
        *cell = copied ? std::optional<Tile>(tile) : std::nullopt;
}

// The cell at these design pixels, or nothing for a place that is not exactly one cell.
std::optional<Tile>* PlayfieldSurface::shownAt(std::int16_t x, std::int16_t y)
{
    if (x < 0 || y < 0 || x % kCellPixels != 0 || y % kCellPixels != 0)
        return nullptr;
    const int col = x / kCellPixels;
    const int row = y / kCellPixels;
    if (col >= kCols || row >= kRows)
        return nullptr;
    return &shown[std::size_t(row)][std::size_t(col)];
}

}  // namespace kevora
