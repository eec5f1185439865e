// The player's keys and the piece's fall.
#include "key_codes.h"
#include "rules_fixture.h"

namespace kevora::test {
namespace {

using Call = RecordingPresentation::Call;

// One key press on a piece in row 1. Only the left block's column is given; the others follow at
// one and two more, so it must lie from 1 to 5.
struct SidewaysCase {
    // Becomes the test's name, so it must be unique and hold only characters googletest allows
    // there.
    const char* name;
    std::int16_t key;
    std::int16_t startCol1;
    Rows board;
    std::int16_t expectedCol1;
};

// A piece on columns 3 to 5 moves right only if column 6 of its own row is empty, and left only if
// column 2 is. The filled cell on row 2 is there to show that rows below have no say.
const SidewaysCase kSidewaysCases[] = {
    {"LeftAtTheWallIsRefused", key::Left, 1, kEmptyRows, 1},
    {"RightAtTheWallIsRefused", key::Right, 5, kEmptyRows, 5},
    {"LeftIntoEmptyCell", key::Left, 3, kEmptyRows, 2},
    {"RightIntoEmptyCell", key::Right, 3, kEmptyRows, 4},
    {"RightIntoFilledCellIsRefused", key::Right, 3,
     {"0000010", "0000000", "0000000", "0000000", "0000000", "0000000", "0000000", "0000000", "0000000", "0000000", "0000000"},
     3},
    {"RightAllowedWhateverLiesBelow", key::Right, 3,
     {"0000000", "0000001", "0000000", "0000000", "0000000", "0000000", "0000000", "0000000", "0000000", "0000000", "0000000"},
     4},
    {"LeftIntoFilledCellIsRefused", key::Left, 3,
     {"0100000", "0000000", "0000000", "0000000", "0000000", "0000000", "0000000", "0000000", "0000000", "0000000", "0000000"},
     3},
};

void PrintTo(const SidewaysCase& c, std::ostream* os) { *os << c.name; }

class Sideways : public RulesTest, public ::testing::WithParamInterface<SidewaysCase> {};

TEST_P(Sideways, MovesAllThreeBlocksOrNoneAndAlwaysRedraws)
{
    const SidewaysCase& c = GetParam();
    start();
    setBoard(c.board);
    // Columns and pixel positions are separate fields and have to be set together, with x =
    // (column - 1) * 32. A left block in column 5 gives x values of 128, 160 and 192.
    s.col1 = c.startCol1;
    s.col2 = static_cast<std::int16_t>(c.startCol1 + 1);
    s.col3 = static_cast<std::int16_t>(c.startCol1 + 2);
    s.x1 = static_cast<std::int16_t>((c.startCol1 - 1) * 32);
    s.x2 = static_cast<std::int16_t>(s.x1 + 32);
    s.x3 = static_cast<std::int16_t>(s.x1 + 64);
    view.keepCalls = true;
    game.keyDown(c.key);
    EXPECT_EQ(pieceCols(), (std::array<std::int16_t, 3>{c.expectedCol1, static_cast<std::int16_t>(c.expectedCol1 + 1),
                                                           static_cast<std::int16_t>(c.expectedCol1 + 2)}));
    EXPECT_EQ(s.x1, (c.expectedCol1 - 1) * 32);
    EXPECT_EQ(s.x3, (c.expectedCol1 + 1) * 32);
    // A refused move makes the same two calls as a successful one, so the calls alone don't tell
    // whether the piece moved.
    EXPECT_EQ(view.calls, (std::vector<Call>{Call::Tyhjenna, Call::Laitapalikat}));
}

INSTANTIATE_TEST_SUITE_P(Moves, Sideways, ::testing::ValuesIn(kSidewaysCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The right block's colour wraps round to the left: 1, 2, 3 becomes 3, 1, 2, and three presses
// restore the start. The fourth, with sound off, still rotates but leaves the click count at 3.
TEST_F(RulesTest, RotateCyclesColoursRightAndPlaysTheClickFirst)
{
    start({{1, 2, 3}});
    view.keepCalls = true;
    game.keyDown(key::Up);
    EXPECT_EQ(pieceColours(), (std::array<std::int16_t, 3>{3, 1, 2}));
    EXPECT_EQ(view.calls, (std::vector<Call>{Call::PlaySound, Call::Laitapalikat}));
    EXPECT_EQ(view.snd1, 1);
    game.keyDown(key::Up);
    game.keyDown(key::Up);
    EXPECT_EQ(pieceColours(), (std::array<std::int16_t, 3>{1, 2, 3}));

    game.toggleSound();
    game.keyDown(key::Up);
    EXPECT_EQ(view.snd1, 3);
    EXPECT_EQ(pieceColours(), (std::array<std::int16_t, 3>{3, 1, 2}));
}

TEST_F(RulesTest, MiddleBlockLandingTakesThePieceOutOfThePlayersHands)
{
    start({{1, 2, 3}});
    // The filled cell is row 3 of column 4, under the middle block. The first press moves all
    // three to row 2; the second moves only the outer two and clears falling in the same step.
    setBoard({"0000000", "0000000", "0001000", "0000000", "0000000", "0000000",
              "0000000", "0000000", "0000000", "0000000", "0000000"});
    game.keyDown(key::Down);
    EXPECT_EQ(pieceRows(), (std::array<std::int16_t, 3>{2, 2, 2}));
    EXPECT_EQ(s.falling, 1);
    game.keyDown(key::Down);
    EXPECT_EQ(pieceRows(), (std::array<std::int16_t, 3>{3, 2, 3}));
    EXPECT_EQ(s.falling, 0);

    // This is a copy, although s itself is a reference, so later key presses can't change what the
    // columns are compared with.
    const GameState frozen = s;
    game.keyDown(key::Left);
    game.keyDown(key::Right);
    game.keyDown(key::Up);
    EXPECT_EQ(pieceCols(), (std::array<std::int16_t, 3>{frozen.col1, frozen.col2, frozen.col3}));
    EXPECT_EQ(pieceColours(), (std::array<std::int16_t, 3>{1, 2, 3}));

    // The outer blocks go on falling, one row per tick, until each rests.
    ticks(8);
    EXPECT_EQ(pieceRows(), (std::array<std::int16_t, 3>{11, 2, 11}));
    EXPECT_EQ(s.y1, 320);
    EXPECT_EQ(s.y2, 32);
}

// Pause stops the clock's steps but not the player's own: Down moves the piece to row 2, and y
// follows as (2 - 1) * 32 = 32.
TEST_F(RulesTest, DownWhilePausedStillSteps)
{
    start();
    game.keyDown(key::P);
    game.keyDown(key::Down);
    EXPECT_EQ(pieceRows(), (std::array<std::int16_t, 3>{2, 2, 2}));
    EXPECT_EQ(s.y2, 32);
    // Left, Right and Up are refused while paused.
    game.keyDown(key::Left);
    game.keyDown(key::Up);
    EXPECT_EQ(s.col1, 3);
    EXPECT_EQ(view.snd1, 0);
}

TEST_F(RulesTest, DownOnARestingPieceRedrawsInPlaceAndLocksNothing)
{
    start({{1, 2, 3}});
    // Ten presses reach row 11 with falling still 1, since a step that moves the piece doesn't
    // look whether it has landed. The eleventh can't move it and clears falling. Writing the
    // blocks to the board is left to a tick, so the board stays empty.
    for (int i = 0; i < 10; ++i)
        game.keyDown(key::Down);
    ASSERT_EQ(s.falling, 1);
    view.keepCalls = true;
    game.keyDown(key::Down);
    EXPECT_EQ(s.falling, 0);
    EXPECT_EQ(pieceRows(), (std::array<std::int16_t, 3>{11, 11, 11}));
    EXPECT_EQ(view.calls, (std::vector<Call>{Call::Tyhjenna, Call::Laitapalikat}));
    EXPECT_EQ(board(), kEmptyRows);
}

TEST_F(RulesTest, AfterGameOverDownDoesNothingAndPStillToggles)
{
    start();
    setBoard({"0011100", "0000000", "0000000", "0000000", "0000000", "0000000",
              "0000000", "0000000", "0000000", "0000000", "0000000"});
    // The spawn is called directly on a blocked top row to end the game without playing one.
    game.uudet();
    ASSERT_EQ(s.ended, 1);
    const GameState before = s;
    view.keepCalls = true;
    game.keyDown(key::Down);
    game.keyDown(key::Left);
    EXPECT_TRUE(view.calls.empty());
    EXPECT_EQ(pieceRows(), (std::array<std::int16_t, 3>{before.row1, before.row2, before.row3}));
    // P works even now, so its label can be showing when the next game begins; newGame() has to
    // clear it.
    game.keyDown(key::P);
    EXPECT_EQ(view.pauseText, "PAUSED");
    game.newGame();
    EXPECT_EQ(view.pauseText, "");
}

TEST_F(RulesTest, OtherKeysDoNothing)
{
    start();
    const GameState before = s;
    view.keepCalls = true;
    // None of these codes is one the game handles, so even a redraw in place, which a refused
    // sideways move would make, counts as a failure.
    for (std::int16_t code : {0, 13, 27, 32, 65, 112, 113, 255})
        game.keyDown(code);
    EXPECT_TRUE(view.calls.empty());
    EXPECT_EQ(s.col1, before.col1);
    EXPECT_EQ(s.row1, before.row1);
    EXPECT_EQ(s.paused, 0);
}

}  // namespace
}  // namespace kevora::test
