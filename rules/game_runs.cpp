// Finding, clearing and scoring runs, and settling the board one fall at a time.
#include "game.h"

namespace kevora {

void Game::kopioi()
{
    for (std::int16_t col = 1; col <= kCols; ++col)
        for (std::int16_t row = 1; row <= kRows; ++row)
            state.scratch[row][col] = state.board[row][col];
}

void Game::kopioi2()
{
    for (std::int16_t col = 1; col <= kCols; ++col)
        for (std::int16_t row = 1; row <= kRows; ++row)
            state.board[row][col] = state.scratch[row][col];
}

// Each scan tests its run after every step, so a run is cleared and scored again on
// every step that grows the count past two, and once more on the step that meets
// the mismatching cell. That is the game's points rule: long runs, and runs that
// stop short of column 7 or row 1, are worth far more than two points a block.
void Game::testi3()
{
    GameState& s = state;
    kopioi();
    s.curCol = 1;
    s.curRow = kRows;
    do {
        if (s.board[s.curRow][s.curCol] > 0) {
            s.matchColor = s.board[s.curRow][s.curCol];

            std::int16_t k = 0;
            std::int16_t n = 0;
            bool stop = false;
            do {
                if (s.board[s.curRow][s.curCol + k] == s.matchColor)
                    ++n;
                else
                    stop = true;
                ++k;
                if (s.curCol + k > kCols)
                    stop = true;
                if (n >= 3)
                    for (std::int16_t j = n; j >= 1; --j) {
                        s.scratch[s.curRow][s.curCol + j - 1] = kEmpty;
                        addPoints(2);
                    }
            } while (!stop);

            k = 0;
            s.vRun = 0;
            stop = false;
            do {
                if (s.board[s.curRow - k][s.curCol] == s.matchColor)
                    ++s.vRun;
                else
                    stop = true;
                ++k;
                if (s.curRow - k < 1)
                    stop = true;
                if (s.vRun >= 3)
                    for (std::int16_t j = s.vRun; j >= 1; --j) {
                        s.scratch[s.curRow - j + 1][s.curCol] = kEmpty;
                        addPoints(2);
                    }
            } while (!stop);
        }
        ++s.curCol;
        if (s.curCol == kRightWall) {
            s.curCol = 1;
            --s.curRow;
        }
    } while (s.curRow != 0);
    kopioi2();
    siirraalas();
    view.scoreLabel(s);
}

// One settle pass. It makes at most one fall: the nested check it then runs settles
// the rest of the board and hands back the cursors at row 0, column 8, and those
// values end this pass too. So the cascade nests one check deeper per fall.
void Game::siirraalas()
{
    GameState& s = state;
    s.curCol = 1;
    s.curRow = kRows;
    do {
        if (s.board[s.curRow][s.curCol] == kEmpty && s.board[s.curRow - 1][s.curCol] > 0) {
            s.board[s.curRow][s.curCol] = s.board[s.curRow - 1][s.curCol];
            s.board[s.curRow - 1][s.curCol] = kEmpty;
            paivita();
            testi3();
        }
        --s.curRow;
        if (s.curRow == 0) {
            s.curRow = kRows;
            ++s.curCol;
        }
        if (s.curCol == kRightWall)
            s.curRow = 0;
    } while (s.curRow != 0);
}

}  // namespace kevora
