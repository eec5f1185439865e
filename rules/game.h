#pragma once

#include <cstdint>

#include "game_state.h"
#include "presentation.h"
#include "random_source.h"

namespace kevora {

// The game procedures. Like the game itself they take no arguments and return
// nothing: they talk to each other through the fields of `state`, and reach the
// screen, the labels, the sounds and the high scores only through `presentation`.
class Game {
public:
    Game(Presentation& presentation, RandomSource& random);

    GameState state;

    // Events.
    void startUp();
    void newGame();
    void keyDown(std::int16_t keyCode);
    void tick();
    void toggleSound();

    // Board and piece.
    void tyhjakentta();
    void uudet();
    void aseta();
    void GameOver();
    void endOfGameChange();

    // Falling and player control.
    void tiputa();
    void rotate();
    void moveLeft();
    void moveRight();
    void togglePause();

    // Runs, clearing and settling.
    void testi3();
    void kopioi();
    void kopioi2();
    void siirraalas();

    // Game clock.
    void laitanopeus();

    // The full redraw as the rules see it: the view draws, and the shared cursors
    // take the end values the redraw's own scan leaves behind.
    void paivita();

    // Adds to the score without wrapping: the 16-bit field stops at 32766, the
    // largest even value, so the score stays even and never turns negative.
    void addPoints(std::int16_t points);

private:
    void writeWallsAndFloor();
    void placeOnSpawnCells();
    std::int16_t filledSpawnCells() const;
    bool pieceRests() const;

    Presentation& view;
    RandomSource& random;
};

}  // namespace kevora
