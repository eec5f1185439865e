// The game clock: every tick sets the speed from the score, then steps or locks.
#include "game.h"

namespace kevora {

namespace {
struct SpeedBand {
    std::int16_t fromScore;
    std::int16_t level;
    std::int16_t interval;
};

// Highest band first: the first band whose lower bound the score reaches wins.
constexpr SpeedBand kSpeedBands[] = {
    {6000, 6, 130}, {5000, 5, 200}, {4000, 4, 300},
    {3000, 3, 400}, {2000, 2, 600}, {1000, 1, 800},
};
}  // namespace

void Game::laitanopeus()
{
    for (const SpeedBand& band : kSpeedBands)
        if (state.level == band.level) {
            view.tickInterval(band.interval);
            return;
        }
}

bool Game::pieceRests() const
{
    return state.board[state.row1 + 1][state.col1] > 0 && state.board[state.row2 + 1][state.col2] > 0
        && state.board[state.row3 + 1][state.col3] > 0;
}

void Game::tick()
{
    for (const SpeedBand& band : kSpeedBands)
        if (state.score >= band.fromScore) {
            state.level = band.level;
            laitanopeus();
            break;
        }

    if (state.ended != 0)
        return;

    const bool locks = state.falling == 0 && pieceRests() && state.paused == 0;
    if (!locks) {
        if (state.paused == 0 && state.primed == 1)
            tiputa();
        // The first tick after a lock always steps the new piece, paused or not.
        if (state.primed == 0) {
            state.primed = 1;
            tiputa();
        }
        return;
    }

    if (state.soundOn == 1)
        view.playSound(SoundEffect::Lock);
    addPoints(2);
    aseta();
    testi3();
    paivita();
    uudet();
    // These run after a game over in the spawn as well.
    view.scoreLabel(state);
    state.primed = 0;
}

}  // namespace kevora
