#pragma once

#include <windows.h>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "display_scale.h"
#include "game_state.h"
#include "gdi_handles.h"
#include "tile_set.h"

namespace kevora {

// `screen`: the black child window the playfield is drawn on. It keeps no image:
// every tile goes straight to the window, and whatever is uncovered is drawn again
// by the main window's repaint handler, which the surface calls for its own paints.
class PlayfieldSurface {
public:
    static constexpr int kWidth = kCols * kCellPixels + 1;   // the last column stays black
    static constexpr int kHeight = kRows * kCellPixels + 1;  // and so does the last row

    static bool registerClass(HINSTANCE instance);

    PlayfieldSurface(HINSTANCE instance, const DisplayScale& scale);

    // Creates the window at (left, top) of parent's client area, in design pixels;
    // repaint runs whenever the windowing system asks for the surface to be drawn.
    HWND create(HWND parent, int left, int top, std::function<void()> repaint);
    HWND handle() const { return window; }

    void tyhjenna(const GameState& state);
    void laitapalikat(const GameState& state);
    void drawBoard(const GameState& state);

    void attach(HWND handle) { window = handle; }

private:
    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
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
