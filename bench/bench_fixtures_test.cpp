/*
 * Proves that the prepared boards and generated random scripts really have the properties they
 * stand for, by running them through a real Game or ReplayScript. Board tests put a position into
 * a fresh TestGame, call testi3 directly or tick, then read the score, the playfield rows and the
 * calls counted by the recording view. Small predicates over GameState tell whether a position is
 * settled, free of runs or full. Script tests replay the generated text and compare the outcome
 * with what the script object reports about itself.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>

#include "bench_boards.h"
#include "board_rows.h"
#include "game.h"
#include "queued_random.h"
#include "random_play_script.h"
#include "recording_presentation.h"
#include "replay_script.h"
#include "state_invariants.h"

namespace kevora {
namespace {

// Members are initialised in declaration order, so view and random must stay above game, whose
// initialiser uses both.
struct TestGame {
    RecordingPresentation view;
    QueuedRandom random;
    Game game{view, random};
};

bool hasHangingBlock(const GameState& s)
{
    // Rows count downwards, so row - 1 is the cell above; starting at 2 keeps that cell inside the
    // playfield.
    for (std::int16_t row = 2; row <= kRows; ++row)
        for (std::int16_t col = 1; col <= kCols; ++col)
            if (s.board[row][col] == kEmpty && s.board[row - 1][col] > 0)
                return true;
    return false;
}

bool hasRun(const GameState& s)
{
    for (std::int16_t row = 1; row <= kRows; ++row)
        for (std::int16_t col = 1; col <= kCols; ++col) {
            const std::int16_t c = s.board[row][col];
            if (c == kEmpty)
                continue;
            // Looking right and down from each cell is enough, since a longer run also shows up at
            // its first cell. The bound is tested before the cells are read: with 7 columns, the
            // last start across is column 5.
            if (col + 2 <= kCols && s.board[row][col + 1] == c && s.board[row][col + 2] == c)
                return true;
            if (row + 2 <= kRows && s.board[row + 1][col] == c && s.board[row + 2][col] == c)
                return true;
        }
    return false;
}

// Index 0 is row 1, the top, so a test that fills rows[10] fills the bottom row, 11.
const BoardRows kEmptyRows = {
    "0000000", "0000000", "0000000", "0000000", "0000000", "0000000",
    "0000000", "0000000", "0000000", "0000000", "0000000",
};

bool hasEmptyCell(const GameState& s)
{
    for (const std::string& row : playfieldRows(s.board))
        if (row.find('0') != std::string::npos)
            return true;
    return false;
}

TEST(BenchBoards, FullBoardWithoutRunsScoresNothingAndMovesNothing)
{
    TestGame g;
    setBoard(g.game.state, fullBoardWithoutRuns());
    EXPECT_FALSE(hasEmptyCell(g.game.state));
    EXPECT_FALSE(hasRun(g.game.state));
    g.game.testi3();
    EXPECT_EQ(g.game.state.score, 0);
    EXPECT_EQ(g.view.redraws, 0);
    EXPECT_EQ(playfieldRows(g.game.state.board), fullBoardWithoutRuns());
}

// Rows 1 to 11 each hold two runs of three stopped by a mismatch: 24 points a row.
// Columns 1 to 7 each hold a run reaching row 1 (6) and two stopped ones (12 each);
// the pair at the bottom of column 7 is too short to count.
TEST(BenchBoards, CrossingRunsClearInOnePassWithoutAFall)
{
    TestGame g;
    setBoard(g.game.state, crossingRunsBoard());
    g.game.testi3();
    EXPECT_EQ(g.game.state.score, 11 * 24 + 7 * 30);
    // The two cells left in column 7 already lie on the floor, so nothing falls and no redraw is
    // counted.
    EXPECT_EQ(g.view.redraws, 0);
    BoardRows left = kEmptyRows;
    left[9] = "0000003";
    left[10] = "0000003";
    EXPECT_EQ(playfieldRows(g.game.state.board), left);
}

TEST(BenchBoards, DeepestCascadeStartsFromASettledBoardWithoutRuns)
{
    GameState s;
    setBoard(s, deepestCascade().rows);
    EXPECT_FALSE(hasHangingBlock(s));
    EXPECT_FALSE(hasRun(s));
}

TEST(BenchBoards, DeepestCascadeMakesItsFallsAndLeavesTheBoardSettled)
{
    TestGame g;
    prepareLock(g.game, deepestCascade());
    EXPECT_EQ(brokenInvariant(g.game.state), "");
    g.game.tick();
    // The sound count shows that this single tick locked the piece; without a lock the counts
    // below would say nothing about the cascade.
    EXPECT_EQ(g.view.snd2, 1) << "the tick was meant to lock";
    // The lock redraws once more after its check.
    EXPECT_EQ(g.view.redraws - 1, kDeepestCascadeFalls);
    EXPECT_FALSE(hasHangingBlock(g.game.state));
    EXPECT_FALSE(hasRun(g.game.state));
    EXPECT_EQ(brokenInvariant(g.game.state), "");
}

TEST(BenchBoards, PrepareLockRestsEachBlockOnItsOwnColumn)
{
    TestGame g;
    BoardRows rows = kEmptyRows;
    rows[10] = "0012000";
    rows[9] = "0001000";
    prepareLock(g.game, {rows, 3, {3, 2, 1}});
    const GameState& s = g.game.state;
    EXPECT_EQ(brokenInvariant(s), "");
    // Column 3 is filled at row 11, so its block rests at 10; column 4 is filled at 10 and 11,
    // giving 9; column 5 is empty, giving 11.
    EXPECT_EQ((std::array{s.row1, s.row2, s.row3}), (std::array<std::int16_t, 3>{10, 9, 11}));
    EXPECT_EQ((std::array{s.color1, s.color2, s.color3}), (std::array<std::int16_t, 3>{3, 2, 1}));
    g.game.tick();
    EXPECT_EQ(g.view.snd2, 1) << "the tick was meant to lock";
}

TEST(BenchBoards, PrepareLockRefusesAPieceWithNowhereToRest)
{
    BoardRows fullColumn = kEmptyRows;
    for (auto& row : fullColumn)
        row = "0000100";
    // Three refusals: column 5 is full under a piece spanning 3 to 5, a piece starting at 6 would
    // need column 8, and column 0 lies left of the playfield.
    const LockSetup cases[] = {{fullColumn, 3, {1, 2, 3}}, {kEmptyRows, 6, {1, 2, 3}}, {kEmptyRows, 0, {1, 2, 3}}};
    for (const LockSetup& c : cases) {
        TestGame g;
        EXPECT_THROW(prepareLock(g.game, c), std::invalid_argument) << c.firstColumn;
    }
}

TEST(BenchBoards, FallingPieceStepsDownTheEmptyPitOneRowATick)
{
    TestGame g;
    prepareFallingPiece(g.game);
    EXPECT_EQ(brokenInvariant(g.game.state), "");
    for (std::int16_t row = kSpawnRow + 1; row <= kRows; ++row) {
        g.game.tick();
        EXPECT_EQ((std::array{g.game.state.row1, g.game.state.row2, g.game.state.row3}),
                  (std::array<std::int16_t, 3>{row, row, row}));
    }
    // One erase per step. The tick that reaches the bottom row does not lock yet, so the lock
    // sound stays at zero.
    EXPECT_EQ(g.view.erases, kRows - kSpawnRow);
    EXPECT_EQ(g.view.snd2, 0);
    EXPECT_EQ(brokenInvariant(g.game.state), "");
}

TEST(RandomPlayScript, ReplaysToTheStateItWasWrittenAgainst)
{
    const RandomPlayScript play(20000, 7);
    std::ostringstream out;
    std::ostringstream err;
    ReplayScript replay(out);
    // The whole output is compared, so the appended dump must be the one command that prints
    // anything.
    std::istringstream in(play.text() + "dump\n");
    ASSERT_EQ(replay.run(in, err), 0) << err.str();
    EXPECT_EQ(out.str(), play.finalDump());
}

TEST(RandomPlayScript, PlaysManyGamesAndNeverTicksOverAnEndedGame)
{
    const RandomPlayScript play(20000, 11);
    std::ostringstream out;
    ReplayScript replay(out);
    std::istringstream in(play.text());
    long long ticks = 0;
    long long newGames = 0;
    long long pausedTicks = 0;
    std::string line;
    while (std::getline(in, line)) {
        if (line == "tick") {
            ++ticks;
            // Checked before the line runs, because the tick itself may end the game.
            ASSERT_EQ(replay.game().state.ended, 0) << "tick " << ticks;
            pausedTicks += replay.game().state.paused;
        }
        newGames += line == "newgame";
        ASSERT_EQ(replay.runLine(line), "") << line;
    }
    EXPECT_EQ(ticks, 20000);
    EXPECT_EQ(play.ticks(), 20000);
    // The first game starts without a newgame line, hence the one added.
    EXPECT_EQ(newGames + 1, play.games());
    EXPECT_GT(play.games(), 5);
    // With 20000 ticks both limits are 1000: more locks than that, and fewer ticks spent paused,
    // so the script is mostly real play.
    EXPECT_GT(play.locks(), 20000 / 20);
    EXPECT_LT(pausedTicks, 20000 / 20);
    EXPECT_EQ(replay.presentation().snd2, play.locks());
}

TEST(RandomPlayScript, TheSeedAloneDecidesTheScript)
{
    EXPECT_EQ(RandomPlayScript(3000, 5).text(), RandomPlayScript(3000, 5).text());
    EXPECT_NE(RandomPlayScript(3000, 5).text(), RandomPlayScript(3000, 6).text());
}

}  // namespace
}  // namespace kevora
