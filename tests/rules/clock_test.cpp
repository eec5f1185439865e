// The game clock: speed bands, stepping, locking and pause.
#include "key_codes.h"
#include "rules_fixture.h"

namespace kevora::test {
namespace {

// A score put in place before one tick, with the level and interval that tick must leave behind.
struct SpeedCase {
    std::int16_t score;
    std::int16_t level;
    std::int16_t interval;
};

// The rows sit on both sides of a band's edge: 998 still runs at 1000, while 1000 already runs at
// 800. From 6000 up to the score's ceiling of 32766 the level stays 6. Each score may appear once,
// because it also names its test.
const SpeedCase kSpeedCases[] = {
    {998, 0, 1000}, {1000, 1, 800}, {1998, 1, 800}, {2000, 2, 600}, {3000, 3, 400},
    {4000, 4, 300}, {5000, 5, 200}, {6000, 6, 130}, {32766, 6, 130},
};

// googletest finds this overload through the parameter's namespace; without it a failure would
// print the struct as raw bytes.
void PrintTo(const SpeedCase& c, std::ostream* os) { *os << "score " << c.score; }

class SpeedBands : public RulesTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(SpeedBands, FollowTheScoreAtTheStartOfTheTick)
{
    start();
    // The score is written straight into the state, so the single tick below has to derive the
    // level and interval from it by itself.
    s.score = GetParam().score;
    game.tick();
    EXPECT_EQ(s.level, GetParam().level);
    EXPECT_EQ(view.interval, GetParam().interval);
}

INSTANTIATE_TEST_SUITE_P(Scores, SpeedBands, ::testing::ValuesIn(kSpeedCases),
                         [](const auto& info) { return "Score" + std::to_string(info.param.score); });

TEST_F(RulesTest, SpeedIsSetEvenAfterTheGameHasEnded)
{
    start();
    s.ended = 1;
    s.score = 4200;
    game.tick();
    EXPECT_EQ(view.interval, 300);
}

// Level 0 has no interval of its own: the 1000 seen here is what start-up left. That is why a new
// game can inherit the speed of the game before it.
TEST_F(RulesTest, LaitanopeusLeavesTheIntervalAloneForOtherLevels)
{
    start();
    for (std::int16_t level : {0, 7, -1}) {
        s.level = level;
        game.laitanopeus();
        EXPECT_EQ(view.interval, 1000);
    }
}

TEST_F(RulesTest, PieceOfThreeAlikeLocksOnTick12For14Points)
{
    start({{2, 2, 2}, {1, 3, 1}});
    // The piece starts on row 1, so ten ticks bring it to row 11. Tick 11 finds it resting and
    // only clears falling; tick 12 locks it. The 14 points are 2 for the lock and 12 for a run of
    // three stopped by an empty cell.
    ticks(10);
    EXPECT_EQ(pieceRows(), (std::array<std::int16_t, 3>{11, 11, 11}));
    EXPECT_EQ(s.falling, 1);
    game.tick();
    EXPECT_EQ(s.falling, 0);
    EXPECT_EQ(view.snd2, 0);
    game.tick();
    EXPECT_EQ(view.snd2, 1);
    EXPECT_EQ(s.score, 14);
    EXPECT_EQ(view.scoreLabelText, " 14");
    EXPECT_EQ(board(), kEmptyRows);
    EXPECT_EQ(pieceRows(), (std::array<std::int16_t, 3>{1, 1, 1}));
    EXPECT_EQ(pieceColours(), (std::array<std::int16_t, 3>{1, 3, 1}));
    EXPECT_EQ(s.primed, 0);
}

TEST_F(RulesTest, BlockStoppedEarlyLocksOneTickAfterTheLastComesToRest)
{
    start({{2, 2, 2}});
    // Column 3 is filled on rows 10 and 11, so the left block rests on row 9 after eight ticks.
    // Tick 9 clears falling while the other two drop to row 10, tick 10 brings them to row 11, and
    // tick 11 locks. The colours 1, 2, 2 on the floor make no run, which leaves the 2 lock points.
    setBoard({"0000000", "0000000", "0000000", "0000000", "0000000", "0000000",
              "0000000", "0000000", "0000000", "0010000", "0010000"});
    ticks(8);
    EXPECT_EQ(s.row1, 9);
    EXPECT_EQ(s.falling, 1);
    game.tick();
    EXPECT_EQ(s.falling, 0);
    game.tick();
    EXPECT_EQ(pieceRows(), (std::array<std::int16_t, 3>{9, 11, 11}));
    EXPECT_EQ(view.snd2, 0);
    game.tick();
    EXPECT_EQ(view.snd2, 1);
    EXPECT_EQ(s.score, 2);
    EXPECT_EQ(board()[8], "0020000");
    EXPECT_EQ(board()[10], "0012200");
}

TEST_F(RulesTest, LockSequenceRunsInTheGamesOrder)
{
    using Call = RecordingPresentation::Call;
    start({{2, 2, 2}});
    ticks(11);
    // Recording starts only now, so the calls of the first eleven ticks stay out of the
    // comparison.
    view.keepCalls = true;
    game.tick();
    // Neighbouring DrawBoard calls are folded into one, so the test fixes the order of the stages
    // and not how many board draws a stage takes.
    std::vector<Call> skeleton;
    for (Call c : view.calls)
        if (c != Call::DrawBoard || skeleton.empty() || skeleton.back() != Call::DrawBoard)
            skeleton.push_back(c);
    // sound, check (score shown at its end), redraw, spawn (piece drawn), score shown
    EXPECT_EQ(skeleton, (std::vector<Call>{Call::PlaySound, Call::ScoreLabel, Call::DrawBoard, Call::Laitapalikat,
                                           Call::ScoreLabel}));
}

// Pause holds a piece only once primed is 1. A fresh piece has primed at 0, so the first paused
// tick still moves it to row 2 and sets primed; the next five leave it there.
TEST_F(RulesTest, PauseRightAfterALockStillStepsTheNewPieceOnce)
{
    start({{2, 2, 2}, {1, 3, 1}});
    ticks(12);
    ASSERT_EQ(s.primed, 0);
    game.keyDown(key::P);
    game.tick();
    EXPECT_EQ(pieceRows(), (std::array<std::int16_t, 3>{2, 2, 2}));
    EXPECT_EQ(s.primed, 1);
    ticks(5);
    EXPECT_EQ(pieceRows(), (std::array<std::int16_t, 3>{2, 2, 2}));
    game.keyDown(key::P);
    game.tick();
    EXPECT_EQ(pieceRows(), (std::array<std::int16_t, 3>{3, 3, 3}));
}

TEST_F(RulesTest, PauseWhilePrimedStopsThePieceAtOnceAndNeverLocks)
{
    start({{2, 2, 2}});
    ticks(3);
    game.keyDown(key::P);
    ticks(3);
    EXPECT_EQ(pieceRows(), (std::array<std::int16_t, 3>{4, 4, 4}));
    // Seven presses take the piece from row 4 to row 11 and the eighth clears falling. Keys never
    // lock it, so it waits until a tick runs unpaused.
    for (int i = 0; i < 11; ++i)
        game.keyDown(key::Down);
    ASSERT_EQ(s.falling, 0);
    ticks(20);
    EXPECT_EQ(view.snd2, 0);
    EXPECT_EQ(board(), kEmptyRows);
    game.keyDown(key::P);
    game.tick();
    EXPECT_EQ(view.snd2, 1);
}

TEST_F(RulesTest, NewGameAfterA3500PointGameRunsAt400UntilItsOwnScoreReaches1000)
{
    start();
    // The tick sets the interval to 400. Nothing resets it in the new game, whose low score gives
    // level 0, so 400 lasts until 1000 points select level 1.
    s.score = 3500;
    game.tick();
    game.newGame();
    ticks(3);
    EXPECT_EQ(view.interval, 400);
    s.score = 1000;
    game.tick();
    EXPECT_EQ(view.interval, 800);
}

TEST_F(RulesTest, TicksAfterTheEndOfAGameChangeNothingButTheSpeed)
{
    start();
    // The filled cells are columns 3 to 5 of row 1, exactly where a piece spawns, so the spawn
    // called by hand ends the game.
    setBoard({"0011100", "0000000", "0000000", "0000000", "0000000", "0000000",
              "0000000", "0000000", "0000000", "0000000", "0000000"});
    game.uudet();
    ASSERT_EQ(s.ended, 1);
    const Rows before = board();
    const long long draws = view.pieceDraws + view.erases + view.redraws;
    ticks(50);
    EXPECT_EQ(board(), before);
    EXPECT_EQ(view.pieceDraws + view.erases + view.redraws, draws);
    EXPECT_EQ(view.gameOvers, 1);
}

TEST_F(RulesTest, SoundOffLocksWithoutTheThud)
{
    start({{2, 2, 2}});
    game.toggleSound();
    EXPECT_EQ(s.soundOn, 0);
    ticks(12);
    EXPECT_EQ(view.snd2, 0);
    EXPECT_EQ(s.score, 14);
    game.toggleSound();
    EXPECT_EQ(s.soundOn, 1);
}

}  // namespace
}  // namespace kevora::test
