// The piece's moves: one row down, one column sideways, a colour rotation, and pause.
#include "game.h"

#include "key_codes.h"

namespace kevora {

namespace {
// One block steps down if the cell below it is empty. Each block is tested against
// the board alone; the blocks stand in different columns.
void stepBlock(GameState& s, std::int16_t& row, std::int16_t col, std::int16_t& y)
{
    if (s.board[row + 1][col] == kEmpty) {
        y = static_cast<std::int16_t>(y + kCellPixels);
        ++row;
    } else {
        s.falling = 0;
    }
}

void shiftPiece(GameState& s, std::int16_t columns)
{
    const auto pixels = static_cast<std::int16_t>(columns * kCellPixels);
    s.col1 = static_cast<std::int16_t>(s.col1 + columns);
    s.col2 = static_cast<std::int16_t>(s.col2 + columns);
    s.col3 = static_cast<std::int16_t>(s.col3 + columns);
    s.x1 = static_cast<std::int16_t>(s.x1 + pixels);
    s.x2 = static_cast<std::int16_t>(s.x2 + pixels);
    s.x3 = static_cast<std::int16_t>(s.x3 + pixels);
}
}  // namespace

void Game::tiputa()
{
    if (state.ended == 1)
        return;
    view.tyhjenna(state);
    stepBlock(state, state.row1, state.col1, state.y1);
    stepBlock(state, state.row2, state.col2, state.y2);
    stepBlock(state, state.row3, state.col3, state.y3);
    view.laitapalikat(state);
}

// While the piece is steered its three blocks share row1, so the one cell beyond
// the leading block decides a sideways move; the walls stop it at the sides.
void Game::moveLeft()
{
    view.tyhjenna(state);
    if (state.board[state.row1][state.col1 - 1] == kEmpty)
        shiftPiece(state, -1);
    view.laitapalikat(state);
}

void Game::moveRight()
{
    view.tyhjenna(state);
    if (state.board[state.row1][state.col1 + 3] == kEmpty)
        shiftPiece(state, 1);
    view.laitapalikat(state);
}

void Game::rotate()
{
    const std::int16_t last = state.color3;
    state.color3 = state.color2;
    state.color2 = state.color1;
    state.color1 = last;
    if (state.soundOn == 1)
        view.playSound(SoundEffect::Rotate);
    // The blocks have not moved: the new tiles simply cover the old ones.
    view.laitapalikat(state);
}

void Game::togglePause()
{
    if (state.paused == 0) {
        state.paused = 1;
        view.pauseLabel(true);
    } else {
        state.paused = 0;
        view.pauseLabel(false);
    }
}

void Game::keyDown(std::int16_t keyCode)
{
    if (state.paused == 0 && state.falling == 1) {
        if (keyCode == key::Left)
            moveLeft();
        else if (keyCode == key::Right)
            moveRight();
        else if (keyCode == key::Up)
            rotate();
    }
    if (keyCode == key::Down)
        tiputa();
    if (keyCode == key::P)
        togglePause();
}

}  // namespace kevora
