#include "game.h"

#include "label_texts.h"

namespace kevora {

namespace {
constexpr std::int16_t kMaxScore = 32766;
}

Game::Game(Presentation& presentation, RandomSource& randomSource)
    : view(presentation), random(randomSource)
{
}

void Game::addPoints(std::int16_t points)
{
    const int sum = int{state.score} + int{points};
    state.score = static_cast<std::int16_t>(sum > kMaxScore ? kMaxScore : sum);
}

void Game::paivita()
{
    view.drawBoard(state);
    // The redraw scans row by row and stops when its row cursor reaches the floor.
    state.curRow = kFloorRow;
    state.curCol = 1;
    state.drawX = 0;
    state.drawY = static_cast<std::int16_t>(kRows * kCellPixels);
}

void Game::toggleSound()
{
    if (state.soundOn == 1)
        state.soundOn = 0;
    else if (state.soundOn == 0)
        state.soundOn = 1;
}

}  // namespace kevora
