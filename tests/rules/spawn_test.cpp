// Start-up, spawning, locking, New Game and the end of a game.
#include "key_codes.h"
#include "rules_fixture.h"

namespace kevora::test {
namespace {

using Call = RecordingPresentation::Call;

TEST_F(RulesTest, StartUpBuildsWallsAndFloorAndSpawnsOnTheStartCells)
{
    // The queued triple is the first piece, so its numbers come back as the colours of blocks 1, 2
    // and 3 in the checks below.
    start({{2, 1, 3}});
    for (int r = 0; r < kGridRows; ++r)
        for (int c = 0; c < kGridCols; ++c) {
            // The frame is a U: columns 0 and 8 in rows 1 to 11, and row 12 between columns 1 and
            // 7. Row 0 and the two lower corners, (12, 0) and (12, 8), must read 0, so a plain
            // rectangle of walls would fail here.
            const bool frame = (r >= 1 && r <= 11 && (c == 0 || c == 8)) || (r == 12 && c >= 1 && c <= 7);
            EXPECT_EQ(s.board[r][c], frame ? 1 : 0) << "cell (" << r << ", " << c << ")";
        }
    EXPECT_EQ(pieceRows(), (std::array<std::int16_t, 3>{1, 1, 1}));
    EXPECT_EQ(pieceCols(), (std::array<std::int16_t, 3>{3, 4, 5}));
    EXPECT_EQ(pieceColours(), (std::array<std::int16_t, 3>{2, 1, 3}));
    // The x values follow the columns at 32 a column, counted from column 1: (3 - 1) * 32 = 64,
    // then 96 and 128. In the same way row 1 gives a y of 0.
    EXPECT_EQ(s.x1, 64);
    EXPECT_EQ(s.x2, 96);
    EXPECT_EQ(s.x3, 128);
    EXPECT_EQ(s.y1 + s.y2 + s.y3, 0);
    EXPECT_EQ(s.falling, 1);
    EXPECT_EQ(s.soundOn, 1);
    EXPECT_EQ(s.primed, 1);
    EXPECT_EQ(s.ended + s.paused + s.score + s.level, 0);
    EXPECT_EQ(view.scoreLabelText, " 0");
    EXPECT_EQ(view.interval, 1000);
}

// What a spawn makes of its three cells, (1, 3) to (1, 5): one filled cell leaves the
// piece the player's, two take it from the player, three end the game, with the
// high-score update run before the game is marked over.
struct SpawnCase {
    const char* name;
    const char* topRow;
    std::int16_t falling;
    std::int16_t ended;
};

// A top row string holds columns 1 to 7 of row 1, so the character at index i is column i + 1. The
// spawn cells are indexes 2, 3 and 4: "0021000" fills (1, 3) and (1, 4) and leaves (1, 5) free.
const SpawnCase kSpawnCases[] = {
    {"NoCellFilled", "0000000", 1, 0},
    {"LeftCellFilled", "0010000", 1, 0},
    {"MiddleCellFilled", "0003000", 1, 0},
    {"RightCellFilled", "0000200", 1, 0},
    {"LeftAndMiddleFilled", "0021000", 0, 0},
    {"LeftAndRightFilled", "0010300", 0, 0},
    {"MiddleAndRightFilled", "0003200", 0, 0},
    {"AllThreeFilled", "0023100", 0, 1},
};

void PrintTo(const SpawnCase& c, std::ostream* os) { *os << c.name; }

class Spawn : public RulesTest, public ::testing::WithParamInterface<SpawnCase> {};

TEST_P(Spawn, FilledSpawnCellsDecideWhoMovesThePiece)
{
    const SpawnCase& c = GetParam();
    start();
    Rows rows = kEmptyRows;
    rows[0] = c.topRow;
    setBoard(rows);
    bool updateSawOpenGame = false;
    // Runs in the middle of uudet() and records what the state and the label hold at that moment.
    // The flag stays false if no update comes, so the check on it also proves that a spawn which
    // does not end the game asks for none.
    view.onHighScoreUpdate = [&](const GameState& st) { updateSawOpenGame = st.ended == 0 && view.gameText.empty(); };
    colours.queue({1, 3, 1});
    // Switched on after start(), so that the list compared below begins with the calls of this one
    // spawn.
    view.keepCalls = true;
    game.uudet();

    EXPECT_EQ(s.falling, c.falling);
    EXPECT_EQ(s.ended, c.ended);
    EXPECT_EQ(view.gameOvers, c.ended);
    EXPECT_EQ(updateSawOpenGame, c.ended == 1) << "the high-score update runs before the game is marked over";
    EXPECT_EQ(view.gameText, c.ended == 1 ? "GAME" : "");
    EXPECT_EQ(view.overText, c.ended == 1 ? "OVER!" : "");
    const std::vector<Call> gameOverCalls = {Call::HighScoreUpdate, Call::GameOverLabels, Call::Laitapalikat};
    const std::vector<Call> spawnCalls = {Call::Laitapalikat};
    EXPECT_EQ(view.calls, c.ended == 1 ? gameOverCalls : spawnCalls);
    // A falling piece lives in the state's row, column and colour fields; its colours reach the
    // board when it locks.
    EXPECT_EQ(board()[0], c.topRow) << "the spawn writes nothing into the board";
    EXPECT_EQ(pieceRows(), (std::array<std::int16_t, 3>{1, 1, 1}));
    EXPECT_EQ(pieceCols(), (std::array<std::int16_t, 3>{3, 4, 5}));

    // Rotate and Left move only a piece the player still steers.
    game.keyDown(key::Up);
    // The keys are pressed after the state was checked, for they would change the colours and
    // columns of a piece that is still steered.
    game.keyDown(key::Left);
    // Colours 1, 3, 1 become 1, 1, 3 after Up, with the 3 gone from block 2 to block 3, and Left
    // takes column 3 to 2. With falling at 0 both keys must leave the piece as it was spawned.
    if (c.falling == 1) {
        EXPECT_EQ(pieceColours(), (std::array<std::int16_t, 3>{1, 1, 3}));
        EXPECT_EQ(s.col1, 2);
    } else {
        EXPECT_EQ(pieceColours(), (std::array<std::int16_t, 3>{1, 3, 1}));
        EXPECT_EQ(s.col1, 3);
    }
}

INSTANTIATE_TEST_SUITE_P(TopRows, Spawn, ::testing::ValuesIn(kSpawnCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RulesTest, SpawnOntoTwoFilledCellsLetsTheFreeBlockFallAloneAndOverwritesAtTheLock)
{
    start();
    // Columns 3 and 4 are filled in the eleven rows and column 5 is open down to the floor. The
    // colours alternate so that no two neighbours in a row or column are alike, which leaves no
    // run of one colour in the filling.
    setBoard({"0021000", "0013000", "0032000", "0021000", "0013000", "0032000",
              "0021000", "0013000", "0032000", "0021000", "0013000"});
    colours.queue({3, 3, 2});
    game.uudet();
    EXPECT_EQ(s.falling, 0);
    EXPECT_EQ(s.ended, 0);
    game.keyDown(key::Left);
    game.keyDown(key::Up);
    EXPECT_EQ(pieceCols()[0], 3);
    EXPECT_EQ(pieceColours(), (std::array<std::int16_t, 3>{3, 3, 2}));

    // Block 3 goes one row down a tick, from row 1 to 1 + 10 = 11, the last row above the floor at
    // row 12. Blocks 1 and 2 have a filled cell below them and stay in row 1.
    ticks(10);
    EXPECT_EQ(pieceRows(), (std::array<std::int16_t, 3>{1, 1, 11}));
    s.soundOn = 0;
    game.tick();  // locks: the two blocks on filled cells overwrite them
    EXPECT_EQ(s.board[11][5], 2);
    EXPECT_EQ(s.score, 2);
    // Characters 2 to 4 are columns 3 to 5. The old 2 and 1 have become 3 and 3, and column 5 is
    // empty because its block landed in row 11.
    EXPECT_EQ(board()[0].substr(2, 3), "330");
}

TEST_F(RulesTest, AsetaOverwritesWhateverTheCellsHold)
{
    start({{3, 2, 1}});
    setBoard({"0011100", "0000000", "0000000", "0000000", "0000000", "0000000",
              "0000000", "0000000", "0000000", "0000000", "0000000"});
    game.aseta();
    EXPECT_EQ(board()[0], "0032100");
}

TEST_F(RulesTest, NewGameWhilePausedResumesAndEmptiesThePauseLabel)
{
    start();
    game.keyDown(key::P);
    ASSERT_EQ(view.pauseText, "PAUSED");
    game.newGame();
    EXPECT_EQ(s.paused, 0);
    EXPECT_EQ(view.pauseText, "");
    // Read after newGame(), which spawns a new piece; the tick must then move that piece, which
    // proves that the pause has really ended.
    const std::int16_t row = s.row1;
    game.tick();
    EXPECT_EQ(s.row1, row + 1);
}

TEST_F(RulesTest, NewGameAfterGameOverClearsEverythingButKeepsTheInterval)
{
    start();
    // A score of 3500 brings the interval down from 1000 to 400 at the next tick. New Game resets
    // the score but leaves this interval and level 3, as checked at the end.
    s.score = 3500;
    game.tick();
    ASSERT_EQ(view.interval, 400);
    setBoard({"0011100", "2222222", "0000000", "0000000", "0000000", "0000000",
              "0000000", "0000000", "0000000", "0000000", "0000000"});
    // Spawning onto three filled cells is the shortest way to a finished game.
    game.uudet();
    ASSERT_EQ(s.ended, 1);
    view.keepCalls = true;
    colours.queue({2, 2, 1});
    game.newGame();
    EXPECT_EQ(s.ended, 0);
    EXPECT_EQ(s.score, 0);
    EXPECT_EQ(s.falling, 1);
    EXPECT_EQ(view.gameText, "");
    EXPECT_EQ(view.overText, "");
    EXPECT_EQ(view.scoreLabelText, " 0");
    EXPECT_EQ(board(), kEmptyRows);
    EXPECT_EQ(pieceColours(), (std::array<std::int16_t, 3>{2, 2, 1}));
    EXPECT_EQ(pieceRows(), (std::array<std::int16_t, 3>{1, 1, 1}));
    EXPECT_EQ(view.calls.back(), Call::Laitapalikat);
    EXPECT_EQ(view.interval, 400);
    EXPECT_EQ(s.level, 3);
    // New Game leaves the walls built by tyhjakentta, with block 1 put back in step.
    EXPECT_EQ(s.board[5][0], 1);
    EXPECT_EQ(s.board[12][4], 1);
    EXPECT_EQ(s.x1, 64);
}

TEST_F(RulesTest, TyhjakenttaLeavesItsCursorBelowThePlayfield)
{
    start();
    setBoard({"1111111", "2222222", "3333333", "1111111", "2222222", "3333333",
              "1111111", "2222222", "3333333", "1111111", "2222222"});
    game.tyhjakentta();
    EXPECT_EQ(board(), kEmptyRows);
    // The clearing walks the board with block 1's own row and column, and stops one row past the
    // last, at (12, 1). A spawn has to follow before the piece is used again, which is why New
    // Game is checked for rows 1, 1, 1 and for x1.
    EXPECT_EQ(s.row1, 12);
    EXPECT_EQ(s.col1, 1);
}

TEST_F(RulesTest, SpawnColoursAreOneToThreeWithEqualChance)
{
    // A game of its own, as the fixture's game draws its colours from a queue.
    ClockRandom clock;
    RecordingPresentation quiet;
    Game own(quiet, clock);
    own.startUp();
    std::array<int, 4> seen{};
    const int spawns = 30000;
    // No piece locks between the spawns, so the board stays empty and the game cannot end however
    // often uudet() is called.
    for (int i = 0; i < spawns; ++i) {
        own.uudet();
        for (std::int16_t c : {own.state.color1, own.state.color2, own.state.color3}) {
            // The range is asserted, not just expected, because the colour is used as an index
            // into seen two lines on.
            ASSERT_GE(c, 1);
            ASSERT_LE(c, 3);
            ++seen[static_cast<std::size_t>(c)];
        }
    }
    // Each colour within 3% of a third; far looser than chance needs, far tighter than a bias.
    for (int c = 1; c <= 3; ++c)
        EXPECT_NEAR(seen[static_cast<std::size_t>(c)] / (3.0 * spawns), 1.0 / 3, 0.03);
}

}  // namespace
}  // namespace kevora::test
