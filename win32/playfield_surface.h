#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <optional>

#include "display_scale.h"
#include "gdi_handles.h"
#include "playfield_painter.h"
#include "rect.h"
#include "tile_copier.h"
#include "tile_set.h"
#include "window_class.h"

namespace kevora {

// `screen`: the black child window the playfield is drawn on. It keeps no image:
// every tile goes straight to the window, and whatever is uncovered is drawn again
// by the main window's repaint handler, which the surface calls for its own paints.
// The painter decides what to copy, and forgets what the cells show on every paint:
// the windowing system may have wiped any part of the window.
class PlayfieldSurface : private TileCopier {
public:
    static bool registerClass(HINSTANCE instance);

    PlayfieldSurface(HINSTANCE instance, const DisplayScale& scale);

    // Creates the window at place in parent's client area, in design pixels: one
    // pixel more each way than the cells, a last column and row that stay black;
    // repaint runs whenever the windowing system asks for the surface to be drawn.
    HWND create(HWND parent, const Rect& place, std::function<void()> repaint);
    HWND handle() const { return window; }

    PlayfieldPainter& painter() { return tilePainter; }

    void attach(HWND handle) { window = handle; }

private:
    friend LRESULT CALLBACK ownersWindowProc<PlayfieldSurface>(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void onPaint();
    // Each drawing operation of the painter holds the window's device context.
    void beginCopies() override;
    void endCopies() override;
    // One BitBlt of the tile's holder at design pixels (x, y), into the context the
    // drawing operation in progress holds; none outside one.
    bool copyTile(Tile tile, std::int16_t x, std::int16_t y) override;

    DisplayScale scale;
    TileSet tiles;
    HWND window = nullptr;
    std::function<void()> repaintHandler;
    PlayfieldPainter tilePainter{*this};
    std::optional<WindowDc> drawing;
};

}  // namespace kevora
