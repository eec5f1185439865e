// The run check: points, clearing, and the settle cascade.
#include "label_texts.h"
#include "rules_fixture.h"

namespace kevora::test {
namespace {

struct RunCase {
    const char* name;
    Rows before;
    int points;
    Rows after;
    int redraws;     // full redraws asked for: one per fall
    int scoreShows;  // the check shows the score once per nesting level: falls + 1
};

// Single runs and crossings at the walls, the floor and the top, and boards that
// settle, each checked from a score of 0: where a run stops decides how often it is
// scored, and every fall is one more redraw and one more nested check.
const RunCase kRunCases[] = {
    {"ThreeInMiddleOfBottomRow",
     {"0000000", "0000000", "0000000", "0000000", "0000000", "0000000", "0000000", "0000000", "0000000", "0000000", "0022200"},
     12, kEmptyRows, 0, 1},
    {"ThreeAtLeftWall",
     {"0000000", "0000000", "0000000", "0000000", "0000000", "0000000", "0000000", "0000000", "0000000", "0000000", "2220000"},
     12, kEmptyRows, 0, 1},
    {"ThreeReachingColumn7",
     {"0000000", "0000000", "0000000", "0000000", "0000000", "0000000", "0000000", "0000000", "0000000", "0000000", "0000222"},
     6, kEmptyRows, 0, 1},
    {"ColourOneReachingColumn7IgnoresTheWall",
     {"0000000", "0000000", "0000000", "0000000", "0000000", "0000000", "0000000", "0000000", "0000000", "0000000", "0000111"},
     6, kEmptyRows, 0, 1},
    {"FourStoppedByEmptyCell",
     {"0000000", "0000000", "0000000", "0000000", "0000000", "0000000", "0000000", "0000000", "0000000", "0000000", "0222200"},
     34, kEmptyRows, 0, 1},
    {"FourReachingColumn7",
     {"0000000", "0000000", "0000000", "0000000", "0000000", "0000000", "0000000", "0000000", "0000000", "0000000", "0002222"},
     20, kEmptyRows, 0, 1},
    {"FullRowOfSeven",
     {"0000000", "0000000", "0000000", "0000000", "0000000", "0000000", "0000000", "0000000", "0000000", "0000000", "3333333"},
     130, kEmptyRows, 0, 1},
    {"VerticalThreeBelowEmptyCell",
     {"0000000", "0000000", "0000000", "0000000", "0000000", "0000000", "0000000", "0000000", "3000000", "3000000", "3000000"},
     12, kEmptyRows, 0, 1},
    {"VerticalFourBelowEmptyCell",
     {"0000000", "0000000", "0000000", "0000000", "0000000", "0000000", "0000000", "3000000", "3000000", "3000000", "3000000"},
     34, kEmptyRows, 0, 1},
    {"VerticalThreeReachingRow1OverAlternatingColumn",
     {"2000000", "2000000", "2000000", "1000000", "3000000", "1000000", "3000000", "1000000", "3000000", "1000000", "3000000"},
     6,
     {"0000000", "0000000", "0000000", "1000000", "3000000", "1000000", "3000000", "1000000", "3000000", "1000000", "3000000"}, 0, 1},
    {"LSharingCornerScoresBothLines",
     {"0000000", "0000000", "0000000", "0000000", "0000000", "0000000", "0000000", "0000000", "2000000", "2000000", "2220000"},
     24, kEmptyRows, 0, 1},
    {"TwoRunsOfOneColourInOneRowScoreEachOnItsOwn",
     {"0000000", "0000000", "0000000", "0000000", "0000000", "0000000", "0000000", "0000000", "0000000", "0000000", "2220222"},
     18, kEmptyRows, 0, 1},
    {"LinesOfTwoScoreNothing",
     {"0000000", "0000000", "0000000", "0000000", "0000000", "0000000", "0000000", "0000000", "0000000", "1000000", "1220330"},
     0,
     {"0000000", "0000000", "0000000", "0000000", "0000000", "0000000", "0000000", "0000000", "0000000", "1000000", "1220330"}, 0, 1},
    {"CascadeCompletesARunInARowItOnlyPassesThrough",
     {"0000000", "0000000", "0000000", "0000000", "0000000", "0000000", "0001000", "0002000", "0003000", "0223000", "0133000"},
     24,
     {"0000000", "0000000", "0000000", "0000000", "0000000", "0000000", "0000000", "0000000", "0000000", "0000000", "0131000"}, 6, 7},
    {"BoardWithNothingToDoIsNeitherRedrawnNorScored",
     {"0000000", "0000000", "0000000", "0000000", "0000000", "0000000", "0000000", "0000000", "0000000", "1200000", "2130000"},
     0,
     {"0000000", "0000000", "0000000", "0000000", "0000000", "0000000", "0000000", "0000000", "0000000", "1200000", "2130000"}, 0, 1},
    {"BlocksHangingOverAGapFallOneCellPerCheckLowestFirst",
     {"0000000", "0000000", "0000000", "0000000", "0000000", "0000000", "0000000", "1000000", "2000000", "0000000", "0000000"},
     0,
     {"0000000", "0000000", "0000000", "0000000", "0000000", "0000000", "0000000", "0000000", "0000000", "1000000", "2000000"}, 4, 5},
};

void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

class RunCheck : public RulesTest, public ::testing::WithParamInterface<RunCase> {};

TEST_P(RunCheck, ScoresAndClears)
{
    start();
    setBoard(GetParam().before);
    s.score = 0;
    view.redraws = 0;
    view.scoreShows = 0;
    game.testi3();
    EXPECT_EQ(s.score, GetParam().points);
    EXPECT_EQ(board(), GetParam().after);
    EXPECT_EQ(view.redraws, GetParam().redraws);
    EXPECT_EQ(view.scoreShows, GetParam().scoreShows);
    EXPECT_EQ(view.scoreLabelText, scoreText(static_cast<std::int16_t>(GetParam().points)));
    // The check always hands back the cursors its last settle pass ends with.
    EXPECT_EQ(s.curRow, 0);
    EXPECT_EQ(s.curCol, 8);
}

INSTANTIATE_TEST_SUITE_P(Boards, RunCheck, ::testing::ValuesIn(kRunCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The points of one maximal run of length L: the run is scored again on every step
// that grows it past two, and once more when a mismatching cell stops it.
struct PointsRow {
    int length;
    int stopped;   // ended by a non-matching playfield cell, or 0 where that cannot occur
    int reaching;  // reaching column 7 or row 1, or 0 where that cannot occur
};
const PointsRow kPointsTable[] = {
    {3, 12, 6}, {4, 34, 20}, {5, 68, 44}, {6, 116, 80}, {7, 180, 130},
    {8, 262, 196}, {9, 364, 280}, {10, 488, 384}, {11, 0, 510},
};

// A column (or row) holding one run, the cells beyond it alternating 1 and 3 so that
// they make no run of their own, and the run's colour 2.
Rows verticalRun(int length, bool reachesRow1)
{
    Rows rows = kEmptyRows;
    const int top = reachesRow1 ? 1 : kRows - length + 1;
    for (int r = 1; r <= kRows; ++r) {
        char cell = '0';
        if (r >= top && r < top + length)
            cell = '2';
        else if (r >= top + length)
            cell = (r % 2) ? '1' : '3';
        rows[r - 1][0] = cell;
    }
    return rows;
}

TEST_F(RulesTest, PointsTableForEveryRunLength)
{
    start();
    for (const PointsRow& row : kPointsTable) {
        SCOPED_TRACE("run of " + std::to_string(row.length));
        struct Shape {
            Rows rows;
            int points;
        };
        std::vector<Shape> shapes;
        if (row.stopped)
            shapes.push_back({verticalRun(row.length, false), row.stopped});
        if (row.reaching)
            shapes.push_back({verticalRun(row.length, true), row.reaching});
        if (row.length <= kCols) {
            Rows stopped = kEmptyRows;
            Rows reaching = kEmptyRows;
            for (int c = 0; c < row.length; ++c) {
                stopped[kRows - 1][c] = '3';
                reaching[kRows - 1][kCols - 1 - c] = '3';
            }
            if (row.length < kCols)
                shapes.push_back({stopped, row.stopped});
            shapes.push_back({reaching, row.reaching});
        }
        for (const Shape& shape : shapes) {
            setBoard(shape.rows);
            s.score = 0;
            game.testi3();
            EXPECT_EQ(s.score, shape.points);
        }
    }
}

// A settle as deep as the board allows: every block of the upper half comes down six
// rows, one cell per fall, each fall nesting one check deeper.
TEST_F(RulesTest, DeepSettleLeavesNoRunAndNothingHanging)
{
    start();
    setBoard({"1231231", "2312312", "3123123", "1231231", "2312312", "0000000",
              "0000000", "0000000", "0000000", "0000000", "0000000"});
    game.testi3();
    EXPECT_GT(view.redraws, 100);
    for (std::int16_t c = 1; c <= kCols; ++c)
        for (std::int16_t r = 2; r <= kRows; ++r)
            EXPECT_FALSE(s.board[r][c] == 0 && s.board[r - 1][c] > 0) << "block hangs over (" << r << ", " << c << ")";
    const std::int16_t before = s.score;
    view.redraws = 0;
    game.testi3();
    EXPECT_EQ(s.score, before) << "a run was left on the board";
    EXPECT_EQ(view.redraws, 0);
}

TEST_F(RulesTest, RedrawLeavesItsCursorsAtTheFloor)
{
    start();
    s.curRow = 5;
    s.curCol = 4;
    s.drawX = 7;
    s.drawY = 9;
    game.paivita();
    EXPECT_EQ(s.curRow, 12);
    EXPECT_EQ(s.curCol, 1);
    EXPECT_EQ(s.drawX, 0);
    EXPECT_EQ(s.drawY, 352);
}

// A 16-bit score would wrap negative past 32767; it stops at the largest even value.
TEST_F(RulesTest, ScoreStopsAt32766InsteadOfWrapping)
{
    start();
    setBoard({"0000000", "0000000", "0000000", "0000000", "0000000", "0000000",
              "0000000", "0000000", "0000000", "0000000", "3333333"});
    s.score = 32700;
    game.testi3();
    EXPECT_EQ(s.score, 32766);
    game.addPoints(2);
    EXPECT_EQ(s.score, 32766);
}

}  // namespace
}  // namespace kevora::test
