#include "playfield_surface.h"

#include <utility>

#include "gdi_handles.h"
#include "window_class.h"

namespace kevora {

namespace {
constexpr const wchar_t* kClassName = L"KevoraScreen";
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
        tilePainter.forget();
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
    tilePainter.forget();
    {
        // Only accepts the paint (and lets the class brush blacken what was
        // uncovered): the drawing is the repaint handler's.
        PaintDc paint(window);
    }
    if (repaintHandler)
        repaintHandler();
}

void PlayfieldSurface::beginCopies()
{
    drawing.emplace(window);
}

void PlayfieldSurface::endCopies()
{
    drawing.reset();
}

bool PlayfieldSurface::copyTile(Tile tile, std::int16_t x, std::int16_t y)
{
    if (!drawing)
        return false;
    const int size = tiles.cellPixels();
    return BitBlt(drawing->get(), scale.pixels(x), scale.pixels(y), size, size, tiles.holder(tile), 0, 0, SRCCOPY)
        != 0;
}

}  // namespace kevora
