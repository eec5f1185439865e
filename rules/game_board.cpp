// Setting up, spawning, locking, New Game and the end of a game.
#include "game.h"

namespace kevora {

void Game::writeWallsAndFloor()
{
    for (std::int16_t row = 1; row <= kRows; ++row) {
        state.board[row][0] = kWallValue;
        state.board[row][kRightWall] = kWallValue;
    }
    for (std::int16_t col = 1; col <= kCols; ++col)
        state.board[kFloorRow][col] = kWallValue;
}

void Game::tyhjakentta()
{
    writeWallsAndFloor();
    // The playfield is emptied with block 1's cell fields as the cursor; the spawn
    // that always follows puts them back in step with the pixel fields.
    state.row1 = 1;
    state.col1 = 1;
    do {
        state.board[state.row1][state.col1] = kEmpty;
        ++state.col1;
        if (state.col1 == kRightWall) {
            ++state.row1;
            state.col1 = 1;
        }
    } while (state.row1 != kFloorRow);
}

void Game::placeOnSpawnCells()
{
    state.x1 = kSpawnX1;
    state.x2 = static_cast<std::int16_t>(kSpawnX1 + kCellPixels);
    state.x3 = static_cast<std::int16_t>(kSpawnX1 + 2 * kCellPixels);
    state.y1 = state.y2 = state.y3 = kSpawnY;
    state.col1 = kSpawnCol1;
    state.col2 = kSpawnCol1 + 1;
    state.col3 = kSpawnCol1 + 2;
    state.row1 = state.row2 = state.row3 = kSpawnRow;
}

std::int16_t Game::filledSpawnCells() const
{
    std::int16_t filled = 0;
    for (std::int16_t col = kSpawnCol1; col < kSpawnCol1 + 3; ++col)
        if (state.board[kSpawnRow][col] > 0)
            ++filled;
    return filled;
}

void Game::uudet()
{
    random.reseed();
    std::int16_t* colours[] = {&state.color1, &state.color2, &state.color3};
    for (std::int16_t* colour : colours)
        *colour = static_cast<std::int16_t>(static_cast<int>(random.uniform() * kColourCount) + 1);

    placeOnSpawnCells();
    state.falling = 1;

    if (filledSpawnCells() == 3)
        GameOver();
    // Two filled cells leave the piece no room to be steered: its one free block
    // falls on its own.
    if (filledSpawnCells() >= 2)
        state.falling = 0;
    view.laitapalikat(state);
}

void Game::aseta()
{
    state.board[state.row1][state.col1] = state.color1;
    state.board[state.row2][state.col2] = state.color2;
    state.board[state.row3][state.col3] = state.color3;
}

void Game::startUp()
{
    view.scoreLabel(state);
    state.paused = 0;
    state.soundOn = 1;
    state.primed = 1;
    // The first piece is spawned before the walls exist; the spawn looks only at
    // the spawn cells, which are still empty.
    uudet();
    writeWallsAndFloor();
}

void Game::newGame()
{
    state.ended = 0;
    state.paused = 0;
    state.falling = 1;
    state.score = 0;
    view.gameOverLabels(false);
    view.scoreLabel(state);
    view.pauseLabel(false);
    tyhjakentta();
    uudet();
    paivita();
    view.laitapalikat(state);
}

void Game::GameOver()
{
    view.highScoreUpdate(state);
    endOfGameChange();
}

void Game::endOfGameChange()
{
    state.ended = 1;
    placeOnSpawnCells();
    state.falling = 0;
    view.gameOverLabels(true);
}

}  // namespace kevora
