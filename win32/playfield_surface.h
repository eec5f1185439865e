#pragma once

#include <windows.h>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "display_scale.h"
#include "game_state.h"
#include "gdi_handles.h"
#include "rect.h"
#include "tile_set.h"
#include "window_class.h"

namespace kevora {

// `screen`: the black child window the playfield is drawn on. It keeps no image:
// every tile goes straight to the window, and whatever is uncovered is drawn again
// by the main window's repaint handler, which the surface calls for its own paints.
class PlayfieldSurface {
public:
    static bool registerClass(HINSTANCE instance);

    PlayfieldSurface(HINSTANCE instance, const DisplayScale& scale);

    // Creates the window at place in parent's client area, in design pixels: one
    // pixel more each way than the cells, a last column and row that stay black;
    // repaint runs whenever the windowing system asks for the surface to be drawn.
    HWND create(HWND parent, const Rect& place, std::function<void()> repaint);
    HWND handle() const { return window; }

    void tyhjenna(const GameState& state);
    void laitapalikat(const GameState& state);
    void drawBoard(const GameState& state);

    void attach(HWND handle) { window = handle; }

private:
    friend LRESULT CALLBACK ownersWindowProc<PlayfieldSurface>(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void onPaint();

    void copyTile(WindowDc& dc, Tile tile, std::int16_t x, std::int16_t y);
    std::optional<Tile>* shownAt(std::int16_t x, std::int16_t y);

    DisplayScale scale;
    TileSet tiles;
    HWND window = nullptr;
    std::function<void()> repaintHandler;
    // The tile each cell was last given, row by row, so that a redraw copies only
    // the cells whose tile changes (a lock redraws the whole board, and all but a
    // few cells already show their tile). Unknown until drawn, and forgotten on every
    // paint: the windowing system may have wiped any part of the window.
    std::array<std::array<std::optional<Tile>, kCols>, kRows> shown{};
};

// The tile a board cell's colour code is drawn with; codes outside 0..3 have none.
std::optional<Tile> tileForCode(std::int16_t code);

}  // namespace kevora
