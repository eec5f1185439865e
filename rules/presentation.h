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
//
// Operations that set what a label or the clock shows are named after that thing
// (`pauseLabel(true)` shows "PAUSED"); the others say what they do.
class Presentation {
public:
    virtual ~Presentation() = default;

    // Paints the empty tile at the three blocks' pixel positions.
    virtual void tyhjenna(const GameState& state) = 0;
    // Draws the three blocks' tiles, by colour, at their pixel positions.
    virtual void laitapalikat(const GameState& state) = 0;
    // Draws all 77 playfield cells from the board, and only that. The rules redraw
    // through Game::paivita, which also leaves the shared cursors where the redraw's
    // scan ends; calling this from the rules would lose those values.
    virtual void drawBoard(const GameState& state) = 0;
    // The score label: one space, then the digits of the state's score.
    virtual void scoreLabel(const GameState& state) = 0;
    // The pause label: "PAUSED" when shown, empty otherwise.
    virtual void pauseLabel(bool shown) = 0;
    // The two game-over labels: "GAME" and "OVER!" when shown, both empty otherwise.
    virtual void gameOverLabels(bool shown) = 0;
    // The game clock's interval in milliseconds.
    virtual void tickInterval(std::int16_t milliseconds) = 0;
    // Plays the effect's sound and returns only once it has finished.
    virtual void playSound(SoundEffect effect) = 0;
    // Compares the score with the stored table; on a new entry asks for the name,
    // rewrites the table and shows the high-score window. May run a modal dialog.
    virtual void highScoreUpdate(const GameState& state) = 0;
    // Opens the high-score window, or brings it to the front.
    virtual void showHighScoreWindow() = 0;
};

}  // namespace kevora
