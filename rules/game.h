#pragma once

#include <cstdint>

#include "game_state.h"
#include "presentation.h"
#include "random_source.h"

namespace kevora {

// The game procedures. They talk to each other through the fields of `state`, not
// through arguments or results, and reach the screen, the labels, the sounds and the
// high scores only through `presentation`. Only the events take what the player or
// the platform hands in (a key code).
class Game {
public:
    Game(Presentation& presentation, RandomSource& random);

    // All game state; the window reads it to draw, the tests to check.
    GameState state;

    // Events.
    // Program start: score label, sound on, the first piece, then the walls.
    void startUp();
    // The "New Game" command: empties the board and labels and spawns a piece.
    void newGame();
    // A key press: arrows steer, rotate and drop the piece, P pauses.
    void keyDown(std::int16_t keyCode);
    // One beat of the game clock: sets the speed, then steps or locks the piece.
    void tick();
    // The sound menu item: flips `soundOn`.
    void toggleSound();

    // Board and piece.
    // Rebuilds the walls and floor and empties the playfield.
    void tyhjakentta();
    // Spawns a piece of three random colours; ends the game if the spawn cells are full.
    void uudet();
    // Locks the piece: writes its three colours into the board.
    void aseta();
    // The end of a game: the high-score update, then the end-of-game change.
    void GameOver();
    // Marks the game over, puts the piece back on the spawn cells, shows "GAME OVER!".
    void endOfGameChange();

    // Falling and player control.
    // Steps each block down one row if the cell below it is empty.
    void tiputa();
    // Rotates the three colours one place to the right.
    void rotate();
    // Shifts the piece one column left unless the wall or a block is in the way.
    void moveLeft();
    // Shifts the piece one column right unless the wall or a block is in the way.
    void moveRight();
    // Pauses or resumes, with the pause label.
    void togglePause();

    // Runs, clearing and settling.
    // The run check: clears and scores every run of three or more, then settles.
    void testi3();
    // Copies the playfield from `board` into `scratch`.
    void kopioi();
    // Copies the playfield back from `scratch` into `board`.
    void kopioi2();
    // One settle pass: lets the first hanging block fall one cell, then checks again.
    void siirraalas();

    // Game clock.
    // Sets the clock's interval for the current speed level.
    void laitanopeus();

    // The full redraw as the rules see it: the view draws the board, and the shared
    // cursors take the end values the redraw's own scan leaves behind. The rules
    // always redraw through here, never through Presentation::drawBoard directly.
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
