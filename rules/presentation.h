#pragma once

#include <cstdint>

#include "game_state.h"

namespace kevora {

enum class SoundEffect : std::int16_t {
    Rotate,  // "snd1.wav", played by rotate
    Lock,    // "snd2.wav", played by the lock sequence
};

// The only way the rules reach the screen, the labels, the sound and the high
// scores. The window implements it; the tests and kevora-replay use the recording
// stand-in. Every operation gets the state read-only: whatever state the rules own
// (the redraw's cursor end values included) is set by the rules themselves.
class Presentation {
public:
    virtual ~Presentation() = default;

    // Paints the empty tile at the three blocks' pixel positions.
    virtual void tyhjenna(const GameState& state) = 0;
    // Draws the three blocks' tiles, by colour, at their pixel positions.
    virtual void laitapalikat(const GameState& state) = 0;
    // Redraws all 77 playfield cells from the board.
    virtual void paivita(const GameState& state) = 0;
    // The score label: one space, then the digits.
    virtual void showScore(const GameState& state) = 0;
    // "PAUSED" when shown, empty otherwise.
    virtual void pauseLabel(bool shown) = 0;
    // "GAME" and "OVER!" when shown, both empty otherwise.
    virtual void gameOverLabels(bool shown) = 0;
    // The game clock's interval in milliseconds.
    virtual void tickInterval(std::int16_t milliseconds) = 0;
    // Returns only once the sound has finished playing.
    virtual void playSound(SoundEffect effect) = 0;
    // Compares the score with the stored table; on a new entry asks for the name,
    // rewrites the table and shows the high-score window. May run a modal dialog.
    virtual void highScoreUpdate(const GameState& state) = 0;
    // Opens the high-score window, or brings it to the front.
    virtual void showHighScoreWindow() = 0;
};

}  // namespace kevora
